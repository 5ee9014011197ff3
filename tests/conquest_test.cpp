// SPDX-License-Identifier: GPL-3.0-or-later
// Discovery of enemy objects, the daily attacks, conquest and the rebalance that follows.
#include <type_traits>
#include <cmath>

#include "platform/Colors.h"
#include "platform/Shape.h"
#include "state/markers.h"
#include "state/random.h"
#include "state/script.h"
#include "state/supply.h"
#include "support/fixture.h"
#include "support/markers.h"
#include "support/war_setup.h"
#include "text/text.h"
#include "war/conquest.h"
#include "war/sector_strength.h"

using namespace script;

namespace {

class ConquestTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        NewWorld();
        markers_ = std::make_unique<MarkerBoard>();
        QuietWar();
    }
    void TearDown() override
    {
        markers_.reset();
        GameTest::TearDown();
    }
    std::unique_ptr<MarkerBoard> markers_;
};

Sek SekOf(int i) { return ObjSek(i); }

// A sector is passed by name: two plain numbers in either order do not compile.
static_assert(!std::is_invocable_v<decltype(&CnqObj), int16_t, int16_t, int16_t>);
static_assert(!std::is_invocable_v<decltype(&RclBal), QString, int, int, QString, QString>);
static_assert(!std::is_invocable_v<decltype(&AldStr), int, int>);

uint32_t Fill(int i) { return ObjShp[i]->FillColor().rgb() & 0xFFFFFF; }

}  // namespace

TEST_F(ConquestTest, AlliedShipsDiscoverHiddenObjectsInTheirSector)
{
    // 1000 allied ships in the target's sector: a chance of 1000 / 10000
    const int target = 30, empty = 17;
    const Sek s = SekOf(target);
    ASSERT_FALSE(SekOf(empty).col == s.col && SekOf(empty).row == s.row);
    const struct { double draw; bool found; } cases[] = {{0.0999, true}, {0.1, false}};
    for (const auto& c : cases) {
        QuietWar();
        FltMen = 2000;
        SekMen[s.col][s.row] = 0.5f;
        ObjShp[target]->setVisible(false);
        std::vector<double> draws;
        for (int i : RndObj) draws.push_back(i == target ? c.draw : i == empty ? 0.0 : 0.999);
        RndFeed(draws);
        DscObj();
        EXPECT_EQ(MrkVis(target), c.found) << c.draw;
        EXPECT_FALSE(MrkVis(empty));   // no allies there: never found
    }
    // a known object is not drawn for again
    RndFeed({0.5});
    ShwMrk(empty);
    for (int i : RndObj) ShwMrk(i);
    DscObj();
    EXPECT_DOUBLE_EQ(Rnd(), 0.5);
}

TEST_F(ConquestTest, AHiddenObjectIsNeverAttackedByTheAllies)
{
    const int i = 30;
    const Sek s = SekOf(i);
    FltMen = 1e6;   // overwhelming: every attack hits
    SekMen[s.col][s.row] = 0.5f;
    ObjDef[i] = 800;
    Randomize(4);
    AttObj();
    EXPECT_FLOAT_EQ(ObjDef[i], 800);
    ShwMrk(i);
    AttObj();
    EXPECT_LT(ObjDef[i], 800);
    EXPECT_GE(ObjDef[i], 800 - 100 * (99.5 / 100.5));   // at most Rnd × 100 × allied / Torvan morale
}

TEST_F(ConquestTest, TorvanAttacksWearDownAlliedObjectsHarderWithDifficulty)
{
    // the first draw decides the attack, the second is the damage
    const Sek s = SekOf(9);
    SekTvn[s.col][s.row] = 0.5f;
    FltTvn = 1000;   // 500 Torvans: a planet is attacked with odds 1/2, a station 1/4
    const struct { float dff; double damage; } cases[] = {{1.0f, 50 * 100.5 / 99.5}, {1.5f, 75 * 100.5 / 99.5}};
    for (const auto& c : cases) {
        Dff = c.dff;
        ObjDef[9] = 1000;
        std::vector<double> draws(9, 0.99);   // objects 0..8 are spared
        draws.push_back(0.0);                 // Earth is attacked
        draws.push_back(0.5);                 // with half the full damage
        for (int k = 0; k < 200; ++k) draws.push_back(0.99);
        RndFeed(draws);
        float before[ObjCnt];
        std::copy(ObjDef, ObjDef + ObjCnt, before);
        AttObj();
        EXPECT_NEAR(ObjDef[9], 1000 - c.damage, 1e-3) << c.dff;
        EXPECT_EQ(ObjCtl[9], txt::Humans());
    }
}

