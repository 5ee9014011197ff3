// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/career_rating.h"

#include <algorithm>
#include <limits>

#include "state/game_date.h"
#include "state/rounding.h"
#include "state/script.h"

namespace script {

bool IsVictory(int16_t code) { return code == 9 || code == 10 || code == 18; }
bool IsDefeat(int16_t code) { return code == 11 || code == 12 || code == 19; }

double ScrMul(int16_t code, int32_t day)
{
    const double d = double(day) - StartDate;
    // a war cannot be won before its first day is over; keep the quotient finite regardless
    if (IsVictory(code)) return 16313.0 / std::max(d, 1.0);
    if (IsDefeat(code)) return d / (double(day) - 200703.5);
    return 1;
}

int32_t FinScr(int32_t scr, int16_t rnk, float rep, double mul, float dff)
{
    // For scr 1000, rnk 2, rep 5, mul 1 and dff 1: (1000 + 2000 + 100) / 50 = 62, returned as
    // 3100.
    const double q = Round((double(scr) + 1000.0 * rnk + 50.0 * (double(rep) - 3)) * mul *
                           double(dff) / 50);
    // the largest multiples of 50 that still fit the score
    constexpr double qMax = std::numeric_limits<int32_t>::max() / 50;
    constexpr double qMin = std::numeric_limits<int32_t>::min() / 50;
    // The clamp comes before the cast, so the conversion to int32_t always has a value in range.
    return int32_t(std::clamp(q, qMin, qMax)) * 50;
}

int RepBnd(double rep)
{
    int band = 0;
    // Counts the bounds -20, -15, …, 20 that rep exceeds: -20 gives 0, -19 gives 1, 21 gives 9.
    for (int bound = -20; bound <= 20 && rep > bound; bound += 5) ++band;
    return band;
}

int DffLvl(float dff)
{
    // For dff 1.0: 4 - 2 = 2. For 0.5: 0. For 1.5: 4. Values outside that range are clamped to
    // 0..4.
    return std::clamp(CLng(double(dff) * 4) - 2, 0, 4);
}

bool FgtRtd() { return ShtCnt >= 1 && EnmShtCnt >= 1; }

int FgtEff()
{
    if (!FgtRtd()) return 0;
    // DamDlt 60 over 10 shots against DamRcv 40 over 10 shots gives 5 * (6 - 4) + 50 = 60.
    return CLng(5 * (double(DamDlt) / ShtCnt - double(DamRcv) / EnmShtCnt) + 50);
}

void RatCar()
{
    // The score uses Rep before it is rounded on the next line.
    Scr = FinScr(Scr, Rnk, Rep, ScrMul(GamOvrCod, GamDat), Dff);
    Rep = float(Round(Rep));
}

}  // namespace script
