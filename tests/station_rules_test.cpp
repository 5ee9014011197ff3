// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a stay at a friendly object, without the screen: offers, service effects,
// the repair and the career's end on arrival.
#include <cmath>

#include "state/game_date.h"
#include "state/script.h"
#include "station/repair.h"
#include "station/station_rules.h"
#include "support/fixture.h"
#include "text/text.h"

using namespace script;

namespace {

// Indices into the per-object arrays such as ObjDef, ObjCtl and ObjNam.
constexpr int Alpha = 0, ApaarPlanet = 1, Earth = 9, Latalan = 39, TorvanPlanet = 56, Xroak = 75;

class StationRules : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Each test starts from a new world, so objects changed by one test do not carry over.
        NewWorld();
    }
};

}  // namespace

TEST_F(StationRules, DefenseBandsIncludeTheirLowerBoundOnTheKindsScale)
{
    // Alpha's bands start at 50, 150, 300, 500, 650 and 750, Earth's at 100, 300, 600, 1000, 1300
    // and 1500; each start belongs to the upper band, so 50 at Alpha is band 1 while 49.9 is band
    // 0, and a negative value gives -1.
    const struct { int obj; float def; int band; } cases[] = {
        {Alpha, 0, 0},     {Alpha, 49.9f, 0},  {Alpha, 50, 1},   {Alpha, 149.9f, 1}, {Alpha, 150, 2},
        {Alpha, 300, 3},   {Alpha, 500, 4},    {Alpha, 650, 5},  {Alpha, 749.9f, 5}, {Alpha, 750, 6},
        {Alpha, -0.1f, -1}, {Earth, 99.9f, 0}, {Earth, 100, 1},  {Earth, 300, 2},    {Earth, 600, 3},
        {Earth, 1000, 4},  {Earth, 1300, 5},   {Earth, 1499, 5}, {Earth, 1500, 6},   {Earth, -50, -1},
    };
    for (const auto& c : cases) {
        ObjDef[c.obj] = c.def;
        EXPECT_EQ(DefBnd(c.obj), c.band) << ObjNam[c.obj].toStdString() << " " << c.def;
    }
}

TEST_F(StationRules, OnlyTheHumansOwnObjectsReloadAdjustAndLetTheCommanderQuit)
{
    // A low magazine and an unadjusted generator make reloading and adjusting possible, so only
    // the object decides the outcome below.
    Amm = 10;
    WrmGen = True;
    WrmSts = False;
    ObjCtl[TorvanPlanet] = txt::Humans();   // captured from the Torvans
    ObjCtl[Earth] = txt::Apaars();          // a human planet held by the allies
    // The offers follow the object's own people, not its holder: Earth held by the Apa'ars still
    // offers all three, the captured Torvan planet none, and of the humans' objects only the
    // planet offers to quit, not the station Alpha.
    const struct { int obj; bool wpn, wrm, qut; } cases[] = {
        {Earth, true, true, true},   {Alpha, true, true, false},  {TorvanPlanet, false, false, false},
        {Xroak, false, false, false}, {ApaarPlanet, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OfrWpn(c.obj), c.wpn) << c.obj;
        EXPECT_EQ(OfrWrmAdj(c.obj), c.wrm) << c.obj;
        EXPECT_EQ(OfrQut(c.obj), c.qut) << c.obj;
    }
    // A full magazine ends the reload offer, an adjusted generator the adjustment, and so does
    // having no generator at all.
    Amm = AmmMax;
    WrmSts = True;
    EXPECT_FALSE(OfrWpn(Earth));
    EXPECT_FALSE(OfrWrmAdj(Earth));
    WrmSts = False;
    WrmGen = False;
    EXPECT_FALSE(OfrWrmAdj(Earth));
}

TEST_F(StationRules, RefuelAndRepairAreOfferedByTheShipsNeeds)
{
    // A new career has full tanks and an intact hull, so neither refuelling nor repair is offered.
    EXPECT_FALSE(OfrTnk());
    EXPECT_FALSE(OfrFix());
    Ful = 0.999f;
    Str = 99;
    EXPECT_TRUE(OfrTnk());
    EXPECT_TRUE(OfrFix());
    // When the repairable limit equals the hull, nothing can be repaired though the hull is below
    // full.
    StrRep = 99;   // the rest is irreparable
    EXPECT_FALSE(OfrFix());
    FilTnk();
    EXPECT_EQ(Ful, 1.0f);
}

