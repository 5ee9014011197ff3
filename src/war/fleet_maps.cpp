// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/rounding.h"
#include "war/fleet_maps.h"
#include "war/sector_strength.h"

namespace script {

int FltInt(double strength)
{
    if (!(strength > 0)) return 0;
    // The negated test sends NaN to 0; strength 5 yields 127.5 before CLng rounds it.
    return CLng(255.0 * strength / (strength + 5.0));
}

bool TvnSeen(int col, int row) { return Round(AldStr(Sek{.row = row, .col = col})) >= 15; }

}  // namespace script
