// SPDX-License-Identifier: GPL-3.0-or-later
// The new world: scalars, object tables, Torvan placement and the sector grids.
#include <cmath>
#include <set>

#include "state/game_date.h"
#include "state/rounding.h"
#include "state/script.h"
#include "state/sector.h"
#include "support/fixture.h"

using namespace script;

namespace {

// Folds the two indices from SekOfPos into one number with the first as tens, so Earth's sector
// (7, 4) becomes 74, the form the allowed set below uses; an off-grid position gives -1, -1 and so
// -11, which no set contains.
int SectorNumber(int i)
{
    int16_t a, b;
    SekOfPos(ObjX[i], ObjY[i], a, b);
    return a * 10 + b;
}

// Scans all ObjCnt objects and reports whether any one of the chosen side lies strictly closer
// than r to (cx, cy); with allies true that side is Humans or Apa’ars, otherwise Torvans, and
// objects of any other controller never count.
bool AllyWithin(double cx, double cy, double r, bool allies)
{
    for (int i = 0; i < ObjCnt; ++i) {
        const bool ally = ObjCtl[i] == "Humans" || ObjCtl[i] == "Apa’ars";
        if ((allies ? ally : ObjCtl[i] == "Torvans") && std::hypot(ObjX[i] - cx, ObjY[i] - cy) < r)
            return true;
    }
    return false;
}

}  // namespace

// Exact halves go to the even neighbour (4.5 to 4, -2.5 to -2), everything else to the nearest;
// with a digit count the same rule holds at that place, so 0.125 gives 0.12 but 0.375 gives 0.38;
// CInt and AddSat clamp to the 16-bit range instead of wrapping.
TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct { double v, want; } cases[] = {
        {4.5, 4}, {7.5, 8}, {-0.5, 0}, {2.5, 2}, {3.5, 4}, {-1.5, -2}, {-2.5, -2},
        {0.49, 0}, {0.51, 1}, {7.2, 7}, {-0.4999, 0}};
    for (const auto& c : cases) EXPECT_EQ(Round(c.v), c.want) << c.v;
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(Round(0.0015625, 3), 0.002);
    EXPECT_EQ(CInt(40000.0), 32767);
    EXPECT_EQ(CInt(-40000.0), -32768);
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(AddSat(32767, 1), 32767);
    EXPECT_EQ(AddSat(32766, 1), 32767);
}

TEST(Sector, RuleAtTheBordersAndOutside)
{
    // The valid area runs from just inside -23000 to just inside 77000 in x and just inside ±50000
    // in y; the exact edges -23000 and 77000 already fall outside.
    const struct { double x, y; const char* caption; } cases[] = {
        {0, 0, "Space sector 74"},          // Round(4.5) is 4, not 5
        {76999.9, 0, "Space sector 04"},
        {77000, 0, ""}, {-23000, 0, ""}, {0, 50000, ""}, {0, -50000, ""}, {80000, 60000, ""},
        {-22999.9, 49999.9, "Space sector 90"},
        {0, -49999.9, "Space sector 79"},
        {27000, 0, "Space sector 44"},
    };
    for (const auto& c : cases) {
        int16_t a, b;
        SekOfPos(c.x, c.y, a, b);
        EXPECT_EQ(SekCap(a, b), QString::fromUtf8(c.caption)) << c.x << "," << c.y;
        // An empty caption marks an off-grid case, and there both indices must be -1.
        if (*c.caption == 0) {
            EXPECT_EQ(a, -1);
            EXPECT_EQ(b, -1);
        }
    }
}

class WorldTest : public GameTest {};

