// SPDX-License-Identifier: GPL-3.0-or-later
// German texts of the main game screen, the galaxy map, the log and the message line.
#include "text/text.h"

#include <array>

namespace txt {

// Each unit helper adds a space and a German unit abbreviation after a number that is already
// formatted, so "12,5" becomes "12,5 Lj/Tg.".
QString Lpd(const QString& number) { return number + QStringLiteral(" Lj/Tg."); }
QString Ly(const QString& number) { return number + QStringLiteral(" Lj"); }
QString Percent(const QString& number) { return number + QStringLiteral(" %"); }
QString Days(const QString& number) { return number + QStringLiteral(" Tg."); }
QString CoordPair(const QString& x, const QString& y) { return x + QStringLiteral(" \\ ") + y; }

// Each of the three toggles returns the on or off caption for the given state; the matching tips
// name the keys N, O and F.
QString NavInf(bool on) { return on ? QStringLiteral("Navigationsinfo an") : QStringLiteral("Navigationsinfo aus"); }
QString ObjInf(bool on) { return on ? QStringLiteral("Objektinfo an") : QStringLiteral("Objektinfo aus"); }
QString FltInf(bool on) { return on ? QStringLiteral("Flotteninfo an") : QStringLiteral("Flotteninfo aus"); }
QString NavInfTip() { return QStringLiteral("Navigationsinfo auf der Karte an/aus (N)"); }
QString ObjInfTip() { return QStringLiteral("Objektinfo auf der Karte an/aus (O)"); }
QString FltInfTip() { return QStringLiteral("Flotteninfo auf der Karte an/aus (F)"); }
// Major 1 and minor 2 give "V1.2".
QString Version(int major, int minor) { return QStringLiteral("V%1.%2").arg(major).arg(minor); }
QString State() { return QStringLiteral("Status"); }
QString Log() { return QStringLiteral("Log"); }
QString Menu() { return QStringLiteral("Menü"); }
QString StateTip() { return QStringLiteral("Schiffsstatus abfragen (F9)"); }
QString LogTip() { return QStringLiteral("Schiffslogbuch einsehen (F10)"); }
QString MenuTip() { return QStringLiteral("NEBRAX Hauptmenü (F12)"); }
QString ShipCaption(const QString& shipName) { return QStringLiteral("SFS ") + shipName; }
// Keeps only the first character of firstNames, giving "<rank> A. <surname>"; if firstNames is
// empty, left(1) is empty and the text becomes "<rank> . <surname>".
QString Commander(const QString& rank, const QString& firstNames, const QString& surname)
{
    return rank + QStringLiteral(" ") + firstNames.left(1) + QStringLiteral(". ") + surname;
}
QString News() { return QStringLiteral("NACHRICHTEN"); }
QString Navigation() { return QStringLiteral("NAVIGATION"); }
QString PropulsionControl() { return QStringLiteral("ANTRIEBSKONTROLLE"); }
// These captions end with a space that is part of the returned text, unlike the bracketed
// placeholders that follow.
QString CurrentPosition() { return QStringLiteral("Aktuelle Position "); }
QString Destination() { return QStringLiteral("Ziel "); }
QString Distance() { return QStringLiteral("Entfernung "); }
QString EstimatedArrival() { return QStringLiteral("Geschätzte Ankunftszeit "); }
QString Fuel() { return QStringLiteral("Treibstoff "); }
QString MassDrag() { return QStringLiteral("Hyperraum-Massenwiderstand "); }
QString Speed() { return QStringLiteral("Geschwindigkeit "); }
QString Power() { return QStringLiteral("Leistung "); }
QString WormholeGenerator() { return QStringLiteral("Wurmlochgenerator "); }
QString NoCourseSetBracketed() { return QStringLiteral("(Kein Kurs gesetzt)"); }
QString CalculationNotPossible() { return QStringLiteral("(Keine Berechnung möglich)"); }
// ALR is the abbreviation that ApaTip spells out as automatic power regulation.
QString Apa(bool on) { return on ? QStringLiteral("ALR an") : QStringLiteral("ALR aus"); }
QString ApaTip() { return QStringLiteral("Automatische Leistungsregulierung an/aus (A)"); }
QString EngTip() { return QStringLiteral("Antrieb an/aus (Strg)"); }
QString PowerTip() { return QStringLiteral("Antriebsleistung einstellen"); }
QString WrmTip() { return QStringLiteral("Wurmloch erzeugen"); }
QString FltMenTip() { return QStringLiteral("Status der Raumflotte"); }
QString FltAprTip() { return QStringLiteral("Status der Apa’ar-Flotte"); }
QString FltAldTip() { return QStringLiteral("Status der Alliierten Flotte"); }
QString FltTvnTip() { return QStringLiteral("Status der Torvanischen Flotte"); }
QString FltAllTip() { return QStringLiteral("Status aller Flotten"); }

// Status texts for the propulsion and wormhole generator panel; unlike the captions above, they
// have no trailing space.
QString PropulsionNotAvailable() { return QStringLiteral("Antrieb nicht einsatzbereit"); }
QString NoCourseSet() { return QStringLiteral("Kein Kurs gesetzt"); }
QString PropulsionOff() { return QStringLiteral("Antrieb aus"); }
QString ReadyForUse() { return QStringLiteral("Bereit zum Aktivieren"); }
QString PropulsionActive() { return QStringLiteral("Antrieb aktiv"); }
QString FuelTanksEmpty() { return QStringLiteral("Treibstofftanks leer"); }
QString GeneratorNotAvailable() { return QStringLiteral("Generator nicht einsatzbereit"); }
QString GeneratorReadyForUse() { return QStringLiteral("Generator einsatzbereit"); }
QString AdjustmentNecessary() { return QStringLiteral("Einstellung notwendig"); }
QString ShipInHyperspace() { return QStringLiteral("Schiff im Hyperraum"); }

QString KindName(const QString& kind, const QString& name) { return kind + QStringLiteral(" ") + name; }
QString CourseSet() { return QStringLiteral("Kurs wurde gesetzt."); }
QString CourseFor(const QString& kind, const QString& name)
{
    return QStringLiteral("Kurs auf ") + kind + QStringLiteral(" ") + name + QStringLiteral(" wurde gesetzt.");
}
QString PropertyOf(const QString& side) { return QStringLiteral("im Besitz der ") + side; }
QString UnderControlOf(const QString& side) { return QStringLiteral("unter der Kontrolle der ") + side; }
// Band 0 is extremely weak and 6 extremely strong. The word is capitalised because it starts
// DefenseLine, so band 4 gives "Starke Verteidigung".
QString DefenseWord(int band)
{
    static const std::array<const char*, 7> words = {"Extrem schwache", "Sehr schwache", "Schwache",
                                                     "Durchschnittliche", "Starke", "Sehr starke",
                                                     "Extrem starke"};
    return QString::fromUtf8(words.at(band));
}
QString DefenseLine(const QString& word) { return word + QStringLiteral(" Verteidigung"); }
// Unlike the other tables, level is 1-based: levels 1..5 map to entries 0..4, so level 3 gives
// "Durchschnittliche". Level 0 makes at() throw std::out_of_range.
QString ResourcesWord(int level)
{
    static const std::array<const char*, 5> words = {"Sehr wenige", "Wenige", "Durchschnittliche", "Viele",
                                                     "Sehr viele"};
    return QString::fromUtf8(words.at(level - 1));
}
QString ResourcesLine(const QString& word) { return word + QStringLiteral(" Ressourcen"); }
QString Coordinates(const QString& x, const QString& y) { return QStringLiteral("Koordinaten ") + CoordPair(x, y); }
// The three fleet texts differ only in the Torvan count: an approximate number, a known zero, or a
// question mark when the count is unknown.
QString FleetSeen(int allied, int torvans)
{
    return QStringLiteral("Alliierte: %1, Torvans: ca. %2").arg(allied).arg(torvans);
}
QString FleetNone(int allied) { return QStringLiteral("Alliierte: %1, Torvans: 0").arg(allied); }
QString FleetUnknown(int allied) { return QStringLiteral("Alliierte: %1, Torvans: ?").arg(allied); }

// Wraps the message in German low-high quotation marks, the same marks the dialogue texts use.
QString Quoted(const QString& message) { return QStringLiteral("„") + message + QStringLiteral("“"); }
QString NewsReceived() { return QStringLiteral("Wir haben eine Nachricht erhalten."); }
QString ShipsLog() { return QStringLiteral("LOGBUCH"); }
QString CloseMark() { return QStringLiteral("X"); }

}  // namespace txt
