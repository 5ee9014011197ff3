// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the battle that both languages share.
#include "text/text.h"

namespace txt {

QString BattleClock(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace txt
