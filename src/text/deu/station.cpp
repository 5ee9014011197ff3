// SPDX-License-Identifier: GPL-3.0-or-later
// German texts of the station screen.
#include "text/text.h"

namespace txt {

namespace {
// Shared tail of the three repair messages. The prefix says who did the repair, and this helper
// adds the structure sentence. For example, RepairedByHumans(87) yields "Die Reparatur ist
// beendet. Die Struktur des Schiffes ist jetzt zu 87 Prozent intakt."
QString Intact(const QString& prefix, int percent)
{
    return prefix + QStringLiteral("Die Struktur des Schiffes ist jetzt zu ") + QString::number(percent) +
           QStringLiteral(" Prozent intakt.");
}
}  // namespace

// Menu lines of the station screen. Each begins with the key that triggers it, so the shown key
// and the handled key have to be changed together.
QString RefillTanksEntry() { return QStringLiteral("F1 - Treibstofftanks auffüllen"); }
QString RepairShipEntry() { return QStringLiteral("F2 - Schiff reparieren"); }
QString ReloadWeaponEntry() { return QStringLiteral("F3 - Waffe nachladen"); }
QString AdjustGeneratorEntry() { return QStringLiteral("F4 - Wurmlochgenerator einstellen"); }
QString TakeDefenseEntry() { return QStringLiteral("F5 - Verteidigungssysteme mitnehmen"); }
QString InstallDefenseEntry() { return QStringLiteral("F6 - Verteidigungssysteme installieren"); }
QString ViewStateEntry() { return QStringLiteral("F9 - Schiffsstatus abfragen"); }
QString ViewLogEntry() { return QStringLiteral("F10 - Logbuch einsehen"); }
QString QuitServiceEntry() { return QStringLiteral("F12 - Dienst bei der Raumflotte beenden"); }
// The station's name is spliced in the middle: LeaveEntry("Erde") gives "Esc - Erde verlassen".
QString LeaveEntry(const QString& name) { return QStringLiteral("Esc - ") + name + QStringLiteral(" verlassen"); }

// Confirmations shown after each station action finishes, one per menu entry above.
QString TanksRefilled() { return QStringLiteral("Treibstofftanks wurden wieder aufgefüllt."); }
QString WeaponsReloaded() { return QStringLiteral("Unsere Waffen sind wieder vollständig mit Munition bestückt."); }
QString GeneratorAdjusted() { return QStringLiteral("Die Einstellung des Wurmlochgenerators wurde beendet."); }
QString DefenseInstalled() { return QStringLiteral("Die Installation der Verteidigungssysteme wurde beendet."); }
QString DefenseTaken()
{
    return QStringLiteral("Ein Teil der Verteidigungssysteme wurde deinstalliert und auf unser Schiff verfrachtet.");
}
QString RepairImpossible()
{
    return QStringLiteral("Diese Station ist nicht in der Lage, Reparaturen an unserem Schiff vorzunehmen.");
}
QString ShipReleased() { return QStringLiteral("Das Schiff wurde von der Station freigegeben."); }

// The prefixes end in a space because Intact appends its sentence directly after them.
QString RepairedByHumans(int percent) { return Intact(QStringLiteral("Die Reparatur ist beendet. "), percent); }
QString RepairedByApaars(int percent)
{
    return Intact(QStringLiteral("Die Apa’ar haben die Reparatur beendet. "), percent);
}
QString RepairedByTorvans(int percent)
{
    return Intact(QStringLiteral("Die Reparatur mit Hilfe torvanischer Technologie ist beendet. "), percent);
}

// The kind word comes before the name, as in "Aufenthalt auf Planet Erde.". The caller supplies
// the kind in the form the sentence needs.
QString StayOn(const QString& kind, const QString& name)
{
    return QStringLiteral("Aufenthalt auf ") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}
// Logbook counterpart of StayOn: the same kind and name order, followed by "verlassen".
QString LeftObject(const QString& kind, const QString& name)
{
    return kind + QStringLiteral(" ") + name + QStringLiteral(" verlassen.");
}

}  // namespace txt
