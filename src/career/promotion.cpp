// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/promotion.h"

#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

namespace {

// Merit points needed to leave rank 0 (Lieutenant) .. 7 (General).
constexpr int MrtNed[8] = {100, 300, 600, 1000, 1500, 2100, 2800, 3600};

}  // namespace

bool RvwHer(int i)
{
    // All three are text comparisons, so the object's fields must hold exactly the strings txt
    // returns.
    return ObjOwn[i] == txt::Humans() && ObjCtl[i] == txt::Humans() && ObjKnd[i] == txt::Planet();
}

bool PrmMrt()
{
    // Ranks outside 0 to 7 have no entry in MrtNed and never qualify; for example, Rnk 2 needs 600
    // merit points.
    if (Rnk < 0 || Rnk > 7) return false;
    return MrtPts >= MrtNed[Rnk] && DayNoPrm > 365 && Rep > 0;
}

// Below rank 7 the date does not matter; at rank 7 promotion also needs GamDat before
// AgeOfRetirement.
bool PrmDue() { return PrmMrt() && (Rnk < 7 || GamDat < AgeOfRetirement); }

int RepDue()
{
    // For example, Rep -5 gives 1, Rep -12 gives 2, and Rep -20 or -4 gives 0.
    if (Rep <= -20 || Rep > -5) return 0;
    return Rep > -10 ? 1 : 2;
}

}  // namespace script
