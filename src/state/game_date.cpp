// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/game_date.h"

#include "state/number_format.h"
#include "state/rounding.h"
#include "state/script.h"

namespace script {

QDate DatOfDay(int32_t day)
{
    // Day 0 is 30 December 1899. For example, day 208860 is 1 November 2471.
    return QDate(1899, 12, 30).addDays(day);
}

QString LngDat(int32_t day)
{
    return ScrLoc().toString(DatOfDay(day), QLocale::LongFormat);
}

QString IsoDat(int32_t day)
{
    return DatOfDay(day).toString(QStringLiteral("yyyy-MM-dd"));
}

int Age()
{
    // For example, day 221520 / 365.2422 ≈ 606.50, which CLng rounds to 607, and 607 - 547 = 60.
    return CLng(GamDat / 365.2422) - 547;
}

}  // namespace script
