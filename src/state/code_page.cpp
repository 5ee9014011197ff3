// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/code_page.h"

#include <array>

namespace script {

int Asc(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    // the characters of the codes 0x80 .. 0x9F; the five codes the page leaves free stand
    // for themselves
    static constexpr std::array<char16_t, 32> high = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int k = 0; k < int(high.size()); ++k)
        if (high[k] == u) return 0x80 + k;
    return '?';
}

}  // namespace script
