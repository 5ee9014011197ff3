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

// ---- war news ----
QString EnemyObjectDiscovered(const QString& sector);   // sector number, e.g. "74"
QString AttackNews(const QString& kind, const QString& name);
QString ConquestNews(const QString& side, const QString& kind, const QString& name);

// ---- Fleet Command's warning ----
QString WarningTalk();       // the Second Commanding Officer wants to talk
QString WarningYear();       // after 365 days without a fight
QString WarningHalfYear();   // after 548 days without a fight

}  // namespace txt
