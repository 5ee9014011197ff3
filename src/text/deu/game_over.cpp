// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

#include <array>

namespace txt {

// Codes are 1-based from 1 to 19 and index the table as code - 1. Any code outside that range
// returns an empty QString instead of throwing. The order matches CareerEnd, so code 9 is the
// victory over a weakened Torvan fleet in both.
QString EndReason(int code)
{
    static const std::array<const char*, 19> reasons = {
        "Sie haben Ihren Dienst bei der Raumflotte beendet.",
        "Ihre Mannschaft hat gemeutert. Der Erste Offizier hat das Kommando über das Schiff "
        "übernommen.",
        "Sie sind im Zentrum der Galaxie angekommen, wo Ihr Schiff von einem supermassiven "
        "Schwarzen Loch verschlungen wurde.",
        "Ihnen ist der Treibstoff ausgegangen. Ein Schiff der Raumflotte konnte Sie retten. "
        "Wegen Ihres Versagens haben Sie jedoch Ihr Kommando verloren.",
        "Ihnen ist der Treibstoff ausgegangen. Bevor die Raumflotte Sie retten konnte, wurde "
        "Ihr Schiff von den Torvans zerstört.",
        "Ihnen ist der Treibstoff ausgegangen. Ihr Schiff wurde nie gefunden.",
        "Beim Flug durch das Wurmloch wurde Ihr schwer beschädigtes Schiff zerstört.",
        "Wegen Feigheit wurden Sie aus der Raumflotte ausgeschlossen.",
        "Sieg! Die Torvanische Flotte wurde so stark geschwächt, dass der Feind kapitulieren "
        "musste. Der Krieg ist gewonnen und die Menschheit bleibt frei!",
        "Sieg! Die Torvans haben nicht mehr genug Ressourcen, um den Krieg fortzusetzen, und "
        "mussten kapitulieren. Der Krieg ist gewonnen und die Menschheit bleibt frei!",
        "Niederlage! Die Alliierte Flotte wurde so stark geschwächt, dass Menschen und Apa’ar "
        "kapitulieren mussten. Der Krieg ist verloren und die Menschheit wurde von den Torvans "
        "versklavt.",
        "Niederlage! Menschen und Apa’ar haben nicht mehr genug Ressourcen, um den Krieg "
        "fortzusetzen, und mussten kapitulieren. Der Krieg ist verloren und die Menschheit "
        "wurde von den Torvans versklavt.",
        "Für Ihre hervorragende Arbeit in der Raumflotte wurden Sie zum Admiral befördert. "
        "Wegen Ihres fortgeschrittenen Alters hat das Flottenkommando jedoch entschieden, Sie "
        "nicht länger an die Front zu schicken.",
        "Wegen Ihres fortgeschrittenen Alters hat das Flottenkommando entschieden, Sie nicht "
        "länger an die Front zu schicken.",
        "Wegen Ihres fortgeschrittenen Alters hat Ihre Mannschaft empfohlen, dass Sie Ihr "
        "Kommando abgeben.",
        "Die Station, an der Ihr Schiff angedockt war, wurde von den Torvans erobert. Sie sind "
        "nun ihr Gefangener.",
        "Im Kampf gegen die Torvans wurde Ihr Schiff zerstört.",
        "Sieg! Die Torvans gerieten durch den Vormarsch der Alliierten Flotte in Panik und "
        "mussten kapitulieren. Der Krieg ist gewonnen und die Menschheit bleibt frei!",
        "Niederlage! Die Menschen und Apa’ar gerieten durch den Vormarsch der Torvanischen "
        "Flotte in Panik und mussten kapitulieren. Der Krieg ist verloren und die Menschheit "
        "wurde von den Torvans versklavt."};
    // Casting the size to int keeps the comparison with the signed code in signed arithmetic.
    if (code < 1 || code > int(reasons.size())) return {};
    return QString::fromUtf8(reasons[code - 1]);
}

// File-local helper that joins the three parts with char spaces: "<rank> <first> <family>".
static QString commander(const QString& rank, const QString& first, const QString& family)
{
    return rank + ' ' + first + ' ' + family;
}

QString LogQuitService(const QString& rank, const QString& first, const QString& family)
{
    return commander(rank, first, family) +
           QStringLiteral(" beendet seinen Dienst bei der Raumflotte.");
}

QString LogThrownOut(const QString& rank, const QString& first, const QString& family)
{
    return commander(rank, first, family) +
           QStringLiteral(" wird aus der Raumflotte ausgeschlossen.");
}

QString LogLostCommand(const QString& rank, const QString& first, const QString& family,
                       const QString& ship)
{
    // The ship name follows the "SFS" prefix, and the sentence closes with a char period.
    return commander(rank, first, family) +
           QStringLiteral(" verliert das Kommando über die SFS ") + ship + '.';
}

// Takes no rank, because the sentence itself names the new rank.
QString LogPromotedAdmiral(const QString& first, const QString& family)
{
    return first + ' ' + family + QStringLiteral(" wird zum Admiral befördert.");
}

QString LogHandOver(const QString& rank, const QString& first, const QString& family,
                    const QString& ship)
{
    return commander(rank, first, family) +
           QStringLiteral(" gibt das Kommando über die SFS ") + ship + QStringLiteral(" ab.");
}

// Band 0 is a coward and 9 a hero; at() throws std::out_of_range outside 0..9.
QString RatingWord(int band)
{
    static const std::array<const char*, 10> words = {
        "ein Feigling",
        "ein sehr ängstlicher Offizier",
        "ein ängstlicher Offizier",
        "ein sehr zurückhaltender Offizier",
        "ein zurückhaltender Offizier",
        "ein engagierter Offizier",
        "ein sehr engagierter Offizier",
        "ein mutiger Offizier",
        "ein sehr mutiger Offizier",
        "Held"};
    return QString::fromUtf8(words.at(band));
}

// Zero-based, from 0 "very low" to 4 "very high", in the same order as the inflected table in
// ScoreSentence.
QString DifficultyLevel(int level)
{
    static const std::array<const char*, 5> levels = {"sehr niedrig", "niedrig", "mittel",
                                                      "hoch", "sehr hoch"};
    return QString::fromUtf8(levels.at(level));
}

QString CareerSummary(int age, const QString& rank, int band)
{
    // The "s" after rank forms the genitive after "eines": age 45 and rank "Commander" give "…den
    // Dienstgrad eines Commanders erreicht." band goes through RatingWord, so it must be 0..9.
    return QStringLiteral("Bis zum Alter von ") + QString::number(age) +
           QStringLiteral(" Jahren haben Sie den Dienstgrad eines ") + rank +
           QStringLiteral("s erreicht. Zuletzt galten Sie in der Raumflotte als ") +
           RatingWord(band) + '.';
}

QString ScoreSentence(int level)
{
    // the level as an adjective after "des": "des hohen Schwierigkeitsgrades"
    static const std::array<const char*, 5> levels = {"sehr niedrigen", "niedrigen",
                                                      "mittleren", "hohen", "sehr hohen"};
    // level is read with at(), so it must be 0..4 as in DifficultyLevel; the sentence ends with a
    // colon and does not include the score.
    return QStringLiteral("In Anbetracht des ") + QString::fromUtf8(levels.at(level)) +
           QStringLiteral(" Schwierigkeitsgrades wird dieses Spiel mit folgender Punktzahl "
                          "bewertet:");
}

QString CareerNotWritten()
{
    // Tells the player that the save game is kept even though the log or the score failed to save.
    return QStringLiteral("Logbuch oder Punktzahl konnten nicht gespeichert werden. Die Spielsicherung bleibt erhalten.");
}

}  // namespace txt
