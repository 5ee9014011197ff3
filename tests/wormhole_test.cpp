// SPDX-License-Identifier: GPL-3.0-or-later
// The wormhole generator: the jump, its damage, the stranding after it, and its drawing.
#include <QTest>
#include <cmath>

#include "backup/backup_files.h"
#include "backup/load_game.h"
#include "career/frmGamOvr.h"
#include "combat/frmBat.h"
#include "combat/frmEnmOpt.h"
#include "combat/frmEnt.h"
#include "combat/frmShpFnd.h"
#include "flight/frmGam.h"
#include "flight/wormhole.h"
#include "platform/Backdrop.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "state/galaxy_map.h"
#include "state/markers.h"
#include "state/random.h"
#include "state/sector.h"
#include "station/frmFrdOpt.h"
#include "support/combat.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/keys.h"

using namespace platform;
using namespace script;
using support::Inside;

namespace {

const QColor Red = rgb(0xFF0000), Brown = rgb(0xC06000), Green = rgb(0x00FF00), Cyan = rgb(0x00FFFF);
const QColor DarkGreen = rgb(0x008000), DarkRed = rgb(0x800000);
constexpr int Alpha = 0;   // the humans' space station Alpha

class WormholeTest : public GameTest {
protected:
    // A new career on a ship with an adjusted generator.
    frmGam& Start()
    {
        frmGam& g = support::StartCareer();
        WrmGen = WrmSts = True;
        g.ShwWrmPnl();
        return g;
    }

    // A course to the point (x, y), or to object obj there, as a click on the map sets it.
    static void CourseTo(frmGam& g, float x, float y, int16_t obj = NoObj)
    {
        CrdHovX = x;
        CrdHovY = y;
        ObjHov = obj;
        g.picGalMap_MouseDown(LeftButton, 0, MapX(y), MapY(x));
    }
    static void CourseTo(frmGam& g, int16_t obj) { CourseTo(g, ObjX[obj], ObjY[obj], obj); }

    // The ship placed at (x, y) with its sector.
    static void ShipAt(frmGam& g, float x, float y)
    {
        CrdPosX = x;
        CrdPosY = y;
        SetShpSek();
        g.PlcShp();
    }

    // The jump, with the random numbers of the drag, the damage and the sensor scan.
    static void Jump(frmGam& g, double drag, double damage, double scan = 0.999)
    {
        ASSERT_TRUE(g.cmdWrm.Enabled());
        RndFeed({drag, damage, scan});
        g.cmdWrm_Click();
    }

    // The position and generator state that the backup on disk holds.
    static void Backup(float& x, float& y, int16_t& ready)
    {
        QString log;
        ASSERT_TRUE(LodBak(log));
        x = CrdPosX, y = CrdPosY, ready = WrmSts;
    }
};

template <class F>
F* Active()
{
    return Forms::loaded<F>() && Forms::active() == &Forms::get<F>() ? &Forms::get<F>() : nullptr;
}

}  // namespace

