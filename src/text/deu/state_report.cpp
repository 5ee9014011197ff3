// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// Section headings of the status report. The first is in capitals as the title, and the rest name
// the report's subsections.
QString ShipsState() { return QStringLiteral("SCHIFFSSTATUS"); }
QString CommandingOfficer() { return QStringLiteral("Kommandierender Offizier"); }
QString StructureHeading() { return QStringLiteral("Struktur"); }
QString PropulsionSystem() { return QStringLiteral("Überlichtantriebssystem"); }
QString WeaponSystems() { return QStringLiteral("Waffensysteme"); }
QString Sensors() { return QStringLiteral("Sensoren"); }
QString Cargo() { return QStringLiteral("Fracht"); }

// Every caption ends in a space, so a value appended right after it reads "Name Kell" without the
// caller adding a separator.
QString NameCaption() { return QStringLiteral("Name "); }
QString RankCaption() { return QStringLiteral("Dienstgrad "); }
QString AgeCaption() { return QStringLiteral("Alter "); }
QString ShipsDestroyedCaption() { return QStringLiteral("Schiffe zerstört/angegriffen "); }
QString EffectivityCaption() { return QStringLiteral("Effektivität im Kampf "); }
QString ReputationCaption() { return QStringLiteral("Ruf "); }
QString TopSpeedCaption() { return QStringLiteral("Höchstgeschwindigkeit "); }
QString DistanceCoveredCaption() { return QStringLiteral("Zurückgelegte Strecke "); }
QString AmmunitionCaption() { return QStringLiteral("Munition "); }
QString RangeCaption() { return QStringLiteral("Reichweite "); }
QString DefenseSystemsCaption() { return QStringLiteral("Verteidigungssysteme "); }

QString NotYetRated() { return QStringLiteral("noch nicht bewertet"); }

// Maps a band from 0 to 9 onto a scale that runs from most timid to most brave. A band outside
// that range yields an empty QString instead of reading past the array.
QString CourageWord(int band)
{
    static const char* const words[] = {"feige",     "sehr ängstlich", "ängstlich", "sehr zurückhaltend", "zurückhaltend",
                                        "engagiert", "sehr engagiert", "mutig",     "sehr mutig",         "heldenhaft"};
    // fromUtf8 is needed because several entries contain umlauts stored as UTF-8 in plain char
    // strings.
    return band >= 0 && band < 10 ? QString::fromUtf8(words[band]) : QString();
}

// Puts the family name first and sets an optional nickname in German quotes. For example, ("Kell",
// "Ira", "Ace") gives Kell, Ira „Ace“, and an empty nick leaves just "Kell, Ira".
QString OfficerName(const QString& family, const QString& first, const QString& nick)
{
    QString name = family + QStringLiteral(", ") + first;
    if (!nick.isEmpty()) name += QStringLiteral(" „") + nick + QStringLiteral("“");
    return name;
}

// Chained arg calls fill the lowest-numbered marker first. So Tons(40, 120) becomes "40/120 t".
QString Tons(int load, int capacity) { return QStringLiteral("%1/%2 t").arg(load).arg(capacity); }
// The "%" after the space has no digit, so arg leaves it in place. StructureIntact(87) reads "87 %
// intakt".
QString StructureIntact(int percent) { return QStringLiteral("%1 % intakt").arg(percent); }

QString StructureDamaged(int damaged, int irreparable)
{
    return QStringLiteral("%1 % beschädigt, %2 % irreparabel").arg(damaged).arg(irreparable);
}

}  // namespace txt
