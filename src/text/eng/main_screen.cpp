// SPDX-License-Identifier: GPL-3.0-or-later
// English texts of the main game screen, the galaxy map, the log and the message line.
#include "text/text.h"

#include <array>

namespace txt {

// Unit suffixes appended to an already formatted number string, separated by a space.
QString Lpd(const QString& number) { return number + QStringLiteral(" lpd"); }
QString Ly(const QString& number) { return number + QStringLiteral(" ly"); }
QString Percent(const QString& number) { return number + QStringLiteral(" %"); }
QString Days(const QString& number) { return number + QStringLiteral(" d"); }
QString CoordPair(const QString& x, const QString& y) { return x + QStringLiteral(" \\ ") + y; }

// Toggle labels that show the current state. Each matching Tip names the key that flips it.
QString NavInf(bool on) { return on ? QStringLiteral("Navigation info on") : QStringLiteral("Navigation info off"); }
QString ObjInf(bool on) { return on ? QStringLiteral("Object info on") : QStringLiteral("Object info off"); }
QString FltInf(bool on) { return on ? QStringLiteral("Fleet info on") : QStringLiteral("Fleet info off"); }
QString NavInfTip() { return QStringLiteral("Navigation info in map on/off (N)"); }
QString ObjInfTip() { return QStringLiteral("Object info in map on/off (O)"); }
QString FltInfTip() { return QStringLiteral("Fleet info in map on/off (F)"); }
// Version(1, 5) gives "V1.5". Both parts are printed as plain integers.
QString Version(int major, int minor) { return QStringLiteral("V%1.%2").arg(major).arg(minor); }
QString State() { return QStringLiteral("State"); }
QString Log() { return QStringLiteral("Log"); }
QString Menu() { return QStringLiteral("Menu"); }
QString StateTip() { return QStringLiteral("View ship’s state (F9)"); }
QString LogTip() { return QStringLiteral("View ship’s logbook (F10)"); }
QString MenuTip() { return QStringLiteral("NEBRAX main menu (F12)"); }
QString ShipCaption(const QString& shipName) { return QStringLiteral("SFS ") + shipName; }
// Keeps only the first character of the first names as an initial: ("Captain", "Ira", "Kell")
// gives "Captain I. Kell". Empty first names leave just ". " between rank and surname.
QString Commander(const QString& rank, const QString& firstNames, const QString& surname)
{
    return rank + QStringLiteral(" ") + firstNames.left(1) + QStringLiteral(". ") + surname;
}
QString News() { return QStringLiteral("NEWS"); }
QString Navigation() { return QStringLiteral("NAVIGATION"); }
QString PropulsionControl() { return QStringLiteral("PROPULSION CONTROL"); }
// Captions end in a space, so the value can be appended directly.
QString CurrentPosition() { return QStringLiteral("Current position "); }
QString Destination() { return QStringLiteral("Destination "); }
QString Distance() { return QStringLiteral("Distance "); }
QString EstimatedArrival() { return QStringLiteral("Estimated arrival "); }
QString Fuel() { return QStringLiteral("Fuel "); }
QString MassDrag() { return QStringLiteral("Hyperspace mass drag "); }
QString Speed() { return QStringLiteral("Speed "); }
QString Power() { return QStringLiteral("Power "); }
QString WormholeGenerator() { return QStringLiteral("Wormhole generator "); }
QString NoCourseSetBracketed() { return QStringLiteral("(No course set)"); }
QString CalculationNotPossible() { return QStringLiteral("(Calculation not possible)"); }
// Same on/off pattern as NavInf. The key for the toggle is in ApaTip.
QString Apa(bool on) { return on ? QStringLiteral("APA on") : QStringLiteral("APA off"); }
QString ApaTip() { return QStringLiteral("Automatic power adjustment on/off (A)"); }
QString EngTip() { return QStringLiteral("Propulsion on/off (Ctrl)"); }
QString PowerTip() { return QStringLiteral("Adjust engine power"); }
QString WrmTip() { return QStringLiteral("Create wormhole"); }
QString FltMenTip() { return QStringLiteral("State of Space Fleet"); }
QString FltAprTip() { return QStringLiteral("State of the Apa’ar fleet"); }
QString FltAldTip() { return QStringLiteral("State of Allied Fleet"); }
QString FltTvnTip() { return QStringLiteral("State of the Torvan fleet"); }
QString FltAllTip() { return QStringLiteral("State of all fleets"); }

// Propulsion and generator status lines. The caller picks one according to the drive's current
// condition.
QString PropulsionNotAvailable() { return QStringLiteral("Propulsion not available"); }
QString NoCourseSet() { return QStringLiteral("No course set"); }
QString PropulsionOff() { return QStringLiteral("Propulsion off"); }
QString ReadyForUse() { return QStringLiteral("Ready for use"); }
QString PropulsionActive() { return QStringLiteral("Propulsion active"); }
QString FuelTanksEmpty() { return QStringLiteral("Fuel tanks empty"); }
QString GeneratorNotAvailable() { return QStringLiteral("Generator not available"); }
QString GeneratorReadyForUse() { return QStringLiteral("Generator ready for use"); }
QString AdjustmentNecessary() { return QStringLiteral("Adjustment necessary"); }
QString ShipInHyperspace() { return QStringLiteral("Ship in hyperspace"); }

QString KindName(const QString& kind, const QString& name) { return kind + QStringLiteral(" ") + name; }
QString CourseSet() { return QStringLiteral("Course has been set."); }
// Same "kind name" order as KindName, inside a sentence.
QString CourseFor(const QString& kind, const QString& name)
{
    return QStringLiteral("Course for ") + kind + QStringLiteral(" ") + name + QStringLiteral(" has been set.");
}
// Both forms end with the side, so a plural group name reads naturally after "the".
QString PropertyOf(const QString& side) { return QStringLiteral("property of the ") + side; }
QString UnderControlOf(const QString& side) { return QStringLiteral("under control of the ") + side; }
// Band 0 is extremely weak and 6 is extremely strong. at() throws for any band outside 0 to 6.
QString DefenseWord(int band)
{
    static const std::array<const char*, 7> words = {"Extremely weak", "Very weak", "Weak", "Average",
                                                     "Strong", "Very strong", "Extremely strong"};
    return QString::fromUtf8(words.at(band));
}
QString DefenseLine(const QString& word) { return word + QStringLiteral(" defense"); }
// Levels are one-based: level 1 gives "Very little" and 5 gives "Very much". Level 0 becomes index
// -1, which converts to a huge size_t that at() rejects with std::out_of_range.
QString ResourcesWord(int level)
{
    static const std::array<const char*, 5> words = {"Very little", "Little", "Average", "Much", "Very much"};
    return QString::fromUtf8(words.at(level - 1));
}
QString ResourcesLine(const QString& word) { return word + QStringLiteral(" resources"); }
QString Coordinates(const QString& x, const QString& y) { return QStringLiteral("Coordinates ") + CoordPair(x, y); }
// The Torvan count is marked as approximate with "ca.". When there are none or the count is
// unknown, the two variants below print 0 or "?" instead.
QString FleetSeen(int allied, int torvans)
{
    return QStringLiteral("Allied: %1, Torvans: ca. %2").arg(allied).arg(torvans);
}
QString FleetNone(int allied) { return QStringLiteral("Allied: %1, Torvans: 0").arg(allied); }
QString FleetUnknown(int allied) { return QStringLiteral("Allied: %1, Torvans: ?").arg(allied); }

// Wraps any message in English curly quotes.
QString Quoted(const QString& message) { return QStringLiteral("“") + message + QStringLiteral("”"); }
QString NewsReceived() { return QStringLiteral("We have received news."); }
QString ShipsLog() { return QStringLiteral("SHIP’S LOG"); }
// Text of the close button.
QString CloseMark() { return QStringLiteral("X"); }

}  // namespace txt