TEST_F(StationRules, AnAdmiralTakesAlongFromAnyPlanetAbove100UntilItFallsBelow850)
{
    // At rank 8 the limit at a planet is more than 100: exactly 100 is not enough, 100.5 is.
    Rnk = 8;
    ObjDef[Earth] = 100;
    EXPECT_FALSE(OfrDefTak(Earth));
    ObjDef[Earth] = 100.5f;
    EXPECT_TRUE(OfrDefTak(Earth));
    ObjDef[Earth] = 900;
    // Each take moves 50 t: 900 becomes 850 and 50 t are aboard; at 850 a further take is still
    // allowed, at 800 it no longer is.
    TakDef(Earth);
    EXPECT_EQ(ObjDef[Earth], 850);
    EXPECT_EQ(DefLod, 50);
    EXPECT_TRUE(KepDefTak(Earth));
    TakDef(Earth);
    EXPECT_FALSE(KepDefTak(Earth));
    // a lieutenant needs more than 900 at a planet, 500 at a station; the floor is the rank's
    Rnk = 0;
    ObjDef[Earth] = 900;
    ObjDef[Alpha] = 500;
    EXPECT_FALSE(OfrDefTak(Earth));
    EXPECT_FALSE(OfrDefTak(Alpha));
    ObjDef[Alpha] = 501;
    EXPECT_TRUE(OfrDefTak(Alpha));
    // a full hold takes nothing
    DefLod = DefCap;
    EXPECT_FALSE(OfrDefTak(Alpha));
    // With room for only 50 t the take fills the hold, so going on is not offered although Alpha
    // keeps 750, well above the station's floor.
    DefLod = DefCap - 50;
    ObjDef[Alpha] = 800;
    TakDef(Alpha);
    EXPECT_FALSE(KepDefTak(Alpha));
}

TEST_F(StationRules, InstallingTheLast50TonsEndsTheOffer)
{
    // Nothing aboard, nothing to install.
    EXPECT_FALSE(OfrDefIns(Alpha));   // an empty hold
    DefLod = 50;
    ObjDef[Alpha] = 750;
    EXPECT_TRUE(OfrDefIns(Alpha));
    // The last 50 t raise Alpha from 750 to 800 and empty the hold, which ends the offer.
    InsDef(Alpha);
    EXPECT_EQ(DefLod, 0);
    EXPECT_EQ(ObjDef[Alpha], 800);
    EXPECT_FALSE(OfrDefIns(Alpha));
    DefLod = 500;
    // The ceiling depends on the object: Alpha at 750.5 takes no more though 500 t are aboard,
    // while Earth at 1550 takes one step and then no more.
    ObjDef[Alpha] = 750.5f;
    ObjDef[Earth] = 1550;
    EXPECT_FALSE(OfrDefIns(Alpha));
    EXPECT_TRUE(OfrDefIns(Earth));
    InsDef(Earth);
    EXPECT_FALSE(OfrDefIns(Earth));
}

TEST_F(StationRules, ACareerEndsOnArrivalAtAHumanPlanetByCourageOrAge)
{
    const int32_t june30 = 221519, july1 = 221520;
    ObjCtl[Earth] = txt::Apaars();   // the holder does not matter, the people do
    // Courage at -20 or below ends the career with code 8 whatever the date; from july1 a human
    // planet ends it with 13 when courage is above 0, rank is 7, merit is at least 3600 and 366
    // days passed without promotion, otherwise with 14; before july1 only cowardice ends it.
    const struct { int obj; float rep; int16_t rnk, mrt, days; int32_t dat; int16_t code; } cases[] = {
        {Earth, -20, 0, 0, 0, StartDate, 8},
        {Earth, -19.9f, 0, 0, 0, StartDate, 0},
        {Earth, -20, 7, 3600, 400, july1, 8},
        {Earth, 3, 0, 0, 0, june30, 0},
        {Earth, 3, 0, 0, 0, july1, 14},
        {Earth, 0.1f, 7, 3600, 366, july1, 13},
        {Earth, 0, 7, 3600, 366, july1, 14},     // no courage, no Admiral
        {Earth, 1, 7, 3599, 366, july1, 14},
        {Earth, 1, 7, 3600, 365, july1, 14},
        {Earth, 1, 6, 3600, 366, july1, 14},
        {Earth, 1, 7, 3600, 366, june30, 0},
        {Alpha, -30, 7, 3600, 366, july1, 0},     // a station of the humans
        {ApaarPlanet, -30, 0, 0, 0, july1, 0},
    };
    for (const auto& c : cases) {
        Rep = c.rep;
        Rnk = c.rnk;
        MrtPts = c.mrt;
        DayNoPrm = c.days;
        GamDat = c.dat;
        EXPECT_EQ(CarEnd(c.obj), c.code) << c.obj << " rep " << c.rep << " rank " << c.rnk << " day " << c.dat;
    }
}

