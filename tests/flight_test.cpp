// SPDX-License-Identifier: GPL-3.0-or-later
// The flight: the propulsion switch, the flight tick, the engine power and the keyboard.
#include <QTest>
#include <QTimer>
#include <cmath>

#include "backup/backup_files.h"
#include "backup/backup_format.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/galaxy_map.h"
#include "state/game_date.h"
#include "state/number_format.h"
#include "state/random.h"
#include "state/sector.h"
#include "station/frmFrdOpt.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/keys.h"

using namespace platform;
using namespace script;

namespace {

const QColor Red = rgb(0xFF0000), Brown = rgb(0xC06000), Green = rgb(0x00FF00);
const QColor DarkGreen = rgb(0x008000), DarkRed = rgb(0x800000), MidGreen = rgb(0x00C000);

class FlightTest : public GameTest {
protected:
    frmGam& Start()
    {
        frmGam& g = support::StartCareer();
        SndOn = MusOn = True;
        return g;
    }

    // A course to the exact point (x, y) in space, set by a click on the map with the mouse
    // there.
    static void CourseTo(frmGam& g, float x, float y)
    {
        CrdHovX = x;
        CrdHovY = y;
        ObjHov = NoObj;
        g.picGalMap_MouseDown(LeftButton, 0, MapX(y), MapY(x));
    }

    static void Fly(frmGam& g)
    {
        ASSERT_TRUE(g.cmdEng.Enabled());
        g.cmdEng_Click();
        ASSERT_TRUE(g.tmrFly.Enabled());
    }

    // The next effect is told apart from whatever played before.
    static void Hush() { PlySnd(QStringLiteral("-")); }
    static bool Played(const char* name) { return sound::SndFil().endsWith(QStringLiteral("/%1.mp3").arg(name)); }
};

QString Message(frmGam& g) { return g.lblMsg.Caption(); }

}  // namespace

TEST_F(FlightTest, ThePropulsionSwitchesOnAndOff)
{
    frmGam& g = Start();
    WrmGen = WrmSts = True;
    g.ShwWrmPnl();
    CourseTo(g, 20000, 0);
    Hush();
    g.cmdEng_Click();
    EXPECT_TRUE(Played("engine"));
    EXPECT_TRUE(sound::MusFil().endsWith("/flight.mp3"));
    EXPECT_TRUE(g.tmrFly.Enabled() && g.tmrEngBlk.Enabled() && g.tmrEngStsBlk.Enabled());
    EXPECT_TRUE(g.picEngPow.Visible());
    EXPECT_FALSE(g.cmdSts.Visible() || g.cmdLog.Visible() || g.cmdMnu.Visible());
    EXPECT_EQ(Message(g), "“Overlightspeed propulsion has been engaged.”");
    EXPECT_FALSE(g.lblEngSts.Visible());
    EXPECT_EQ(g.lblEngSts.Caption(), "Propulsion active");
    EXPECT_EQ(g.lblEngSts.ForeColor(), Green);
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator not available\r\nShip in hyperspace");
    EXPECT_EQ(g.lblWrmSts.ForeColor(), Red);
    EXPECT_FALSE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.cmdWrm.BackColor(), DarkRed);
    EXPECT_TRUE(g.picGalMap.hasFocus() || !g.isActiveWindow());

    int ctrl = vk::Ctrl;
    g.Form_KeyDown(ctrl, CtrlMask);   // Ctrl switches it off again
    EXPECT_FALSE(g.tmrFly.Enabled() || g.tmrEngBlk.Enabled() || g.tmrEngStsBlk.Enabled());
    EXPECT_EQ(Message(g), "“Ship has been stopped.”");
    EXPECT_TRUE(g.cmdEng.Enabled());
    EXPECT_EQ(g.cmdEng.BackColor(), DarkGreen);
    EXPECT_TRUE(g.cmdSts.Visible() && g.cmdLog.Visible() && g.cmdMnu.Visible());
    EXPECT_EQ(g.lblEngSts.Caption(), "Propulsion off\r\nReady for use");
    EXPECT_EQ(g.lblEngSts.ForeColor(), Brown);
    EXPECT_EQ(g.lblFlyTim.Caption(), "(Calculation not possible)");
    EXPECT_EQ(g.lblArr.Caption(), "");
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator ready for use");
    EXPECT_TRUE(g.cmdWrm.Enabled());
    EXPECT_FLOAT_EQ(CrdSetX, 20000);   // the course stays set

    // without a course Ctrl does nothing
    ShwEng();
    ctrl = vk::Ctrl;
    g.Form_KeyDown(ctrl, CtrlMask);
    EXPECT_FALSE(g.tmrFly.Enabled());
}

