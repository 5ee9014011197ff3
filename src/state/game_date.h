// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game dates are day numbers: day 0 is 30 December 1899, a career starts on day 208860.
#include <QDate>
#include <QString>
#include <cstdint>

namespace script {

constexpr int32_t StartDate = 208860;   // 1 November 2471
constexpr int32_t LastDay = 225173;     // 1 July 2516: the crew recommends handing over
constexpr int32_t AgeOfRetirement = 221520;   // 1 July 2506: the commander turns 60

QDate DatOfDay(int32_t day);
QString LngDat(int32_t day);   // the system's long date format
QString IsoDat(int32_t day);   // "yyyy-mm-dd"
int Age();                     // the commander's age on GamDat

}  // namespace script