TEST_F(StationRules, RepairsByWhoOwnsTheObject)
{
    ObjCtl[TorvanPlanet] = txt::Humans();
    ObjCtl[Xroak] = txt::Apaars();
    GamDat = StartDate;
    // The start date converted to years, from which the Torvans' repair share is drawn.
    const double y = StartDate / 365.2422;
    const double torvan = 0.6 * (y - 571) / (y - 570);   // about 0.27 at the start
    const struct {
        int obj; float str, strRep; double r; bool able; int percent; float after; int days;
    } cases[] = {
        {Alpha, 60, 90, 0.99, true, 90, 90, 10},          // 9 days for 30 points, plus one
        {Earth, 0.5f, 100, 0, true, 100, 100, 31},        // the whole hull: 31 days
        {Latalan, 95, 100, 0.25, false, 0, 95, 0},        // t = 0.85 is not above 95 %
        {Latalan, 85, 100, 0.25, false, 0, 85, 0},        // nor equal
        {Latalan, 50, 100, 0.5, true, 90, 90, 13},        // t = 0.9 below what can be restored
        {Latalan, 50, 85, 0.5, true, 85, 85, 11},         // t above it: all that can be restored (10.5 days round to 10)
        {TorvanPlanet, 10, 100, 0.5, true, int(std::lround(100 * (0.1 + torvan))),
         float(100 * float(0.1 + torvan)), 9},
        {Xroak, 10, 100, 0.5, true, int(std::lround(100 * (0.1 + torvan / 1.5))),
         float(100 * float(0.1 + torvan / 1.5)), 6},
    };
    // StrMax is set for every case so each one starts from the same hull size.
    for (const auto& c : cases) {
        Str = c.str;
        StrRep = c.strRep;
        StrMax = 100;
        // Only the Apa'ar and Torvan repairers use the random draw r; the humans' repair is fixed.
        EXPECT_EQ(FixRnd(c.obj), c.obj == Latalan || c.obj == TorvanPlanet || c.obj == Xroak);
        // r is passed in place of a random number, so each outcome in the table is exact.
        const Repair rep = FixShp(c.obj, c.r);
        EXPECT_EQ(rep.able, c.able) << c.obj;
        if (c.able) { EXPECT_EQ(rep.percent, c.percent) << c.obj; }
        EXPECT_FLOAT_EQ(Str, c.after) << c.obj;
        // The days come from the points actually gained, so a refused repair gains nothing and
        // takes no days.
        EXPECT_EQ(FixDay(rep.gain), c.days) << c.obj;
    }
    // Xroak, although held by the Apa'ars here, is repaired by the Torvans, while Latalan's repair
    // is the Apa'ars'.
    EXPECT_EQ(FixShp(TorvanPlanet, 0).by, Repairer::Torvans);
    EXPECT_EQ(FixShp(Xroak, 0).by, Repairer::Torvans);
    EXPECT_EQ(FixShp(Latalan, 0).by, Repairer::Apaars);
}

TEST_F(StationRules, RepairPercentAndDaysRoundHalvesToEven)
{
    // 125 of 200 is 62.5 %, which rounds to the even 62.
    StrMax = 200;
    StrRep = 125;   // 62.5 %
    Str = 100;
    const Repair rep = FixShp(Alpha, 0);
    EXPECT_EQ(rep.percent, 62);
    EXPECT_EQ(FixDay(rep.gain), 5);   // 30 × 25 / 200 = 3.75 rounds to 4, plus one
    StrMax = 100;
    EXPECT_EQ(FixDay(2.5f), 2);       // 0.75 rounds to 1, plus one
    EXPECT_EQ(FixDay(5), 3);          // 1.5 rounds to 2
    EXPECT_EQ(FixDay(15), 5);         // 4.5 rounds to 4
    // Nothing gained takes no days at all, not even the added one.
    EXPECT_EQ(FixDay(0), 0);
}
