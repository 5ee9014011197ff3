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

// ---- the end of a career ----
QString EndReason(int code);     // why the career ended, codes 1..19; "" for any other code
// Closing entries of the ship's log; rank, first and family name of the commander, ship's name.
QString LogQuitService(const QString& rank, const QString& first, const QString& family);
QString LogThrownOut(const QString& rank, const QString& first, const QString& family);
QString LogLostCommand(const QString& rank, const QString& first, const QString& family,
                       const QString& ship);
QString LogPromotedAdmiral(const QString& first, const QString& family);
QString LogHandOver(const QString& rank, const QString& first, const QString& family,
                    const QString& ship);
QString RatingWord(int band);    // 0 "a coward" .. 9 "a hero", bands of 5 of the courage rating
QString DifficultyLevel(int level);   // 0 "very low" .. 4 "very high"
// "Until the age of …": age, rank name and the rating word of the band.
QString CareerSummary(int age, const QString& rank, int band);
// "Considering the … difficulty level, this game is rated with a score of" (the score follows).
QString ScoreSentence(int level);

}  // namespace txt