TEST_F(WormholeTest, AJumpMovesTheShipAtOnceAndDrawsTheWormholeUntilItsTimerFires)
{
    frmGam& g = Start();
    Ful = 0.6f;
    Amm = 0;   // no encounter on the way out
    const int32_t day = GamDat;
    CourseTo(g, 15000, -8000);
    EXPECT_TRUE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.cmdWrm.BackColor(), DarkGreen);
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator ready for use");
    EXPECT_EQ(g.lblWrmSts.ForeColor(), Brown);

    Jump(g, 0.5, 0.5);
    EXPECT_EQ(GamDat, day) << "a jump takes no game day";
    EXPECT_EQ(Ful, 0.6f) << "and burns no fuel";
    EXPECT_EQ(CrdPosX, 15000);
    EXPECT_EQ(CrdPosY, -8000);
    EXPECT_EQ(ArrFlg, False);
    EXPECT_EQ(g.lblMsg.Caption(), "“Wormhole has been generated.”");
    EXPECT_EQ(g.lblCrdPos.Caption(), "15000.0 \\ -8000.0");
    EXPECT_EQ(g.lblObjSet.Caption(), "");
    for (Label* l : {&g.lblCrdSet, &g.lblDst, &g.lblFlyTim}) EXPECT_EQ(l->Caption(), "(No course set)");
    EXPECT_EQ(g.lblArr.Caption(), "");
    EXPECT_FALSE(g.shpCrs.Visible());
    EXPECT_EQ(g.lblEngSts.Caption(), "Propulsion not available\r\nNo course set");
    EXPECT_EQ(SekX, 6);
    EXPECT_EQ(SekY, 5);
    EXPECT_EQ(g.lblSekPos.Caption(), "Space sector 65");
    // the generator is spent
    EXPECT_EQ(WrmSts, False);
    EXPECT_FALSE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.cmdWrm.BackColor(), Green);
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator not available\r\nAdjustment necessary");
    EXPECT_EQ(g.lblWrmSts.ForeColor(), Red);
    // the hull pays: 17000² / 5e7 × 0.5 = 2.89 points
    EXPECT_FLOAT_EQ(Str, 97.11f);
    EXPECT_LT(StrRep, 100);
    // the wormhole from the old position to the new, the ship already at its end
    EXPECT_EQ(g.linWay.BorderColor(), Cyan);
    EXPECT_EQ(g.linWay.BorderWidth(), 9);
    EXPECT_FALSE(g.linWay.Dotted());
    EXPECT_EQ(QPointF(g.linWay.X1(), g.linWay.Y1()), QPointF(MapX(0), MapY(0)));
    EXPECT_EQ(QPointF(g.linWay.X2(), g.linWay.Y2()), QPointF(MapX(-8000), MapY(15000)));
    EXPECT_EQ(QPointF(g.shpShp.Left(), g.shpShp.Top()), QPointF(MarkerLeft(-8000), MarkerTop(15000)));
    EXPECT_EQ(g.linShp1.X1(), MapX(-8000));
    EXPECT_EQ(g.linShp2.Y1(), MapY(15000));
    EXPECT_TRUE(g.tmrWrm.Enabled());
    EXPECT_EQ(g.tmrWrm.Interval(), 171);
    support::Shot(g.grab().toImage(), QStringLiteral("wormhole_drawn"));

    g.tmrWrm_Timer();
    EXPECT_EQ(g.linWay.BorderColor(), DarkGreen);
    EXPECT_EQ(g.linWay.BorderWidth(), 1);
    EXPECT_TRUE(g.linWay.Dotted());
    EXPECT_EQ(QPointF(g.linWay.X1(), g.linWay.Y1()), QPointF(MapX(-8000), MapY(15000))) << "shrunk to nothing";
    EXPECT_EQ(QPointF(g.linWay.X2(), g.linWay.Y2()), QPointF(MapX(-8000), MapY(15000)));
    EXPECT_FALSE(g.tmrWrm.Enabled());
    EXPECT_EQ(g.cmdWrm.BackColor(), DarkRed);
    EXPECT_FALSE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.lblMsg.Caption(), "“We have arrived at our destination through the wormhole.”");
    support::Shot(g.grab().toImage(), QStringLiteral("wormhole_done"));

    // a new course does not make the spent generator ready
    CourseTo(g, 20000, -8000);
    EXPECT_FALSE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator not available\r\nAdjustment necessary");

    float x, y;
    int16_t ready;
    Backup(x, y, ready);
    EXPECT_EQ(x, 15000) << "saved after the jump";
    EXPECT_EQ(ready, False);
}

TEST_F(WormholeTest, TheDamageGrowsWithTheSquareOfTheDistance)
{
    const struct { float dst, str; double r; float strAfter, repAfter; } cases[] = {
        {10000, 100, 0.999999, 98.000002f, 100},    // never more than 2 points for 10000 ly
        {30000, 50, 0.5, 41, 99.859019f},            // 9 points, 0.59² × 81 / 200 of them for good
        {100000, 100, 0.5, 0, 50},                   // a ship at 100 points is gone from r = 0.5
        {100000, 100, 0.4999, 0.02f, 50.04f},
    };
    for (const auto& c : cases) {
        Dst = c.dst, Str = c.str, StrMax = 100, StrRep = 100;
        WrmDmg(c.r);
        EXPECT_NEAR(Str, c.strAfter, 1e-3) << c.dst << " ly, r " << c.r;
        EXPECT_NEAR(StrRep, c.repAfter, 1e-3) << c.dst << " ly, r " << c.r;
    }
    const struct { float dst; int32_t ms; } times[] = {{100, 2}, {30000, 301}, {100000, 1001}};
    for (const auto& t : times) {
        Dst = t.dst;
        EXPECT_EQ(WrmTim(), t.ms) << t.dst << " ly";
    }
}

