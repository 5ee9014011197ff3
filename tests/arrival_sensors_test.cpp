// SPDX-License-Identifier: GPL-3.0-or-later
// Arriving at objects and the sensors' contacts.
#include "career/frmGamOvr.h"
#include "career/log.h"
#include "combat/frmEnmOpt.h"
#include "combat/frmShpFnd.h"
#include "flight/frmGam.h"
#include "flight/sensors.h"
#include "platform/AppFolder.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/markers.h"
#include "state/random.h"
#include "support/fixture.h"
#include "support/station.h"
#include "text/text.h"
#include "support/keys.h"

using namespace platform;
using namespace script;

namespace {

// Object indices. The tests need Earth to be a human planet, Alpha a human station and Xroak a
// Torvan-held object at the start of a career.
constexpr int Earth = 9, Alpha = 0, Xroak = 75;

// Each test starts from a fresh career on top of GameTest's setup.
class Arrival : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        support::StartCareer();
    }
};

class Sensors : public Arrival {
protected:
    void SetUp() override
    {
        Arrival::SetUp();
        // the ship in space in sector 74, flying to Alpha, with a certain contact
        CrdPosX = 1000;
        CrdPosY = 1000;
        SetShpSek();
        CrdSetX = ObjX[Alpha];
        CrdSetY = ObjY[Alpha];
        ObjCur = Alpha;
        Dst = 3000;
        SekTvn[SekY][SekX] = FltTvn0;   // every Torvan ship of the galaxy in this sector
        // The tests below rely on these three objects starting hidden.
        for (int i : {Torvan1, Torvan2, Torvan3}) ASSERT_FALSE(MrkVis(i));
        // the alert of a contact is answered at once: the ship flies on
        QObject::connect(&flyOn_, &QTimer::timeout, [this] {
            if (!Forms::loaded<frmShpFnd>() || Forms::active() != &Forms::get<frmShpFnd>()) return;
            ++alerts_;
            sendKeyToActive(vk::N);
        });
        flyOn_.start(0);
    }
    QTimer flyOn_;
    int alerts_ = 0;
    // Torvan objects, hidden at the start, to be put near the ship
    static constexpr int Torvan1 = 17, Torvan2 = 18, Torvan3 = 19;
    // The offset is taken from the ship's current position, so a test must set CrdPosX/Y before
    // calling this.
    void Place(int i, double dx, double dy)
    {
        ObjX[i] = float(CrdPosX + dx);
        ObjY[i] = float(CrdPosY + dy);
    }
};

}  // namespace

TEST_F(Arrival, AnObjectHeldByTheTorvansIsNoStation)
{
    ASSERT_EQ(ObjCtl[Xroak], txt::Torvans());
    bool options = false;
    // The zero-delay shot fires once the visit's form is up. It records whether the enemy options
    // are showing and then leaves with Esc.
    QTimer::singleShot(0, [&] {
        options = Forms::active() == &Forms::get<frmEnmOpt>();
        sendKeyToActive(vk::Esc);   // leave it
    });
    const bool shown = support::Visit(Xroak, [](frmFrdOpt&) {});
    EXPECT_FALSE(shown);
    EXPECT_TRUE(options) << "the enemy object options instead";
    EXPECT_FALSE(Forms::loaded<frmFrdOpt>());
    EXPECT_EQ(ArrFlg, False);
    // Arriving at an enemy object loads its defense as both the current and the maximum enemy
    // strength.
    EXPECT_EQ(EnmStrMax, ObjDef[Xroak]);
    EXPECT_EQ(EnmStr, ObjDef[Xroak]);
    EXPECT_EQ(LogTxt().indexOf(txt::StayOn(ObjKnd[Xroak], ObjNam[Xroak])), -1);
}

