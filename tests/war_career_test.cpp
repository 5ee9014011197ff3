// SPDX-License-Identifier: GPL-3.0-or-later
// Whole careers of war, day after day without a screen: the balance stays sound.
#include <cmath>

#include "state/script.h"
#include "support/fixture.h"
#include "support/markers.h"
#include "war/day_turn.h"

using namespace script;

namespace {

// Returns false at the first cell of the 10 × 10 grid that is not finite (NaN or infinity) or is
// negative, and true only when all 100 cells pass.
bool Sound(const float grid[10][10])
{
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (!std::isfinite(grid[c][r]) || grid[c][r] < 0) return false;
    return true;
}

class WarCareerTest : public GameTest {};

}  // namespace

TEST_F(WarCareerTest, FortyFiveYearsOfWarKeepTheBalanceSound)
{
    // Difficulties 0.5, 1.0 and 1.5, each with its own seed, so that three different worlds are
    // played.
    const struct { float dff; unsigned seed; } cases[] = {{0.5f, 1}, {1.0f, 2}, {1.5f, 3}};
    for (const auto& c : cases) {
        NewWorld(c.dff, c.seed);
        // The board keeps ObjShp filled for the turns that show or colour a marker, and it is
        // rebuilt for each case.
        MarkerBoard markers;
        int ended = 0;
        // 225173 − 208860 = 16313 turns, starting from the new game's date; the check after the
        // loop expects the last date.
        for (int day = 0; day < 225173 - 208860; ++day) {
            DayNoFgt = 0;   // a commander who fights now and then: no warnings
            DayTrn();
            // Records the first day, counted from 1, on which the game ended; the turns keep
            // running after that day.
            if (GamOvrCod != 0 && ended == 0) ended = day + 1;
            ASSERT_TRUE(Sound(SekMen) && Sound(SekApr) && Sound(SekTvn)) << c.seed << " day " << day;
            ASSERT_TRUE(FltMen0 > 0 && FltApr0 > 0 && FltTvn0 > 0) << day;
            // The resource points of the three sides must add up to 100 after each turn.
            ASSERT_EQ(ObjMen + ObjApr + ObjTvn, 100) << day;
            // A defense above 0 must never fall below 50.
            for (int i = 0; i < ObjCnt; ++i) ASSERT_FALSE(ObjDef[i] > 0 && ObjDef[i] < 50) << i;
            ASSERT_TRUE(std::isfinite(MrlMen) && std::isfinite(MrlApr) && std::isfinite(MrlTvn));
        }
        EXPECT_EQ(GamDat, 225173);
        EXPECT_GT(ended, 0) << "the war or the career ended on some day";
    }
}