// Setting GamDat 16313 days later moves Age from 25 to 70, so Age is worked out from GamDat on
// each call.
TEST_F(WorldTest, NewGameStartsAtEarthOnTheFirstOfNovember2471)
{
    NewWorld();
    EXPECT_EQ(GamDat, 208860);
    EXPECT_EQ(IsoDat(GamDat), "2471-11-01");
    EXPECT_EQ(Age(), 25);
    GamDat = 225173;
    EXPECT_EQ(Age(), 70);
    EXPECT_EQ(CrdPosX, 0);
    EXPECT_EQ(ObjCur, 9);
    EXPECT_EQ(ObjNam[9], "Earth");
    int16_t a, b;
    // Earth, the starting current object, lies in sector 7, 4, the same as SekX and SekY, so the
    // ship starts in Earth's sector.
    SekOfPos(ObjX[9], ObjY[9], a, b);
    EXPECT_EQ(SekTxt(a, b), "74");
    EXPECT_EQ(SekX, 7);
    EXPECT_EQ(SekY, 4);
    EXPECT_EQ(ShpNam, "Skyliner");
    EXPECT_EQ(RnkNam[Rnk], "Lieutenant");
    EXPECT_EQ(ShpNamTab[0], "Ambassador");
    EXPECT_EQ(ShpNamTab[99], "Zambia");
    EXPECT_EQ(Amm, 100);
    EXPECT_FLOAT_EQ(WpnFac, 0.95f);
    EXPECT_FLOAT_EQ(MrlTvn, 100.5f);
}

// The three controllers account for 96 objects; the side totals ObjMen, ObjApr and ObjTvn must
// equal the per-side sums of ObjRes and add up to 100.
TEST_F(WorldTest, SidesAndResourcesAddUp)
{
    NewWorld();
    int men = 0, apr = 0, tvn = 0, nMen = 0, nApr = 0, nTvn = 0;
    for (int i = 0; i < ObjCnt; ++i) {
        if (ObjCtl[i] == "Humans") men += ObjRes[i], ++nMen;
        if (ObjCtl[i] == "Apa’ars") apr += ObjRes[i], ++nApr;
        if (ObjCtl[i] == "Torvans") tvn += ObjRes[i], ++nTvn;
    }
    EXPECT_EQ(nMen, 41);
    EXPECT_EQ(nApr, 9);
    EXPECT_EQ(nTvn, 46);
    EXPECT_EQ(men, ObjMen);
    EXPECT_EQ(apr, ObjApr);
    EXPECT_EQ(tvn, ObjTvn);
    EXPECT_EQ(ObjMen + ObjApr + ObjTvn, 100);
    // Owner and controller are separate fields: object 75 is owned by Xroaks but held by the
    // Torvans, and every object in RndObj is Torvan-held.
    EXPECT_EQ(ObjOwn[75], "Xroaks");
    EXPECT_EQ(ObjCtl[75], "Torvans");
    for (int i : RndObj) EXPECT_EQ(ObjCtl[i], "Torvans") << i;
}

TEST_F(WorldTest, DifficultyScalesTheTorvans)
{
    // The factor scales linearly: at 1.0 the fleet is 1000, object 17 is 400, object 16 is 800 and
    // objects 56 and 75 are 1000; 0.5 halves and 1.5 multiplies by one and a half, while objects
    // 34 and 9 keep 400 and 1600.
    const struct { float dff, fleet, station, planet, home; } cases[] = {
        {0.5f, 500, 200, 400, 500}, {1.0f, 1000, 400, 800, 1000}, {1.5f, 1500, 600, 1200, 1500}};
    for (const auto& c : cases) {
        NewWorld(c.dff);
        EXPECT_FLOAT_EQ(FltTvn, c.fleet) << c.dff;
        EXPECT_FLOAT_EQ(ObjDef[17], c.station) << c.dff;
        EXPECT_FLOAT_EQ(ObjDef[16], c.planet) << c.dff;
        EXPECT_FLOAT_EQ(ObjDef[56], c.home) << c.dff;
        EXPECT_FLOAT_EQ(ObjDef[75], c.home) << c.dff;
        EXPECT_FLOAT_EQ(ObjDef[34], 400) << c.dff;  // KaTinSeb is never scaled
        EXPECT_FLOAT_EQ(ObjDef[9], 1600) << c.dff;
    }
}

