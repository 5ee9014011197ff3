// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

QString ShipsState() { return QStringLiteral("SHIP’S STATE"); }
QString CommandingOfficer() { return QStringLiteral("Commanding officer"); }
QString StructureHeading() { return QStringLiteral("Structure"); }
QString PropulsionSystem() { return QStringLiteral("Overlight propulsion system"); }
QString WeaponSystems() { return QStringLiteral("Weapon systems"); }
QString Sensors() { return QStringLiteral("Sensors"); }
QString Cargo() { return QStringLiteral("Cargo"); }

// Each caption ends in a blank, so a value can follow it directly. For example, NameCaption()
// followed by "Smith, John" reads "Name Smith, John".
QString NameCaption() { return QStringLiteral("Name "); }
QString RankCaption() { return QStringLiteral("Rank "); }
QString AgeCaption() { return QStringLiteral("Age "); }
QString ShipsDestroyedCaption() { return QStringLiteral("Ships destroyed/attacked "); }
QString EffectivityCaption() { return QStringLiteral("Effectivity in fight "); }
QString ReputationCaption() { return QStringLiteral("Reputation "); }
QString TopSpeedCaption() { return QStringLiteral("Top speed "); }
QString DistanceCoveredCaption() { return QStringLiteral("Distance covered "); }
QString AmmunitionCaption() { return QStringLiteral("Ammunition "); }
QString RangeCaption() { return QStringLiteral("Range "); }
QString DefenseSystemsCaption() { return QStringLiteral("Defense systems "); }

QString NotYetRated() { return QStringLiteral("not yet rated"); }

// The table holds ten words in rising order of courage. The bounds check keeps band inside 0 to 9.
// For example, band 7 gives "courageous", while -1 or 10 give an empty QString.
QString CourageWord(int band)
{
    static const char* const words[] = {"cowardly", "very timid",  "timid",      "very cautious",   "cautious",
                                        "zealous",  "very zealous", "courageous", "very courageous", "heroic"};
    return band >= 0 && band < 10 ? QString::fromUtf8(words[band]) : QString();
}

// The surname comes first, then a comma. The nickname is added in typographic quotes only when it
// is not empty. An empty first name still leaves the text "Smith, ".
QString OfficerName(const QString& family, const QString& first, const QString& nick)
{
    QString name = family + QStringLiteral(", ") + first;
    if (!nick.isEmpty()) name += QStringLiteral(" “") + nick + QStringLiteral("”");
    return name;
}

// The load is not checked against the capacity. For example, 120 and 100 give "120/100 t".
QString Tons(int load, int capacity) { return QStringLiteral("%1/%2 t").arg(load).arg(capacity); }
// The "%" followed by a blank is not a marker for arg, so it stays literal. For example, 40 gives
// "40 % intact".
QString StructureIntact(int percent) { return QStringLiteral("%1 % intact").arg(percent); }

// The damaged share fills %1 and the irreparable share fills %2. For example, 30 and 10 give "30 %
// damaged, 10 % irreparable".
QString StructureDamaged(int damaged, int irreparable)
{
    return QStringLiteral("%1 % damaged, %2 % irreparable").arg(damaged).arg(irreparable);
}

}  // namespace txt
