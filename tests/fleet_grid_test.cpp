// SPDX-License-Identifier: GPL-3.0-or-later
// The daily movement of the fleets over the sectors and the fleet maps.
#include <QDir>
#include <cmath>

#include "flight/fleet_map_paint.h"
#include "platform/Colors.h"
#include "platform/Picture.h"
#include "state/script.h"
#include "state/supply.h"
#include "support/fixture.h"
#include "support/war_setup.h"
#include "text/text.h"
#include "war/fleet_grid.h"
#include "war/fleet_maps.h"

using namespace script;

namespace {

class FleetGridTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        NewWorld();
        QuietWar();
    }
};

// Only object `keep` is held by a side (its own); every other object is held by nobody.
void OnlyObject(int keep, float x, float y, const QString& side)
{
    for (int i = 0; i < ObjCnt; ++i) ObjCtl[i].clear();
    ObjCtl[keep] = side;
    ObjX[keep] = x;
    ObjY[keep] = y;
}

bool Finite(const float grid[10][10])
{
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r)
            if (!std::isfinite(grid[c][r]) || grid[c][r] < 0) return false;
    return true;
}

}  // namespace

TEST(WithdrawalFactor, NeverNaNNorNegative)
{
    const struct { double share, factor; } cases[] = {
        {0, 1}, {0.6, 0.8}, {1, 0}, {1.0000001, 0}, {1.5, 0}, {40, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(WdrFac(c.share), c.factor) << c.share;
}

TEST_F(FleetGridTest, AStrongSectorThinsOutWhereTheEnemyIsWeak)
{
    // sector 74: 60 human ships, 60 % of the grid's total; Torvans 4.99 or 5.0 there
    const struct { float tvn; float after; } cases[] = {{4.99f, 0.48f}, {5.0f, 0.6f}, {0, 0.48f}};
    for (const auto& c : cases) {
        QuietWar();
        SekMen[4][7] = 0.6f;
        SekTvn[4][7] = 0.5f;
        FltTvn = c.tvn * 2;
        MovFlt();
        EXPECT_FLOAT_EQ(SekMen[4][7], c.after) << c.tvn;   // √(1 − 0.6²) = 0.8
    }
}

TEST_F(FleetGridTest, WeightGrowsWhereTheEnemyOutnumbersASide)
{
    // 10 Apa'ar ships facing 1000 Torvans: + (1000/10)² / 1,000,000 = 0.01
    SekApr[4][7] = 0.1f;
    SekTvn[4][7] = 0.5f;
    FltTvn = 2000;
    OnlyObject(9, 0, 0, txt::Humans());
    ObjCtl[56] = txt::Torvans(), ObjX[56] = 0, ObjY[56] = 0;   // both sides supplied
    MovFlt();
    EXPECT_FLOAT_EQ(SekApr[4][7], 0.11f);
    // the Torvans against 10 allies: + (10/1000)² / 1e6 rounds away at four decimals
    EXPECT_FLOAT_EQ(SekTvn[4][7], 0.5f);
}

TEST_F(FleetGridTest, ACellLargerThanItsGridsTotalEmptiesWithoutNaN)
{
    FltMen0 = 0.5f;      // the total of the last recount
    SekMen[4][7] = 0.7f;  // has outgrown it
    SekTvn[3][7] = 0.2f;
    FltTvn0 = 0.1f;      // and so has this one, where no allies are
    MovFlt();
    EXPECT_EQ(SekMen[4][7], 0);
    EXPECT_EQ(SekTvn[3][7], 0);
    EXPECT_TRUE(Finite(SekMen) && Finite(SekApr) && Finite(SekTvn));
}

TEST_F(FleetGridTest, SupplyReachesStrictlyLessThan18000LightYears)
{
    // centre of sector 44 (col 4, row 4) is (32000, 5000)
    const struct { float x; bool supplied; } cases[] = {{50000, false}, {49999, true}, {14000, false}};
    for (const auto& c : cases) {
        OnlyObject(17, c.x, 5000, txt::Torvans());
        EXPECT_EQ(SupTvn(4, 4), c.supplied) << c.x;
        EXPECT_FALSE(SupAld(4, 4));
        ObjCtl[17] = txt::Apaars();
        EXPECT_EQ(SupAld(4, 4), c.supplied) << c.x;
    }
}

TEST_F(FleetGridTest, CellsOutOfSupplyLoseATenthADayAndAreClearedAtATenth)
{
    OnlyObject(9, 0, 0, txt::Humans());   // Earth supplies sector 74, not sector 41
    const struct { int col, row; float before, after; } cases[] = {
        {1, 4, 0.002f, 0.0018f},   // starving
        {1, 4, 0.0011f, 0},        // 0.00099: cleared
        {1, 4, 0.5f, 0.45f},
        {4, 7, 0.5f, 0.5f},        // supplied
    };
    for (const auto& c : cases) {
        QuietWar();
        FltMen = FltApr = 0;   // no ships: no reinforcement, no withdrawal
        SekMen[c.col][c.row] = c.before;
        SekApr[c.col][c.row] = c.before;
        MovFlt();
        EXPECT_FLOAT_EQ(SekMen[c.col][c.row], c.after) << c.col << c.row << " " << c.before;
        EXPECT_FLOAT_EQ(SekApr[c.col][c.row], c.after) << c.col << c.row << " " << c.before;
    }
}

TEST_F(FleetGridTest, TheCentreDrainsAndEveryCellIsRoundedToFourDecimals)
{
    OnlyObject(56, 27000, 0, txt::Torvans());
    FltTvn = 0;
    SekTvn[4][4] = 0.5f, SekTvn[5][4] = 0.5f, SekTvn[4][5] = 0.5f, SekTvn[5][5] = 0.5f;
    SekTvn[3][4] = 0.123456f;
    SekTvn[5][3] = 0.00014999f;
    MovFlt();
    for (int col : {4, 5})
        for (int row : {4, 5}) EXPECT_FLOAT_EQ(SekTvn[col][row], 0.4995f);
    EXPECT_FLOAT_EQ(SekTvn[3][4], 0.1235f);
    EXPECT_FLOAT_EQ(SekTvn[5][3], 0.0001f);
}

TEST_F(FleetGridTest, CornersAreEmptyAfterEveryMove)
{
    NewWorld(1.0f, 3);
    for (int day = 0; day < 30; ++day) {
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r) SekMen[c][r] += 0.01f, SekApr[c][r] += 0.01f, SekTvn[c][r] += 0.01f;
        MovFlt();
        for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {8, 0}, {9, 0}, {0, 1}, {9, 1}, {0, 8}, {9, 8},
                            {0, 9}, {1, 9}, {8, 9}, {9, 9}}) {
            ASSERT_EQ(SekMen[c][r], 0) << c << r;
            ASSERT_EQ(SekApr[c][r], 0) << c << r;
            ASSERT_EQ(SekTvn[c][r], 0) << c << r;
        }
    }
}

