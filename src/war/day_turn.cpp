// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "career/game_over.h"
#include "state/display.h"
#include "state/galaxy_map.h"
#include "state/game_date.h"
#include "state/rounding.h"
#include "state/script.h"
#include "war/conquest.h"
#include "war/day_turn.h"
#include "war/drag.h"
#include "war/fleet_grid.h"

namespace script {

// The courage rating sinks by a year's worth of 1 per year of service, and faster the longer
// the commander avoids a fight; higher ranks lose less from avoiding fights.
static void Decay(int n)
{
    const double avoid = double(n) * n / (5000000.0 * (Rnk / 8.0 + 1));
    Rep = float(double(Rep) - (avoid + 1 / 365.2422));
    if (std::hypot(double(CrdPosX) - GalCtrX, double(CrdPosY) - GalCtrY) > WarRadius)
        Rep = float(double(Rep) - 1);
}

void DayTrn()
{
    GamDat += 1;
    DayNoPrm = AddSat(DayNoPrm, 1);
    DayNoFgt = AddSat(DayNoFgt, 1);
    const int n = DayNoFgt;
    Decay(n);
    if (n == 365 || n == 548) ShwWrn();
    if (Rep <= -25) EndGam(2);
    if (GamDat == LastDay) EndGam(15);
    // the rest of the day runs even when the game has just ended
    ShwDat();
    CalDrg();
    MovFlt();
    DscObj();
    GrwFlt();
    DayObj();
    DayFlt();
    AttObj();
    ChkWarEnd();
}

}  // namespace script
