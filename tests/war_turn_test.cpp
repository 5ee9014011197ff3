// SPDX-License-Identifier: GPL-3.0-or-later
// The daily war turn: calendar, courage, fleet growth, defenses, clashes and the end of the war.
#include <QTimer>
#include <cmath>

#include "career/frmWrn.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "state/game_date.h"
#include "state/markers.h"
#include "state/random.h"
#include "state/script.h"
#include "support/fixture.h"
#include "support/markers.h"
#include "support/war_setup.h"
#include "war/day_turn.h"
#include "war/sector_strength.h"
#include "support/keys.h"

using namespace script;

namespace {

class WarTurnTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        NewWorld();
        markers_ = std::make_unique<MarkerBoard>();
    }
    void TearDown() override
    {
        markers_.reset();
        platform::Forms::unloadAll();
        GameTest::TearDown();
    }
    std::unique_ptr<MarkerBoard> markers_;
};

// Sector (col, row) as the two draws of a clash pick it.
std::vector<double> Draws(int col, int row) { return {row / 9.0, col / 9.0}; }

std::vector<double> Join(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace

TEST_F(WarTurnTest, CourageDecaysByAYearOfServiceAndFasterWithoutFights)
{
    // one day's loss: n^2 / (5,000,000 (Rnk/8 + 1)) + 1/365.2422, n the days without a fight
    const struct { int16_t dayNoFgt, rnk; double loss; } cases[] = {
        {0, 0, 1 / 5e6 + 0.002737909}, {999, 0, 0.2 + 0.002737909}, {999, 8, 0.1 + 0.002737909}};
    for (const auto& c : cases) {
        Rep = 3;
        DayNoFgt = c.dayNoFgt;
        Rnk = c.rnk;
        DayTrn();
        EXPECT_NEAR(3 - Rep, c.loss, 2e-6) << c.dayNoFgt << " " << c.rnk;
        EXPECT_EQ(DayNoFgt, c.dayNoFgt + 1);
    }
    EXPECT_EQ(GamDat, 208863);
    EXPECT_EQ(DayNoPrm, 3);
}

TEST_F(WarTurnTest, LeavingTheTheatreOfWarCostsAPointADay)
{
    // the theatre is the disc of 50000 ly round (27000, 0); its rim is still inside
    const struct { float x, y; bool penalised; } cases[] = {
        {77000, 0, false}, {27000, -50000, false}, {77001, 0, true}, {-23001, 0, true}, {0, 0, false}};
    for (const auto& c : cases) {
        CrdPosX = c.x;
        CrdPosY = c.y;
        DayNoFgt = 0;
        Rep = 3;
        DayTrn();
        EXPECT_NEAR(3 - Rep, (c.penalised ? 1 : 0) + 0.0027381, 1e-5) << c.x << "," << c.y;
    }
}

// The rating that the coming day's decay takes exactly to `target` (with DayNoFgt 0, Rnk 0).
static float RepBefore(float target)
{
    const double loss = 1 / 5e6 + 1 / 365.2422;
    float rep = float(target + loss);
    while (float(double(rep) - loss) > target) rep = std::nextafter(rep, -100.0f);
    while (float(double(rep) - loss) < target) rep = std::nextafter(rep, 100.0f);
    return rep;
}

TEST_F(WarTurnTest, MutinyAtMinus25AndHandOverOnTheFirstOfJuly2516)
{
    const struct { float repAfter; int32_t dateBefore; int16_t code; } cases[] = {
        {-25.0f, 208860, 2}, {-24.99f, 208860, 0}, {-30.0f, 208860, 2},
        {0, 225172, 15}, {0, 225171, 0}, {-25.0f, 225172, 2},   // the first code counts
    };
    for (const auto& c : cases) {
        NewWorld();
        GamDat = c.dateBefore;
        Rep = RepBefore(c.repAfter);
        DayTrn();
        EXPECT_EQ(GamOvrCod, c.code) << c.repAfter << " " << c.dateBefore;
        EXPECT_EQ(GamDat, c.dateBefore + 1);
    }
}

TEST_F(WarTurnTest, TheRestOfTheDayRunsAfterTheGameHasEnded)
{
    GamDat = 225172;
    const float fleet = FltMen;
    DayTrn();
    EXPECT_EQ(GamOvrCod, 15);
    EXPECT_GT(FltMen, fleet);   // the fleets still grew
}

TEST_F(WarTurnTest, FleetsGrowByTheSquareOfTheirResources)
{
    FltMen = 0, FltApr = 1, FltTvn = 1000;
    ObjMen = 100, ObjApr = 10, ObjTvn = 50;
    GrwFlt();
    EXPECT_FLOAT_EQ(FltMen, 0.01f);
    EXPECT_FLOAT_EQ(FltApr, 1.0001f);
    EXPECT_FLOAT_EQ(FltTvn, 1000.0025f);
}

TEST_F(WarTurnTest, DefensesMoveTowardsTheirTargetWithResourcesAndShips)
{
    QuietWar();
    ObjMen = 30, ObjApr = 20, ObjTvn = 50;
    // sector 74 (Earth, planet, and Alpha, station): 30 human and 10 Apa'ar ships
    SekMen[4][7] = 0.3f;
    SekApr[4][7] = 0.1f;
    ObjDef[9] = 1000;    // below the planet's 1600
    ObjDef[0] = 1000;    // above the station's 800: sinks
    ObjDef[5] = 700;     // December, sector 65: no allied ships there, stays
    const Sek s = ObjSek(17);   // a Torvan station with 50 Torvan ships in its sector
    SekTvn[s.col][s.row] = 0.5f;
    ObjDef[17] = 400;
    DayObj();
    // (D² − d²) × resources² × ships / 5e11
    EXPECT_FLOAT_EQ(ObjDef[9], 1000 + 1560000.0 * 2500 * 40 / 5e11);
    EXPECT_FLOAT_EQ(ObjDef[0], 1000 - 360000.0 * 2500 * 40 / 5e11);
    EXPECT_FLOAT_EQ(ObjDef[5], 700);
    EXPECT_FLOAT_EQ(ObjDef[17], 400 + 480000.0 * 2500 * 50 / 5e11);
}

TEST_F(WarTurnTest, ClashesHitWithTheirOddsBothWaysOfTheDifficulty)
{
    // sector 55 (col 5, row 5): 30 human, 20 Apa'ar and 40 Torvan ships; the odds of the
    // three clashes (allies, then the Torvans on the Apa'ars, then on the humans) worked
    // out beforehand, each after the losses of the clashes before it
    const struct { float dff; double r1, r2, r3; bool hit; } cases[] = {
        {1.0f, 0.1048, 0.1029, 0.0952, true},  {1.0f, 0.1049, 0.1038, 0.0961, false},
        {1.5f, 0.0699, 0.1543, 0.1428, true},  {1.5f, 0.0700, 0.1557, 0.1442, false}};
    for (const auto& c : cases) {
        QuietWar();
        Dff = c.dff;
        MrlMen = MrlApr = 99.5f;
        MrlTvn = 100.5f;
        SekMen[5][5] = 0.3f, SekApr[5][5] = 0.2f, SekTvn[5][5] = 0.4f;
        RndFeed(Join({Draws(5, 5), {c.r1}, Draws(5, 5), {c.r2}, Draws(5, 5), {c.r3}}));
        DayFlt();
        const float lost = c.hit ? 1 : 0;
        EXPECT_FLOAT_EQ(FltTvn, 100 - lost) << c.dff;
        EXPECT_FLOAT_EQ(FltApr, 100 - lost) << c.dff;
        EXPECT_FLOAT_EQ(FltMen, 100 - lost) << c.dff;
        EXPECT_FLOAT_EQ(SekTvn[5][5], 0.4f - lost * 0.001f);
        EXPECT_FLOAT_EQ(SekApr[5][5], 0.2f - lost * 0.001f);
        EXPECT_FLOAT_EQ(SekMen[5][5], 0.3f - lost * 0.001f);
        // each side's losses and wins move the morale by a hundredth
        EXPECT_NEAR(MrlTvn, 100.5 + lost * (-0.01 + 0.02), 1e-5);
        EXPECT_NEAR(MrlMen, 99.5 + lost * (0.01 - 0.01), 1e-5);
        EXPECT_NEAR(MrlApr, 99.5 + lost * (0.01 - 0.01), 1e-5);
    }
}

TEST_F(WarTurnTest, AClashWhereASideHasLessThanOneShipDrawsNoThirdNumber)
{
    const struct { float men, apr, tvn; } cases[] = {{0.005f, 0.004f, 0.4f}, {0.3f, 0.2f, 0.009f}};
    for (const auto& c : cases) {
        QuietWar();
        SekMen[3][6] = c.men, SekApr[3][6] = c.apr, SekTvn[3][6] = c.tvn;
        RndFeed(Join({Draws(3, 6), Draws(3, 6), Draws(3, 6), {0.4242}}));
        DayFlt();
        EXPECT_DOUBLE_EQ(Rnd(), 0.4242);
        EXPECT_FLOAT_EQ(FltMen + FltApr + FltTvn, 300);
    }
}

TEST_F(WarTurnTest, ClashSectorsComeFromRoundedDrawsAndCellsKeepTheirFloor)
{
    // Round(Rnd × 9) halves to even: 0.5/9 → 0, 8.5/9 → 8; the first draw is the row
    const struct { double r1, r2; int col, row; float cell, after; } cases[] = {
        {0.5 / 9, 8.5 / 9, 8, 0, 0.4f, 0.399f}, {8.5 / 9, 0.999, 9, 8, 0.4f, 0.399f},
        {2 / 9.0, 7 / 9.0, 7, 2, 0.0011f, 0.0001f},   // at the floor: still lowered
        {2 / 9.0, 7 / 9.0, 7, 2, 0.00109f, 0.00109f}, // below it: kept
    };
    for (const auto& c : cases) {
        QuietWar();
        FltMen = 100000;   // plenty of allied ships in every sector
        for (int col = 0; col < 10; ++col)
            for (int row = 0; row < 10; ++row) SekMen[col][row] = 0.01f, SekTvn[col][row] = 0.1f;
        SekTvn[c.col][c.row] = c.cell;
        FltTvn = 100 / c.cell;   // 100 Torvans in the clash's sector
        RndFeed(Join({{c.r1, c.r2, 0.0}, Draws(0, 0), {0.99}, Draws(0, 0), {0.99}}));
        DayFlt();
        EXPECT_FLOAT_EQ(SekTvn[c.col][c.row], c.after) << c.col << c.row;
        EXPECT_FLOAT_EQ(FltTvn, 100 / c.cell - 1);
    }
}

TEST_F(WarTurnTest, TheWarEndsInTheOrderOfTheChecks)
{
    // start of the war: no side gives up; each case tips one check (or two)
    struct Case { const char* what; void (*set)(); int16_t code; };
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"Torvan morale", [] { MrlTvn = 96.99f; }, 18},
        {"Torvan fleet a third", [] { FltTvn = 331; }, 9},
        {"Torvan fleet above a third", [] { FltTvn = 332; }, 0},
        {"Torvan resources", [] { ObjTvn = 24; }, 10},
        {"Torvan resources 25", [] { ObjTvn = 25; }, 0},
        {"allied morale", [] { MrlMen = MrlApr = 96.99f; }, 19},
        {"allied fleet", [] { FltTvn = 3100; }, 11},
        {"allied resources", [] { ObjMen = 12, ObjApr = 13; }, 12},
        {"allied resources 26", [] { ObjMen = 13, ObjApr = 13; }, 0},
        {"both panic: victory first", [] { MrlTvn = 96; MrlMen = MrlApr = 96; }, 18},
        {"weak on both sides: victory first", [] { FltTvn = 331; ObjMen = 12, ObjApr = 13; }, 9},
    };
    for (const auto& c : cases) {
        NewWorld();
        c.set();
        ChkWarEnd();
        EXPECT_EQ(GamOvrCod, c.code) << c.what;
    }
}