TEST(FleetIntensity, HalfAtFiveShipsAndRoundedToEven)
{
    const struct { double ships; int b; } cases[] = {
        {0, 0}, {-3, 0}, {5, 128}, {1, 42}, {45, 230}, {1e9, 255}, {0.1, 5}};
    // 255 × 5 / 10 = 127.5 → 128 (even); 255 / 6 = 42.5 → 42; 255 × 0.1 / 5.1 = 5
    for (const auto& c : cases) EXPECT_EQ(FltInt(c.ships), c.b) << c.ships;
}

namespace {

// The five maps as the main screen has them: sunken border, 10 x 10 units.
struct Maps {
    QWidget screen;
    platform::Picture men{&screen}, apr{&screen}, ald{&screen}, tvn{&screen}, all{&screen};
    Maps()
    {
        screen.resize(1024, 768);
        const struct { platform::Picture* p; int x, y, size; } at[] = {
            {&men, 8, 696, 65}, {&apr, 80, 696, 65}, {&ald, 152, 696, 65}, {&tvn, 224, 696, 65},
            {&all, 632, 632, 129}};
        for (const auto& a : at) {
            a.p->setBounds(a.x, a.y, a.size, a.size);
            a.p->setBorder(true);
            a.p->setScale(10, 10);
        }
    }
    FltMaps maps() { return {&men, &apr, &ald, &tvn, &all}; }
};

QColor At(const platform::Picture& map, double x, double y)
{
    const QPointF px = map.toPixels(x, y) - QPointF(2, 2);
    return map.drawing().pixelColor(int(px.x()), int(px.y()));
}

// Is there a pixel of `colour` within a pixel of the point (x, y) in units?
bool Near(const platform::Picture& map, double x, double y, QColor colour)
{
    const QPointF px = map.toPixels(x, y) - QPointF(2, 2);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (map.drawing().pixelColor(int(px.x()) + dx, int(px.y()) + dy) == colour) return true;
    return false;
}

}  // namespace