TEST_F(WormholeTest, AJumpOf100000LyDestroysAShipAt100PointsFromHalfOfTheDrawOn)
{
    const struct { double r; int16_t code; } cases[] = {{0.5, 7}, {0.9, 7}, {0.4999, 0}};
    for (const auto& c : cases) {
        frmGam& g = Start();
        int16_t col, row;
        SekOfPos(ObjX[Alpha], ObjY[Alpha], col, row);
        SekTvn[row][col] = FltTvn0;   // a sure contact if the sensors looked
        if (!c.code) Amm = 0;         // but none for the ship that survives: it docks
        ShipAt(g, ObjX[Alpha] - 60000, ObjY[Alpha] - 80000);
        CourseTo(g, Alpha);
        ASSERT_EQ(Dst, 100000);
        bool scanned = false, docked = false;
        Inside([&] {
            // runs inside whatever the jump opens, or after it when it opens nothing
            scanned = Active<frmShpFnd>() != nullptr;
            docked = Active<frmFrdOpt>() != nullptr;
            if (scanned || docked) sendKeyToActive(vk::Esc);
        });
        Jump(g, 0.5, c.r, c.code ? 0.0 : 0.999);
        EXPECT_EQ(GamOvrCod, c.code) << "r " << c.r;
        QTest::qWait(1);
        if (c.code) {
            EXPECT_EQ(ArrFlg, True) << "the arrival never ran";
            EXPECT_FALSE(scanned) << "a destroyed ship is not scanned for";
            EXPECT_FALSE(docked) << "and does not arrive";
            EXPECT_TRUE(Forms::loaded<frmGamOvr>());
            EXPECT_EQ(Forms::get<frmGamOvr>().Label2.Caption(),
                      "While flying through the wormhole, your heavily damaged ship has been destroyed.");
        } else {
            EXPECT_GT(Str, 0);
            EXPECT_TRUE(docked) << "r " << c.r;
        }
        Forms::unload<frmGamOvr>();
    }
}

TEST_F(WormholeTest, AJumpToTheGalaxysCentreDoesNotEndTheGame)
{
    frmGam& g = Start();
    Amm = 0;
    ShipAt(g, 1000, 1000);
    CourseTo(g, 27000, 0);
    Jump(g, 0.5, 0.0);
    EXPECT_EQ(CrdPosX, 27000);
    EXPECT_EQ(GamOvrCod, 0);
    EXPECT_EQ(Str, 100);
}

TEST_F(WormholeTest, WithEmptyTanksTheJumpStrandsTheShipWhereItLands)
{
    const struct { float x, y; bool torvans; int16_t code; const char* sector; } cases[] = {
        {-30000, 5000, false, 6, ""},                // outside the grid: never found
        {15000, -8000, false, 4, "Space sector 65"}, // rescued
        {15000, -8000, true, 5, "Space sector 65"},  // destroyed by the Torvans
    };
    for (const auto& c : cases) {
        frmGam& g = Start();
        Ful = 0;
        Amm = 0;
        SekTvn[5][6] = c.torvans ? FltTvn0 / 1000 : 0;
        SekMen[5][6] = SekApr[5][6] = 0;
        CourseTo(g, c.x, c.y);
        EXPECT_FALSE(g.cmdEng.Enabled());
        Jump(g, 0.5, 0.0);
        EXPECT_EQ(GamOvrCod, c.code) << c.x;
        EXPECT_EQ(g.lblSekPos.Caption(), c.sector);
        if (c.code == 6) { EXPECT_EQ(QPoint(SekX, SekY), QPoint(-1, -1)); }
        EXPECT_FALSE(Forms::loaded<frmShpFnd>());
        Forms::unload<frmGamOvr>();
    }
}