TEST_F(ConquestTest, ADefenseIsLiftedTo50AndFallsAtZero)
{
    // no ships anywhere: nothing attacks, only the lift and the fall act
    const struct { float def; bool falls; float after; } cases[] = {
        {30, false, 50}, {49.99f, false, 50}, {50, false, 50}, {0.01f, false, 50},
        {0, true, 50 + 55}, {-5, true, 50 + 55}};
    for (const auto& c : cases) {
        NewWorld();
        markers_ = std::make_unique<MarkerBoard>();
        QuietWar();
        ObjDef[9] = c.def;
        AttObj();
        EXPECT_EQ(ObjCtl[9], c.falls ? txt::Torvans() : txt::Humans()) << c.def;
        EXPECT_FLOAT_EQ(ObjDef[9], c.after) << c.def;   // 50, then + the Torvans' 55 points
    }
}

TEST_F(ConquestTest, TheTorvansTakeAnAlliedObject)
{
    const struct { int i; const char* side; int16_t men, apr, tvn; float def; uint32_t colour; } cases[] = {
        {9, "Humans", 32, 13, 55, 50 + 55, 0xFF0000},     // Earth: 5 points
        {0, "Humans", 37, 13, 50, 50 + 50, 0xAA0000},     // Alpha, a station without resources
        {1, "Apa’ars", 37, 8, 55, 50 + 55, 0xFF0000},     // Apa'ar, their home
    };
    for (const auto& c : cases) {
        NewWorld();
        markers_ = std::make_unique<MarkerBoard>();
        ObjDef[c.i] = 50;
        const Sek s = SekOf(c.i);
        CnqObj(int16_t(c.i), s);
        EXPECT_EQ(ObjCtl[c.i], txt::Torvans()) << c.i;
        EXPECT_EQ(ObjOwn[c.i], QString::fromUtf8(c.side)) << c.i;
        EXPECT_EQ(ObjMen, c.men) << c.i;
        EXPECT_EQ(ObjApr, c.apr) << c.i;
        EXPECT_EQ(ObjTvn, c.tvn) << c.i;
        EXPECT_EQ(ObjMen + ObjApr + ObjTvn, 100);
        EXPECT_FLOAT_EQ(ObjDef[c.i], c.def) << c.i;
        EXPECT_EQ(Fill(c.i), c.colour) << c.i;
        EXPECT_TRUE(MrkVis(c.i));
    }
}

TEST_F(ConquestTest, TheAlliesTakeBackTheirOwnAndSplitTheRestByTheirShips)
{
    // in the object's sector 70 human and 30 Apa'ar ships: the humans take a Torvan or a
    // Xroak object when the draw is below 0.7; an object of the allies' own people goes home
    // the new defense counts the allies' resources after the transfer: 50 + (ObjMen + ObjApr)² / 10
    const struct { int i; double draw; const char* side; uint32_t colour; bool drawn; float def; } cases[] = {
        {75, 0.69, "Humans", 0x0000FF, true, 352.5f}, {75, 0.71, "Apa’ars", 0x00FF00, true, 352.5f},
        {17, 0.69, "Humans", 0x0000AA, true, 300}, {17, 0.70, "Apa’ars", 0x00AA00, true, 300},
        {9, 0.99, "Humans", 0x0000FF, false, 300}, {1, 0.0, "Apa’ars", 0x00FF00, false, 300}};
    for (const auto& c : cases) {
        NewWorld();
        markers_ = std::make_unique<MarkerBoard>();
        QuietWar();
        if (ObjCtl[c.i] != txt::Torvans()) {   // the Torvans hold it first
            const QString old = ObjCtl[c.i];
            ObjCtl[c.i] = txt::Torvans();
            (old == txt::Humans() ? ObjMen : ObjApr) -= int16_t(ObjRes[c.i]);
            ObjTvn += int16_t(ObjRes[c.i]);
        }
        const Sek s = SekOf(c.i);
        SekMen[s.col][s.row] = 0.7f;
        SekApr[s.col][s.row] = 0.3f;
        const int16_t tvn = ObjTvn;
        ObjDef[c.i] = 50;
        RndFeed({c.draw, 0.123});
        CnqObj(int16_t(c.i), s);
        EXPECT_EQ(ObjCtl[c.i], QString::fromUtf8(c.side)) << c.i << " " << c.draw;
        EXPECT_EQ(Fill(c.i), c.colour) << c.i;
        EXPECT_EQ(ObjTvn, tvn - ObjRes[c.i]);
        EXPECT_EQ(ObjMen + ObjApr + ObjTvn, 100);
        EXPECT_FLOAT_EQ(ObjDef[c.i], c.def) << c.i;
        EXPECT_DOUBLE_EQ(Rnd(), c.drawn ? 0.123 : c.draw) << c.i;
    }
    EXPECT_EQ(ObjOwn[75], txt::Xroaks());
}