TEST_F(FlightTest, ATickIsADayOfFlight)
{
    frmGam& g = Start();
    CourseTo(g, 10000, 0);
    Fly(g);
    const float dst = Dst;
    g.tmrFly_Timer();
    EXPECT_EQ(GamDat, 208861);
    EXPECT_EQ(g.lblDat.Caption(), LngDat(208861));
    // full power, full structure: the speed is the top speed less the drag of the day
    EXPECT_FLOAT_EQ(Spd, float(360 * (1 - double(Drg))));
    EXPECT_EQ(g.lblSpd.Caption(), QString::number(Spd, 'f', 1) + " lpd");
    EXPECT_FLOAT_EQ(Ful, 0.98f);
    EXPECT_EQ(g.shpFul.Width(), 980);
    EXPECT_FLOAT_EQ(CrdPosX, Spd);   // straight up the map towards (20000, 0)
    EXPECT_FLOAT_EQ(CrdPosY, 0);
    EXPECT_FLOAT_EQ(DstCov, Spd);
    EXPECT_NEAR(Dst, dst - Spd, 1e-2);
    const int n = int(std::nearbyint(double(dst) / Spd));
    EXPECT_EQ(g.lblFlyTim.Caption(), QString::number(n - 1) + " d");
    EXPECT_EQ(g.lblArr.Caption(), IsoDat(GamDat + n - 1));
    EXPECT_EQ(g.lblCrdPos.Caption(), QString::number(CrdPosX, 'f', 1) + " \\ 0.0");
    EXPECT_EQ(g.lblDst.Caption(), QString::number(Dst, 'f', 1) + " ly");
    EXPECT_EQ(g.lblSekPos.Caption(), "Space sector 74");
    EXPECT_EQ(g.Label5.ForeColor(), MidGreen);   // enough fuel: no arrival warning
    EXPECT_FALSE(g.tmrFlyTimBlk.Enabled());
    EXPECT_EQ(g.shpShp.Top(), MarkerTop(CrdPosX));

    // the worked example: 360 lpd at a drag of 0.13 make 313.2 lpd
    Drg = 0.13f;
    CalSpd();
    EXPECT_EQ(g.lblSpd.Caption(), "313.2 lpd");

    // too little fuel for the rest of the way: the estimate turns red and blinks
    Ful = 0.2f;
    g.tmrFly_Timer();
    EXPECT_EQ(g.Label5.ForeColor(), Red);
    EXPECT_EQ(g.lblFlyTim.ForeColor(), Red);
    EXPECT_EQ(g.lblArr.ForeColor(), Red);
    EXPECT_EQ(g.Line10.BorderColor(), Red);
    EXPECT_TRUE(g.tmrFlyTimBlk.Enabled());
}

TEST_F(FlightTest, AShipAtACrawlShowsTheLongestEstimateItCanCount)
{
    frmGam& g = Start();
    CourseTo(g, 70000, 0);
    Fly(g);
    Str = 1e-13f;   // a hull held together by a thread: the ship barely moves
    CalSpd();
    ASSERT_GT(Spd, 0);
    ASSERT_GT(double(Dst) / Spd, 2.2e9);   // more days than an Int32 holds
    g.tmrFly_Timer();
    EXPECT_EQ(g.lblFlyTim.Caption(), NumTxt(2147483646.0) + " d");
    EXPECT_EQ(g.lblArr.Caption(), IsoDat(2147483647));   // the last day an Int32 counts
    EXPECT_EQ(GamDat, 208861);
}