// A station reached with empty tanks: the career goes on exactly when the tanks are filled
// there. The adjustment of the spent generator is offered there.
TEST_F(WormholeTest, WithEmptyTanksAStationThatRefuelsTheShipSavesTheCareer)
{
    for (bool refuel : {true, false}) {
        frmGam& g = Start();
        Ful = 0;
        int16_t col, row;
        SekOfPos(ObjX[Alpha], ObjY[Alpha], col, row);
        SekTvn[row][col] = 0;   // no contact, and rescue if stranded
        ShipAt(g, ObjX[Alpha] + 3000, ObjY[Alpha] + 4000);
        CourseTo(g, Alpha);
        bool docked = false, adjustment = false;
        int16_t during = -1;
        QByteArray gam, log;
        Inside([&] {
            frmFrdOpt* s = Active<frmFrdOpt>();
            docked = s != nullptr;
            if (!s) return;
            adjustment = s->cmdWrmAdj.Visible();
            RdBak(gam, log);
            if (refuel) sendKeyToActive(vk::F1);
            during = GamOvrCod;
            if (Forms::loaded<frmFrdOpt>()) sendKeyToActive(vk::Esc);
        });
        Jump(g, 0.5, 0.0);
        EXPECT_TRUE(docked);
        EXPECT_TRUE(adjustment) << "F4 for the spent generator";
        EXPECT_EQ(during, 0) << "the stranding waits for the station";
        EXPECT_EQ(GamOvrCod, refuel ? 0 : 4) << (refuel ? "refuelled" : "not refuelled");
        if (refuel) {
            float x, y;
            int16_t ready;
            Backup(x, y, ready);
            EXPECT_EQ(x, ObjX[Alpha]) << "saved after the jump";
            EXPECT_EQ(ready, False);
            ASSERT_EQ(WrtBak(gam, log), platform::WriteError::None);
            Backup(x, y, ready);
            EXPECT_EQ(x, ObjX[Alpha] + 3000) << "and before it";
            EXPECT_EQ(ready, True);
        }
        Forms::unload<frmGamOvr>();
    }
}

// The whole road on the real screens: a course to a Torvan planet by its marker, the jump by
// the button, the enemy object's options, the battle and the capture.
TEST_F(WormholeTest, AJumpToATorvanPlanetMeetsItsDefense)
{
    frmGam& g = Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    const int16_t planet = support::TvnPlanet;
    ShwMrk(planet);
    ObjDef[planet] = 60;
    CapCnt = 1;
    int16_t col, row;
    SekOfPos(ObjX[planet], ObjY[planet], col, row);
    SekTvn[row][col] = 0;   // no vessel in the way
    ShipAt(g, ObjX[planet] + 5000, ObjY[planet] + 5000);
    support::ClickPixel(g, support::PixelX(ObjY[planet]), support::PixelY(ObjX[planet]));
    ASSERT_EQ(g.lblObjSet.Caption(), ObjNam[planet]);
    ASSERT_TRUE(g.cmdWrm.Enabled());

    bool options = false, battle = false, capture = false;
    Inside([&] {
        options = Active<frmEnmOpt>() != nullptr;
        Inside([&] {
            frmBat* b = Active<frmBat>();
            battle = b && b->lblObj.Caption() == "Planet " + ObjNam[planet];
            if (!b) return;
            Inside([&] {
                frmEnt* e = Active<frmEnt>();
                capture = e != nullptr;
                if (!e) return;
                RndFeed({0.0});
                e->tmrEnt_Timer();
                Inside([&] { sendKeyToActive(vk::Esc); });   // the captured planet's station
                sendKeyToActive(vk::Return);
            });
            support::MoveShipTo(*b, 4);
            support::BeatOpponent(*b);
        });
        sendKeyToActive(vk::Return);
    });
    RndFeed({0.5, 0.0, 0.999});
    QTest::mouseClick(&g.cmdWrm, Qt::LeftButton);
    EXPECT_TRUE(options);
    EXPECT_TRUE(battle);
    EXPECT_TRUE(capture);
    EXPECT_EQ(ObjCtl[planet], "Humans");
    EXPECT_EQ(CrdPosX, ObjX[planet]);
    EXPECT_EQ(GamOvrCod, 0);
    EXPECT_EQ(WrmSts, False);
}
