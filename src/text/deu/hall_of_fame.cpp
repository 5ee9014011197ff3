// SPDX-License-Identifier: GPL-3.0-or-later
// German texts of the hall of fame.
#include "text/text.h"

#include <array>

namespace txt {

QString HallOfFame() { return QStringLiteral("Ruhmeshalle"); }
QString NoCareerYet() { return QStringLiteral("Noch keine Laufbahn beendet."); }

// Short labels for the same codes 1..19 as EndReason, with each entry's code in its trailing
// comment; 0 and every other out-of-range code give an empty QString.
QString CareerEnd(int code)
{
    static const std::array<const char*, 19> ends = {
        "Dienst quittiert",             // 1
        "Meuterei",                     // 2
        "Im Schwarzen Loch",            // 3
        "Ohne Treibstoff, gerettet",    // 4
        "Ohne Treibstoff, zerstört",    // 5
        "Ohne Treibstoff verschollen",  // 6
        "Im Wurmloch zerstört",         // 7
        "Wegen Feigheit entlassen",     // 8
        "Sieg: Torvans besiegt",        // 9
        "Sieg: Torvans ohne Mittel",    // 10
        "Niederlage: Flotte besiegt",   // 11
        "Niederlage: ohne Mittel",      // 12
        "Als Admiral verabschiedet",    // 13
        "In den Ruhestand versetzt",    // 14
        "Kommando abgegeben",           // 15
        "In Gefangenschaft",            // 16
        "Schiff zerstört",              // 17
        "Sieg: Torvans in Panik",       // 18
        "Niederlage durch Panik",       // 19
    };
    return code >= 1 && code <= 19 ? QString::fromUtf8(ends[code - 1]) : QString();
}

QString CareersAndBestRank(int careers, const QString& rank)
{
    // careers fills %1 and rank fills %2, so 3 and "Captain" give "Laufbahnen in der Liste: 3 –
    // höchster Dienstgrad: Captain".
    return QStringLiteral("Laufbahnen in der Liste: %1 – höchster Dienstgrad: %2").arg(careers).arg(rank);
}

QString AlteredLines(int lines)
{
    // Only exactly 1 uses the singular wording; 0 and every other count use the plural with the
    // number, for example "0 veränderte Zeilen nicht angezeigt".
    return lines == 1 ? QStringLiteral("1 veränderte Zeile nicht angezeigt")
                      : QStringLiteral("%1 veränderte Zeilen nicht angezeigt").arg(lines);
}

}  // namespace txt