TEST_F(FlightTest, ACourseShorterThanADaysFlightEndsOnTheFirstTick)
{
    frmGam& g = Start();
    // to a point in space 100 ly away, and to the planet Bright Place from 100 ly off
    const struct { float x, y; bool object; } cases[] = {{100, 0, false}, {7191.1f + 100, -2290.7f, true}};
    for (const auto& c : cases) {
        CrdPosX = c.x, CrdPosY = c.y;
        if (c.object) {
            support::ClickPixel(g, support::PixelX(-2290.7), support::PixelY(7191.1));
            ASSERT_EQ(g.lblObjSet.Caption(), "Bright Place");
        } else {
            CrdPosX = CrdPosY = 0;
            CourseTo(g, c.x, c.y);
        }
        Fly(g);
        const float dst = Dst, before = DstCov;
        // at the planet the arrival docks: the station screen comes up, and the ship leaves again
        bool docked = false;
        QTimer leave;
        leave.setSingleShot(true);
        QObject::connect(&leave, &QTimer::timeout, [&] {
            docked = Forms::loaded<frmFrdOpt>() && Forms::active() == &Forms::get<frmFrdOpt>();
            sendKeyToActive(vk::Esc);
        });
        if (c.object) leave.start(0);
        g.tmrFly_Timer();
        EXPECT_FLOAT_EQ(CrdPosX, CrdSetX);
        EXPECT_FLOAT_EQ(CrdPosY, CrdSetY);
        EXPECT_FLOAT_EQ(DstCov, before + dst);   // the whole last stretch
        EXPECT_EQ(docked, c.object);
        EXPECT_EQ(ArrFlg, False) << "the arrival has been handled";
        EXPECT_FALSE(g.tmrFly.Enabled());
        EXPECT_EQ(Message(g), c.object ? "“The ship has been released from the station.”"
                                       : "“We have arrived at our destination. Overlightspeed propulsion has been disengaged.”");
        EXPECT_EQ(g.lblObjSet.Caption(), "");
        for (auto* l : {&g.lblCrdSet, &g.lblDst, &g.lblFlyTim}) EXPECT_EQ(l->Caption(), "(No course set)");
        EXPECT_FALSE(g.shpCrs.Visible());
        EXPECT_EQ(g.lblWrmSts.Caption(), "Generator not available\r\nAdjustment necessary");
        EXPECT_EQ(GamOvrCod, 0);
    }
}

// The autosave on arrival holds the day's end: resumed from it, the ship is in the sector it
// arrived in and has covered the whole last stretch.
TEST_F(FlightTest, TheArrivalsBackupHoldsTheSectorAndTheStretchArrivedAt)
{
    frmGam& g = Start();
    CrdPosX = 6950, CrdPosY = 0;   // 100 ly short of a point across a sector's edge
    SetShpSek();
    const int16_t sekBefore = SekX;
    CourseTo(g, 7050, 0);
    Fly(g);
    const float covered = DstCov + Dst;
    g.tmrFly_Timer();
    ASSERT_FALSE(g.tmrFly.Enabled());
    const int16_t sekX = SekX, sekY = SekY;
    ASSERT_NE(sekX, sekBefore) << "the point lies in the next sector";
    QByteArray gam, log;
    ASSERT_TRUE(RdBak(gam, log));
    int16_t vis[46];
    float chk = 0;
    SekX = SekY = -1, DstCov = 0;
    ASSERT_TRUE(PrsGam(gam, vis, chk));
    EXPECT_EQ(SekX, sekX);
    EXPECT_EQ(SekY, sekY);
    EXPECT_FLOAT_EQ(DstCov, covered);
}

TEST_F(FlightTest, TheGalacticCentreSwallowsAShipThatStopsExactlyOnIt)
{
    const struct { float x, y; int16_t code; } cases[] = {{27000, 0, 3}, {27001, 0, 0}, {27000, 1, 0}};
    for (const auto& c : cases) {
        frmGam& g = Start();
        CrdPosX = 26900;
        CourseTo(g, c.x, c.y);
        Fly(g);
        g.tmrFly_Timer();
        EXPECT_FLOAT_EQ(CrdPosX, c.x);
        EXPECT_EQ(GamOvrCod, c.code) << c.x << "," << c.y;
        EXPECT_FALSE(g.tmrFly.Enabled());
        Forms::unload<frmGam>();
    }
}