TEST_F(Arrival, AtAHumanPlanetFromJuly2506TheCareerEndsInsteadOfTheStation)
{
    // Each case gives the object, courage rating, rank, date, expected end code and rank
    // afterwards. The Admiral with rating 5 is promoted (rank 7 to 8, code 13). A rating of -20
    // gives code 8 with the rank unchanged, even on the start date.
    const struct { int obj; float rep; int16_t rnk; int32_t dat; int16_t code; int16_t rnkAfter; } cases[] = {
        {Earth, 3, 2, 221520, 14, 2},
        {Earth, 5, 7, 221600, 13, 8},
        {Earth, -20, 7, 221600, 8, 7},
        {Earth, -20, 0, StartDate, 8, 0},
    };
    for (const auto& c : cases) {
        // The code is reset before each case, so it reflects only this visit.
        GamOvrCod = 0;
        Rep = c.rep;
        Rnk = c.rnk;
        MrtPts = c.rnk == 7 ? 3600 : 0;   // the Admiral's merits; no promotion at a lower rank
        DayNoPrm = 400;
        GamDat = c.dat;
        const bool shown = support::Visit(c.obj, [](frmFrdOpt&) {});
        EXPECT_FALSE(shown) << c.code;
        EXPECT_FALSE(Forms::loaded<frmFrdOpt>());
        EXPECT_EQ(GamOvrCod, c.code);
        EXPECT_EQ(Rnk, c.rnkAfter);
        EXPECT_TRUE(LogTxt().contains("Stay on Planet Earth."));
        ASSERT_TRUE(Forms::loaded<frmGamOvr>());
        EXPECT_EQ(Forms::get<frmGamOvr>().Label2.Caption(), txt::EndReason(c.code));
        // The form is unloaded so that the next case starts without it.
        Forms::unload<frmGamOvr>();
    }
    // a day earlier, or at a station of the humans, the station opens
    GamOvrCod = 0;
    Rep = 3;
    // One day before the first date in the table, the station still opens.
    GamDat = 221519;
    EXPECT_TRUE(support::Visit(Earth, [](frmFrdOpt&) {}));
    GamDat = 221600;
    EXPECT_TRUE(support::Visit(Alpha, [](frmFrdOpt&) {}));
    EXPECT_EQ(GamOvrCod, 0);
}

TEST_F(Arrival, TheStationMusicDoesNotCutTheVictoryMusic)
{
    // Docking keeps the victory music when it is playing, but replaces the space music with the
    // station music.
    MusOn = True;
    PlyMus(QStringLiteral("victory"));
    support::Dock(Alpha, [](frmFrdOpt&) {
        EXPECT_EQ(sound::MusFil(), dataPath(QStringLiteral("victory.mp3")));
    });
    PlyMus(QStringLiteral("space"));
    support::Dock(Alpha, [](frmFrdOpt&) {
        EXPECT_EQ(sound::MusFil(), dataPath(QStringLiteral("station.mp3")));
    });
}

TEST(SensorChance, GrowsWithTheTorvanShipsAndTheCubeOfTheRange)
{
    // ClrStt runs before and after the test, so the global state neither comes in from nor leaks
    // out to other tests.
    ClrStt();
    SekX = 7;
    SekY = 4;
    FltTvn0 = 1000;
    FltTvn = 1000;
    // The grids are indexed [col][row]: this is column 4 (SekY) and row 7 (SekX), which gives 10
    // ships because the fleet equals the grid total.
    SekTvn[4][7] = 10;   // 10 Torvan ships in sector 74
    ScnRng = 400;
    EXPECT_NEAR(CntChn(), 0.0134, 0.00005);
    ScnRng = 800;
    // Doubling the range multiplies the chance by 8 (2 cubed).
    EXPECT_NEAR(CntChn(), 8 * 0.0134, 0.0004);
    ClrStt();
}

TEST(SensorChance, IsNilWhileTheTorvanGridHoldsNoWeight)
{
    ClrStt();
    SekX = 7;
    SekY = 4;
    FltTvn = 1000;
    SekTvn[4][7] = 10;
    ScnRng = 400;
    // SekShp returns 0 whenever the total is not above 0.
    FltTvn0 = 0;   // a grid with no total holds no ships, whatever its cells say
    EXPECT_EQ(CntChn(), 0.0);
    ClrStt();
}

TEST_F(Sensors, NothingHappensOutsideTheGridNorWithoutAmmunition)
{
    Place(Torvan1, 100, 0);
    CrdPosX = 80000;
    SetShpSek();
    // -1 marks the ship as outside the grid.
    ASSERT_EQ(SekX, -1);
    RndFeed({0.0, 0.5});
    ScnSek();
    // Getting back the first fed value shows that ScnSek drew no random number.
    EXPECT_EQ(Rnd(), 0.0) << "no draw outside the grid";
    EXPECT_FALSE(MrkVis(Torvan1));

    CrdPosX = 1000;
    SetShpSek();
    // With no ammunition, no scan is made.
    Amm = 0;
    ScnSek();
    EXPECT_FALSE(MrkVis(Torvan1));
}

