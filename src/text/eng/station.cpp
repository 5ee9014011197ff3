// SPDX-License-Identifier: GPL-3.0-or-later
// English texts of the station screen.
#include "text/text.h"

namespace txt {

namespace {
// Shared tail of the three repair messages, visible only in this file. The prefix must end in a
// blank. The percent is printed as given, with no clamping. For example, RepairedByHumans(95)
// gives "The repair is finished. The ship’s structure is now intact at 95 percent."
QString Intact(const QString& prefix, int percent)
{
    return prefix + QStringLiteral("The ship’s structure is now intact at ") + QString::number(percent) +
           QStringLiteral(" percent.");
}
}  // namespace

// The key names are part of each entry's text. No entries exist for F7, F8 or F11.
QString RefillTanksEntry() { return QStringLiteral("F1 - Refill fuel tanks"); }
QString RepairShipEntry() { return QStringLiteral("F2 - Repair ship"); }
QString ReloadWeaponEntry() { return QStringLiteral("F3 - Reload weapon"); }
QString AdjustGeneratorEntry() { return QStringLiteral("F4 - Adjust wormhole generator"); }
QString TakeDefenseEntry() { return QStringLiteral("F5 - Take along defense systems"); }
QString InstallDefenseEntry() { return QStringLiteral("F6 - Install defense systems"); }
QString ViewStateEntry() { return QStringLiteral("F9 - View ship’s state"); }
QString ViewLogEntry() { return QStringLiteral("F10 - View ship’s log"); }
QString QuitServiceEntry() { return QStringLiteral("F12 - Quit service at Space Fleet"); }
// Only the name follows "Leave ", with no object kind before it, unlike StayOn.
QString LeaveEntry(const QString& name) { return QStringLiteral("Esc - Leave ") + name; }

QString TanksRefilled() { return QStringLiteral("Fuel tanks have been refilled."); }
QString WeaponsReloaded() { return QStringLiteral("The weapons have completely been reloaded."); }
QString GeneratorAdjusted() { return QStringLiteral("The adjustment of the wormhole generator has been finished."); }
QString DefenseInstalled() { return QStringLiteral("The defense systems’ installation has been finished."); }
QString DefenseTaken()
{
    return QStringLiteral("A part of the defense systems has been removed and brought to our cargo hold.");
}
QString RepairImpossible() { return QStringLiteral("This station is not able to repair the ship."); }
QString ShipReleased() { return QStringLiteral("The ship has been released from the station."); }

// The three repair texts differ only in the first sentence passed to Intact.
QString RepairedByHumans(int percent) { return Intact(QStringLiteral("The repair is finished. "), percent); }
QString RepairedByApaars(int percent)
{
    return Intact(QStringLiteral("The Apa’ars have finished the repair. "), percent);
}
QString RepairedByTorvans(int percent)
{
    return Intact(QStringLiteral("The repair by means of Torvan technology is finished. "), percent);
}

// The kind is a word such as Planet() or SpaceStation() returns. Kind and name are joined by a
// single blank and a period is added. LeftObject builds its text the same way.
QString StayOn(const QString& kind, const QString& name)
{
    return QStringLiteral("Stay on ") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}
QString LeftObject(const QString& kind, const QString& name)
{
    return QStringLiteral("Left ") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}

}  // namespace txt