TEST_F(FlightTest, TheDayTheTanksRunDryEndsTheCareerUnlessAWormholeIsReady)
{
    // where the ship drifts decides: rescued among allies (4), destroyed by the Torvans (5),
    // never found outside the sector grid (6); a ready generator leaves a way home
    const struct { float x; bool torvans; int16_t wrm; int16_t code; } cases[] = {
        {0, false, False, 4}, {0, true, False, 5}, {80000, false, False, 6}, {0, true, True, 0}};
    for (const auto& c : cases) {
        frmGam& g = Start();
        CrdPosX = c.x;
        WrmSts = c.wrm;
        Amm = 0;   // no Torvan vessel meets a ship without ammunition: the day is the fuel's
        if (c.torvans) SekTvn[4][7] = 1000;   // Earth's sector full of Torvans
        CourseTo(g, c.x + 20000, 0);
        Fly(g);
        Ful = 0.01f;   // half a day at full power
        const float x = CrdPosX;
        g.tmrFly_Timer();
        EXPECT_EQ(GamOvrCod, c.code) << c.x << " " << c.torvans;
        EXPECT_FLOAT_EQ(Ful, 0);
        EXPECT_FLOAT_EQ(CrdPosX, x + Spd);     // the day's move is still made
        EXPECT_FLOAT_EQ(DstCov, 2 * Spd);      // and counted twice
        EXPECT_FALSE(g.tmrFly.Enabled());
        EXPECT_FALSE(g.cmdEng.Enabled());
        EXPECT_EQ(g.shpFul.Width(), 0);
        EXPECT_EQ(Message(g), "“We’re out of fuel!”");
        EXPECT_TRUE(LogTxt().contains("\r\nRan out of fuel.\r\n\r\n"));
        EXPECT_EQ(g.lblEngSts.Caption(), "Propulsion not available\r\nFuel tanks empty");
        EXPECT_EQ(g.lblEngSts.ForeColor(), Red);
        EXPECT_FALSE(g.tmrFulBlk.Enabled());
        EXPECT_EQ(g.Label7.ForeColor(), Brown);
        EXPECT_EQ(g.lblSekPos.Caption(), c.x > 77000 ? "" : "Space sector 74");
        Forms::unload<frmGam>();
    }
}

TEST_F(FlightTest, APowerAdjustmentMakesTheFuelLastTheRestOfTheWay)
{
    // 100 days still to fly at the present speed with half a tank: Round(100 √0.225) = 47 %;
    // with fuel to spare APA leaves the power alone
    const struct { float ful, days; bool apa; float power; } cases[] = {
        {0.5f, 100, true, 47}, {0.5f, 100, false, 100}, {1.0f, 10, true, 100}, {0.0005f, 1000, true, 1}};
    for (const auto& c : cases) {
        frmGam& g = Start();
        CourseTo(g, 100000, 0);
        Fly(g);
        if (c.apa) g.cmdAut_Click();
        ASSERT_EQ(g.ApaOn(), c.apa);
        RndFeed({0.5});   // the day's drag, known beforehand
        CalDrg();
        CalSpd();
        Dst = c.days * Spd;
        Ful = c.ful;
        RndFeed({0.5});
        g.tmrFly_Timer();
        EXPECT_FLOAT_EQ(EngPow, c.power) << c.ful << " " << c.days;
        EXPECT_EQ(g.lblEngPow.Caption(), QString::number(c.power) + " %");
        Forms::unload<frmGam>();
    }
}