TEST_F(Sensors, AContactRevealsEveryHiddenObjectCloserThanTheRangeEachWithItsStop)
{
    // A distance exactly equal to the range does not count: only strictly closer objects are
    // revealed.
    Place(Torvan1, 400, 0);           // exactly at the range: stays hidden
    Place(Torvan2, 0, -399.9);
    Place(Torvan3, 282.8, 282.8);     // 399.94 ly away
    frmGam& g = Forms::get<frmGam>();
    g.tmrFly.setEnabled(true);        // flying
    WrmGen = WrmSts = True;           // with a generator ready to jump
    const QString logBefore = LogTxt();
    // With the chance above 1, even the highest feed value gives a contact.
    RndFeed({0.99});                  // the chance is above 1: a contact whatever the draw
    ASSERT_GT(CntChn(), 1);
    ScnSek();
    EXPECT_EQ(alerts_, 1) << "the enemy ship alert first";
    EXPECT_FALSE(MrkVis(Torvan1));
    EXPECT_TRUE(MrkVis(Torvan2));
    EXPECT_TRUE(MrkVis(Torvan3));
    // The new log text is read from the front of the log.
    const QString added = LogTxt().left(LogTxt().size() - logBefore.size());
    EXPECT_EQ(added.count("Discovered enemy space station."), 2);
    EXPECT_EQ(g.lblMsg.Caption(), "“The sensors have detected an enemy space station.”");
    EXPECT_FALSE(g.tmrFly.Enabled()) << "stopped";
    EXPECT_EQ(g.lblCrdSet.Caption(), "(No course set)");
    EXPECT_EQ(g.lblDst.Caption(), "(No course set)");
    EXPECT_EQ(g.lblFlyTim.Caption(), "(No course set)");
    EXPECT_EQ(g.lblObjSet.Caption(), "");
    EXPECT_EQ(g.lblArr.Caption(), "");
    EXPECT_FALSE(g.shpCrs.Visible());
    // The stop clears the course display but leaves the course variables untouched.
    EXPECT_EQ(CrdSetX, ObjX[Alpha]) << "the course itself is kept";
    EXPECT_EQ(Dst, 3000);
    EXPECT_EQ(ObjCur, Alpha);
    EXPECT_TRUE(g.cmdWrm.Enabled()) << "the generator is ready to jump to the old destination";
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator ready for use");
}

TEST_F(Sensors, APlanetIsReportedAsAPlanet)
{
    // Object 16 is a planet.
    const int Joyet = 16;
    Place(Joyet, 10, 10);
    RndFeed({0.0});
    ScnSek();
    EXPECT_TRUE(MrkVis(Joyet));
    EXPECT_TRUE(LogTxt().contains("Discoverd enemy planet."));
    EXPECT_EQ(Forms::get<frmGam>().lblMsg.Caption(), "“The sensors have detected an enemy planet.”");
}

TEST_F(Sensors, NoContactNoDiscovery)
{
    Place(Torvan1, 10, 0);
    // With no Torvan ships, the chance is 0, so even a draw of 0.0 gives no contact.
    SekTvn[SekY][SekX] = 0;   // no Torvan ship in the sector
    RndFeed({0.0});
    ScnSek();
    EXPECT_FALSE(MrkVis(Torvan1));
    EXPECT_EQ(alerts_, 0);
}

TEST_F(Sensors, EachFlightDayEndsWithAScanUnlessTheGameEndedThatDay)
{
    frmGam& g = Forms::get<frmGam>();
    ScnRng = 4000;   // a contact with even one Torvan ship left in the sector after the day's moves
    // The loop runs one day that ends the game and one ordinary day.
    for (const bool mutiny : {true, false}) {
        CrdPosX = 1000;
        CrdPosY = 1000;
        SetShpSek();
        Place(Torvan2, 0, 0);   // where the ship starts the day
        // Clicking Alpha's pixel sets the course; the map's x is taken from ObjY and its y from
        // ObjX.
        support::ClickPixel(g, support::PixelX(ObjY[Alpha]), support::PixelY(ObjX[Alpha]));
        g.cmdEng_Click();
        ASSERT_TRUE(g.tmrFly.Enabled());
        // DayTrn's decay takes at least 1/365.2422, about 0.00274, off Rep. This brings -24.999 to
        // about -25.0017, at or below -25, which gives end code 2.
        Rep = mutiny ? -24.999f : 3;
        // A single tick runs the day's turn, including the sensor scan tested here.
        g.tmrFly_Timer();
        EXPECT_EQ(LogTxt().contains("Discovered enemy space station."), !mutiny);
        EXPECT_FALSE(g.tmrFly.Enabled()) << "stopped by the end of the game or by the discovery";
        if (mutiny) {
            EXPECT_EQ(GamOvrCod, 2);
            GamOvrCod = 0;
        } else {
            EXPECT_TRUE(MrkVis(Torvan2));
            EXPECT_EQ(g.lblCrdSet.Caption(), "(No course set)");
            EXPECT_GT(Dst, 0) << "the course is kept";
        }
    }
}