TEST_F(WorldTest, TorvanObjectsLandInTheirSectorsOverManySeeds)
{
    // ASSERT stops at the first object of a seed that falls outside these sector numbers or more
    // than 50000 from (27000, 0).
    const std::set<int> allowed = {4,  5,  6,  7,  11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25,
                                   26, 27, 28, 29, 35, 36, 37, 38, 39, 46, 47, 48, 49, 58, 59, 69};
    std::set<int> homeSectors, xroakSectors;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        NewWorld(1.0f, seed);
        for (int i : RndObj) {
            ASSERT_TRUE(allowed.count(SectorNumber(i))) << "object " << i << " seed " << seed;
            ASSERT_LE(std::hypot(ObjX[i] - 27000.0, ObjY[i]), 50000.0) << i;
        }
        homeSectors.insert(SectorNumber(56));
        xroakSectors.insert(SectorNumber(75));
    }
    // Across 300 seeds object 56 reaches each cell of the 2×2 block 17, 18, 27, 28 and no other,
    // and object 75 does the same in the block 11, 12, 21, 22.
    EXPECT_EQ(homeSectors, (std::set<int>{17, 18, 27, 28}));
    EXPECT_EQ(xroakSectors, (std::set<int>{11, 12, 21, 22}));
}

TEST_F(WorldTest, GridsHaveDeadCornersSuppliedCellsAndMatchingSums)
{
    static const int corners[12][2] = {{0, 0}, {1, 0}, {8, 0}, {9, 0}, {0, 1}, {9, 1},
                                       {0, 8}, {9, 8}, {0, 9}, {1, 9}, {8, 9}, {9, 9}};
    bool clearedBySupply = false;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        NewWorld(1.0f, seed);
        for (const auto& c : corners) {
            EXPECT_EQ(SekMen[c[0]][c[1]], 0);
            EXPECT_EQ(SekApr[c[0]][c[1]], 0);
            EXPECT_EQ(SekTvn[c[0]][c[1]], 0);
        }
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 10; ++col) {
                // The cell centre: row feeds x and col feeds y, so row 7, col 4 gives (2000, 5000)
                // inside sector 74; the grids are indexed with the second sector index first,
                // hence [col][row].
                const double cx = (7.2 - row) * 10000, cy = (4.5 - col) * 10000;
                if (!AllyWithin(cx, cy, 18000, true)) {
                    EXPECT_EQ(SekMen[col][row], 0) << col << "," << row;
                    EXPECT_EQ(SekApr[col][row], 0) << col << "," << row;
                    // an allied object two sectors away spreads weight here: the supply rule took it
                    if (AllyWithin(cx, cy, 25000, true)) clearedBySupply = true;
                }
                if (!AllyWithin(cx, cy, 18000, false)) { EXPECT_EQ(SekTvn[col][row], 0); }
            }
        }
        // Each grid's total must equal its starting fleet figure.
        EXPECT_FLOAT_EQ(FltMen0, GrdSum(SekMen));
        EXPECT_FLOAT_EQ(FltApr0, GrdSum(SekApr));
        EXPECT_FLOAT_EQ(FltTvn0, GrdSum(SekTvn));
        EXPECT_GT(FltTvn0, 0);
    }
    EXPECT_TRUE(clearedBySupply);
}

TEST_F(WorldTest, AlliedGridsDoNotDependOnTheLayout)
{
    NewWorld(1.0f, 7);
    float men[10][10], apr[10][10];
    // The 10×10 grid is contiguous, so 100 floats copy it whole.
    std::copy(&SekMen[0][0], &SekMen[0][0] + 100, &men[0][0]);
    std::copy(&SekApr[0][0], &SekApr[0][0] + 100, &apr[0][0]);
    // Seed and difficulty both change, yet exact equality is required, so the allied grids depend
    // on neither.
    NewWorld(1.5f, 99);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(SekMen[c][r], men[c][r]);
            EXPECT_EQ(SekApr[c][r], apr[c][r]);
        }
    // Earth's cell holds the humans' heaviest weight; the German build yields the same sums
    EXPECT_GT(SekMen[4][7], 0.1f);
    EXPECT_FLOAT_EQ(FltMen0, 9.393f);
}
