#pragma once
// Every text the player sees. Each build links one text module, English (eng/) or German (deu/);
// texts assembled from pieces are assembled here, so each language keeps its own word order.
#include <QString>

namespace txt {

// ---- the world ----
QString Humans();         // side string of the humans, stored in ObjOwn/ObjCtl and compared
QString Apaars();         // side string of the Apa'ars
QString Torvans();        // side string of the Torvans
QString Xroaks();         // owning people of one planet
QString Planet();         // object kind
QString SpaceStation();   // object kind
QString ObjectName(int index);   // 0..95
QString RankName(int index);     // 0..8
QString ShipName(int index);     // 0..99, the table of new ships' names
QString SpaceSector();    // "Space sector " (the sector number follows)

// ---- the station screen ----
QString RefillTanksEntry();       // "F1 - Refill fuel tanks"
QString RepairShipEntry();        // "F2 - Repair ship"
QString ReloadWeaponEntry();      // "F3 - Reload weapon"
QString AdjustGeneratorEntry();   // "F4 - Adjust wormhole generator"
QString TakeDefenseEntry();       // "F5 - Take along defense systems"
QString InstallDefenseEntry();    // "F6 - Install defense systems"
QString ViewStateEntry();         // "F9 - View ship’s state"
QString ViewLogEntry();           // "F10 - View ship’s log"
QString QuitServiceEntry();       // "F12 - Quit service at Space Fleet"
QString LeaveEntry(const QString& name);   // "Esc - Leave Earth"
QString TanksRefilled();
QString WeaponsReloaded();
QString GeneratorAdjusted();
QString DefenseInstalled();
QString DefenseTaken();
QString RepairImpossible();
QString ShipReleased();
// The repair's message with the hull's state in whole percent, by who repaired.
QString RepairedByHumans(int percent);
QString RepairedByApaars(int percent);
QString RepairedByTorvans(int percent);
// Log entries of a stay: "Stay on Planet Earth.", "Left Space station Alpha."
QString StayOn(const QString& kind, const QString& name);
QString LeftObject(const QString& kind, const QString& name);

// ---- arrival and sensors ----
QString EnemyPlanetDetected();    // the sensors' messages
QString EnemyStationDetected();
QString EnemyPlanetLog();         // their log entries
QString EnemyStationLog();
// The enemy object options: where the ship is, and the question to the commander with the
// ship's state phrase (0 "is completely in order" .. 9 the wreck).
QString ArrivedAt(const QString& kind, const QString& name);
QString AttackOrLeave(const QString& shipName, const QString& statePhrase, const QString& kind,
                      const QString& name);
QString ShipState(int band);

}  // namespace txt