TEST_F(FlightTest, PowerByKeysStopsAtItsLimitsAndPingsOnlyWhileStanding)
{
    frmGam& g = Start();
    const struct { float from; int key; float to; bool ping; } cases[] = {
        {100, vk::D5, 50, true},      {100, vk::Num5, 50, true},   {40, vk::D0, 100, true},
        {40, vk::Num0, 100, true},    {96, vk::PageUp, 96, false}, {95, vk::PageUp, 100, true},
        {5, vk::PageDown, 5, false},  {6, vk::PageDown, 1, true},  {99, vk::Up, 100, false},
        {100, vk::Right, 100, false}, {2, vk::Left, 1, false},     {1, vk::Down, 1, false}};
    for (const auto& c : cases) {
        EngPow = c.from;
        Hush();
        int key = c.key;
        g.Form_KeyDown(key, 0);
        EXPECT_FLOAT_EQ(EngPow, c.to) << c.from << " key " << c.key;
        EXPECT_EQ(Played("ping"), c.ping) << c.from << " key " << c.key;
        EXPECT_EQ(g.lblEngPow.Caption(), QString::number(c.to) + " %");
        EXPECT_DOUBLE_EQ(g.Line1.X1(), c.to - 0.75);
    }
    CourseTo(g, 20000, 0);
    Fly(g);
    Hush();
    int key = vk::D3;
    g.Form_KeyDown(key, 0);
    EXPECT_FLOAT_EQ(EngPow, 30);
    EXPECT_FALSE(Played("ping"));   // in flight the power changes silently
    EXPECT_DOUBLE_EQ(g.picEngPow.Width(), 30 * 2.01);
}

TEST_F(FlightTest, PowerByMouseInStepsOfFive)
{
    frmGam& g = Start();
    // halves go to the even step: 12.5 → 10, 17.5 → 20; nothing goes below 1 %
    const struct { double at; float power; } cases[] = {{12.5, 10}, {17.5, 20}, {2, 1}, {0, 1}, {98, 100}, {52.4, 50}};
    for (const auto& c : cases) {
        Hush();
        g.Picture1_MouseDown(LeftButton, 0, c.at, 5);
        EXPECT_FLOAT_EQ(EngPow, c.power) << c.at;
        EXPECT_TRUE(Played("ping"));
        EngPow = 100;
        g.picEngPow_MouseDown(RightButton, 0, c.at, 5);
        EXPECT_FLOAT_EQ(EngPow, c.power) << c.at;
    }
    // a real click on the scale: pixel 50 of 201 is 24.9 % → 25 %
    g.ShwPow();
    QTest::mouseClick(&g.Picture1, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_FLOAT_EQ(EngPow, 25);
    EXPECT_EQ(g.lblEngPow.Caption(), "25 %");
}

TEST_F(FlightTest, KeysSetTheLengthOfADayAndTheSwitches)
{
    frmGam& g = Start();
    const int days[] = {2000, 1000, 500, 250, 125, 62, 31, 16};
    for (int k = 0; k < 8; ++k) {
        Hush();
        int key = vk::F1 + k;
        g.Form_KeyDown(key, 0);
        EXPECT_EQ(g.tmrFly.Interval(), days[k]) << "F" << k + 1;
        EXPECT_TRUE(Played("click"));
    }
    int a = vk::A;
    g.Form_KeyDown(a, 0);
    EXPECT_TRUE(g.ApaOn());
    EXPECT_EQ(g.cmdAut.Caption(), "APA on");
    EXPECT_EQ(g.cmdAut.ForeColor(), Green);
    g.cmdAut_Click();
    EXPECT_EQ(g.cmdAut.Caption(), "APA off");
    EXPECT_EQ(g.cmdAut.ForeColor(), Red);

    // M: music off, then on with the music of the moment; S: effects off and on
    int m = vk::M;
    g.Form_KeyDown(m, 0);
    EXPECT_EQ(MusOn, False);
    EXPECT_TRUE(sound::MusFil().endsWith("/data/.mp3"));
    m = vk::M;
    g.Form_KeyDown(m, 0);
    EXPECT_EQ(MusOn, True);
    EXPECT_TRUE(sound::MusFil().endsWith("/space.mp3"));
    int s = vk::S;
    g.Form_KeyDown(s, 0);
    EXPECT_EQ(SndOn, False);
    g.Form_KeyDown(s = vk::S, 0);
    EXPECT_EQ(SndOn, True);

    // the keys reach the screen through its key preview
    QTest::keyClick(&g, Qt::Key_F6);
    EXPECT_EQ(g.tmrFly.Interval(), 62);
}