TEST_F(FleetGridTest, TorvansShowWhereTheAlliesHaveFifteenShips)
{
    // sector 32 (col 2, row 3): 50 Torvans (B = 232) and 14.4, 14.5 (rounds to 14) or
    // 14.6 human ships
    const struct { float men; bool seen; int blue; } cases[] = {
        {28.8f, false, 189}, {29.0f, false, 190}, {29.2f, true, 190}};
    for (const auto& c : cases) {
        QuietWar();
        FltMen = c.men;
        SekMen[2][3] = 0.5f;
        SekTvn[2][3] = 0.5f;
        Maps m;
        PntFltMap(m.maps());
        const int red = c.seen ? 232 : 0;
        EXPECT_EQ(At(m.men, 2.5, 3.5), QColor(0, 0, c.blue)) << c.men;
        EXPECT_EQ(At(m.apr, 2.5, 3.5), QColor(0, 0, 0)) << c.men;
        EXPECT_EQ(At(m.ald, 2.5, 3.5), QColor(0, 0, c.blue)) << c.men;
        EXPECT_EQ(At(m.tvn, 2.5, 3.5), QColor(red, 0, 0)) << c.men;
        EXPECT_EQ(At(m.all, 2.5, 3.5), QColor(red, 0, c.blue)) << c.men;
    }
}

TEST_F(FleetGridTest, MapsShowEachFleetTheCentreAndTheShipsSector)
{
    NewWorld(1.0f, 5);
    SekX = 7, SekY = 4;   // Earth's sector
    Maps m;
    PntFltMap(m.maps());
    m.screen.grab().save(QDir::temp().filePath("nebrax-shots/fleet_maps.png"));
    // Earth's sector: humans strong, Apa'ars present, no Torvans in sight
    const QColor men = At(m.men, 4.5, 7.2), apr = At(m.apr, 4.5, 7.2);
    EXPECT_GT(men.blue(), 200);
    EXPECT_GT(apr.green(), 0);
    EXPECT_EQ(At(m.ald, 4.5, 7.2), QColor(0, apr.green(), men.blue()));
    EXPECT_EQ(At(m.all, 4.5, 7.2), QColor(0, apr.green(), men.blue()));
    const QColor grey = platform::rgb(0x808080), light = platform::rgb(0xC0C0C0);
    for (auto* map : {&m.men, &m.apr, &m.ald, &m.tvn}) {
        EXPECT_TRUE(Near(*map, 5, 5.4, grey));   // the cross reaches half a cell each way
        EXPECT_TRUE(Near(*map, 4.6, 5, grey));
        EXPECT_TRUE(Near(*map, 4.5 + std::sqrt(0.5), 7.5, light));
    }
    EXPECT_TRUE(Near(m.all, 5, 5.2, grey));      // a quarter of a cell on the large map
    EXPECT_FALSE(Near(m.all, 5, 5.4, grey));
    EXPECT_TRUE(Near(m.all, 4.5, 7.5 - std::sqrt(0.5), light));

    // outside the grid the circle is centred half a cell beyond the top left corner: at most
    // its outermost point touches the corner
    SekX = SekY = -1;
    PntFltMap(m.maps());
    for (auto* map : {&m.men, &m.apr, &m.ald, &m.tvn, &m.all}) {
        const QImage& img = map->drawing();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == light) { EXPECT_LE(x + y, 2) << x << "," << y; }
    }
}