TEST_F(WarTurnTest, ConquestsOfTheDayAreSeenByItsEndOfWarChecks)
{
    // the Torvans hold 24 of their 50 points after a day's conquests: the day ends in victory
    ObjTvn = 26;
    ObjDef[56] = -100;   // their home world falls this day
    ShwMrk(56);
    DayNoFgt = 0;
    DayTrn();
    EXPECT_EQ(ObjTvn, 21);
    EXPECT_EQ(GamOvrCod, 10);
}

namespace {

// Watches for the warning window during the next DayTrn, reads it and closes it by a key.
struct WarningWatch {
    QTimer probe;
    bool shown = false;
    QString speech, date;
    WarningWatch()
    {
        probe.setSingleShot(true);
        QObject::connect(&probe, &QTimer::timeout, [this] {
            if (auto* w = dynamic_cast<frmWrn*>(platform::Forms::active())) {
                shown = true;
                speech = w->lblWrn.Caption();
                date = w->lblDat.Caption();
            }
            sendKeyToActive(platform::vk::Space);
        });
        probe.start(0);
    }
};

}  // namespace

TEST_F(WarTurnTest, WarningOnThe365thAndThe548thDayWithoutAFight)
{
    const struct { int16_t before; bool shown; bool year; } cases[] = {
        {363, false, false}, {364, true, true}, {365, false, false}, {546, false, false},
        {547, true, false}, {548, false, false}, {1000, false, false}};
    for (const auto& c : cases) {
        NewWorld();
        DayNoFgt = c.before;
        WarningWatch watch;
        DayTrn();
        EXPECT_EQ(watch.shown, c.shown) << c.before;
        EXPECT_FALSE(platform::Forms::loaded<frmWrn>()) << c.before;
        EXPECT_EQ(GamDat, 208861);   // the turn went on after the window closed
        if (c.shown) {
            EXPECT_EQ(watch.date, LngDat(208861));
            EXPECT_TRUE(watch.speech.contains(c.year ? "twelve months" : "six months ago")) << c.before;
        }
    }
}
