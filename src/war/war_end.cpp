// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/game_over.h"
#include "state/script.h"
#include "war/day_turn.h"

namespace script {

// A side gives up when its morale falls below 97, when its fleet is less than a third of the
// other side's, or when its resources fall below 25 (both scaled by its morale). The
// victories are tested first, so a day that ends both ways is a victory.
void ChkWarEnd()
{
    const double men = FltMen, apr = FltApr, tvn = FltTvn;
    const double mrlTvn = MrlTvn, mrlAld = double(MrlMen) + MrlApr;
    if (mrlTvn < 97) EndGam(18);
    if ((men + apr) / 3 / mrlTvn * 100 > tvn) EndGam(9);
    if (25 / mrlTvn * 100 > ObjTvn) EndGam(10);
    if (mrlAld / 2 < 97) EndGam(19);
    if (tvn / 3 / (mrlAld / 200) > men + apr) EndGam(11);
    if (25 / mrlAld * 200 > double(ObjMen) + ObjApr) EndGam(12);
}

}  // namespace script