TEST_F(ConquestTest, RebalanceShiftsWeightSteeplyFromTheLoserAndGentlyToTheWinner)
{
    NewWorld();   // the real layout supplies the cells round Earth
    ObjCtl[9] = txt::Torvans();
    for (auto [c, r] : {std::pair{4, 7}, {4, 6}, {5, 6}}) SekMen[c][r] = SekApr[c][r] = SekTvn[c][r] = 0.5f;
    SekApr[3][7] = 0.005f;   // smaller than the loss of 0.0062 that falls on it
    RclBal(txt::Planet(), Sek{.row = 7, .col = 4}, txt::Torvans(), txt::Humans());
    // d = 0: −0.1, −0.05, +0.1; d = 1: −0.0125, −R(0.00625) = −0.0062 (half to even), +0.025;
    // d = √2: −0.0053, −0.0026, +0.0141
    const struct { int col, row; float men, apr, tvn; } cells[] = {
        {4, 7, 0.4f, 0.45f, 0.6f}, {4, 6, 0.4875f, 0.4938f, 0.525f}, {5, 6, 0.4947f, 0.4974f, 0.5141f}};
    for (const auto& c : cells) {
        EXPECT_FLOAT_EQ(SekMen[c.col][c.row], c.men) << c.col << c.row;
        EXPECT_FLOAT_EQ(SekApr[c.col][c.row], c.apr) << c.col << c.row;
        EXPECT_FLOAT_EQ(SekTvn[c.col][c.row], c.tvn) << c.col << c.row;
    }
    EXPECT_EQ(SekApr[3][7], 0);   // not negative
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) ASSERT_GE(SekMen[c][r], 0);
    EXPECT_FLOAT_EQ(FltMen0, GrdSum(SekMen));
    EXPECT_FLOAT_EQ(FltTvn0, GrdSum(SekTvn));
    // a planet: the loser's morale × 0.998 (its ally × 0.999), the winner's × 1.002
    EXPECT_FLOAT_EQ(MrlMen, 99.5f * 0.998f);
    EXPECT_FLOAT_EQ(MrlApr, 99.5f * 0.999f);
    EXPECT_FLOAT_EQ(MrlTvn, 100.5f * 1.002f);
}

TEST_F(ConquestTest, RebalanceOfANewAlliedHolder)
{
    NewWorld();
    // the humans gain Apa'ar weight only where the Apa'ars already are; the Apa'ars give the
    // humans weight everywhere
    // a station (m = 0.05) in sector 74; sector 64 is one away: R(0.05 / 2 × 0.25) = 0.0062
    const struct { const char* side; float men47, apr47, apr46; } cases[] = {
        {"Humans", 0.05f, 0, 0.5062f}, {"Apa’ars", 0.025f, 0.05f, 0.5125f}};
    for (const auto& c : cases) {
        QuietWar();
        SekApr[4][6] = 0.5f;
        MrlMen = MrlApr = 99.5f, MrlTvn = 100.5f;
        RclBal(txt::SpaceStation(), Sek{.row = 7, .col = 4}, QString::fromUtf8(c.side), txt::Torvans());
        EXPECT_FLOAT_EQ(SekMen[4][7], c.men47) << c.side;
        EXPECT_FLOAT_EQ(SekApr[4][7], c.apr47) << c.side;
        EXPECT_FLOAT_EQ(SekApr[4][6], c.apr46) << c.side;
        // a station: k = 0.001
        EXPECT_FLOAT_EQ(MrlTvn, 100.5f * 0.999f);
        EXPECT_FLOAT_EQ(c.side[0] == 'H' ? MrlMen : MrlApr, 99.5f * 1.001f);
        EXPECT_FLOAT_EQ(c.side[0] == 'H' ? MrlApr : MrlMen, 99.5f * 1.0005f);
    }
}

TEST_F(ConquestTest, RebalanceClearsCellsOutOfReachAndNeverLeavesAZeroTotal)
{
    NewWorld();
    Sek far{.row = -1, .col = -1};   // a sector far from every allied object
    for (int c = 2; c < 8 && far.col < 0; ++c)
        for (int r = 0; r < 4 && far.col < 0; ++r)
            if (!SupAld(c, r)) far = Sek{.row = r, .col = c};
    ASSERT_GE(far.col, 0);
    QuietWar();
    SekMen[far.col][far.row] = 0.5f;
    SekMen[4][7] = 0.5f;     // at Earth
    RclBal(txt::SpaceStation(), Sek{.row = 0, .col = 0}, txt::Torvans(), txt::Apaars());
    EXPECT_EQ(SekMen[far.col][far.row], 0);   // cleared outright, not thinned
    EXPECT_FLOAT_EQ(SekMen[4][7], 0.5f);
    EXPECT_FLOAT_EQ(FltMen0, 0.5f);
    EXPECT_FLOAT_EQ(FltApr0, 0.0001f);   // an empty grid counts 0.0001
}
