// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/script.h"
#include "war/day_turn.h"

namespace script {

static void Grow(float& fleet, int16_t resources)
{
    // Growth is quadratic in resources: 100 resources add 0.01 ships a day, and 1000 add a whole
    // ship.
    fleet = float(double(fleet) + double(resources) * resources / 1000000.0);
}

void GrwFlt()
{
    Grow(FltMen, ObjMen);
    Grow(FltApr, ObjApr);
    Grow(FltTvn, ObjTvn);
}

}  // namespace script
