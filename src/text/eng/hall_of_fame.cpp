// SPDX-License-Identifier: GPL-3.0-or-later
// English texts of the hall of fame.
#include "text/text.h"

#include <array>

namespace txt {

QString HallOfFame() { return QStringLiteral("Hall of fame"); }
QString NoCareerYet() { return QStringLiteral("No career has ended yet."); }

// Short end labels for the hall of fame. The trailing comments give the one-based code of each
// entry, and it matches the order of EndReason.
QString CareerEnd(int code)
{
    static const std::array<const char*, 19> ends = {
        "Quit the service",            // 1
        "Mutiny",                      // 2
        "Lost in the black hole",      // 3
        "Out of fuel, rescued",        // 4
        "Out of fuel, destroyed",      // 5
        "Out of fuel, never found",    // 6
        "Destroyed in a wormhole",     // 7
        "Thrown out for cowardice",    // 8
        "Victory: Torvans beaten",     // 9
        "Victory: Torvans exhausted",  // 10
        "Defeat: allies beaten",       // 11
        "Defeat: allies exhausted",    // 12
        "Retired as Admiral",          // 13
        "Retired",                     // 14
        "Handed over command",         // 15
        "Taken prisoner",              // 16
        "Ship destroyed",              // 17
        "Victory: Torvans panicked",   // 18
        "Defeat: allies panicked",     // 19
    };
    // Codes outside 1 to 19 give an empty QString and do not throw.
    return code >= 1 && code <= 19 ? QString::fromUtf8(ends[code - 1]) : QString();
}

// The first arg fills %1 with the count and the second fills %2 with the rank. For example, (3,
// "Captain") gives "Careers in the list: 3 – best rank ever: Captain".
QString CareersAndBestRank(int careers, const QString& rank)
{
    return QStringLiteral("Careers in the list: %1 – best rank ever: %2").arg(careers).arg(rank);
}

// Exactly 1 takes the singular wording. Every other count, including 0, uses the plural form with
// the number filled in.
QString AlteredLines(int lines)
{
    return lines == 1 ? QStringLiteral("1 altered line not shown")
                      : QStringLiteral("%1 altered lines not shown").arg(lines);
}

}  // namespace txt
