// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel's procedures and timers: the panel fill, ShwEng, ShwFul,
// CalSpd, CalDrg, the star badges and the blinking.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "backup/backup_files.h"
#include "backup/save_game.h"
#include "career/score_list.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "state/galaxy_map.h"
#include "state/game_date.h"
#include "state/random.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/timers.h"

using namespace platform;
using namespace script;

namespace {

// Empty fixture: these tests run under GameTest's set-up and are reported as MainScreenPanel.
class MainScreenPanel : public GameTest {};

// Named colours shared by the exact colour comparisons below.
const QColor Red = rgb(0xFF0000), Brown = rgb(0xC06000), Orange = rgb(0xFF8000), Green = rgb(0x00FF00);
const QColor DarkGreen = rgb(0x008000), DarkRed = rgb(0x800000), MidGreen = rgb(0x00C000);

}  // namespace

// Fills the panel for a new career built by hand. The random seed, difficulty, player name, world
// set-up and FilPnl are called in sequence without StartCareer.
TEST_F(MainScreenPanel, PanelFillOfANewCareer)
{
    ClrStt();
    Randomize(1);
    Dff = 1;
    PlyFamNam = "Smith";
    PlyFstNam = "Jane Mary";
    frmGam& g = Forms::get<frmGam>();
    IniWld();
    g.FilPnl();
    EXPECT_EQ(g.lblShp.Caption(), "SFS Skyliner");
    // The caption combines a rank title with the first letter of the first name and the family
    // name. Only "J" remains of "Jane Mary".
    EXPECT_EQ(g.lblPly.Caption(), "Lieutenant J. Smith");
    EXPECT_EQ(g.lblDat.Caption(), LngDat(208860));
    // Both coordinates are written to one decimal and separated by a backslash.
    EXPECT_EQ(g.lblCrdPos.Caption(), "0.0 \\ 0.0");
    EXPECT_EQ(g.lblSekPos.Caption(), "Space sector 74");
    EXPECT_EQ(g.lblSpd.Caption(), "0.0 lpd");
    EXPECT_EQ(g.lblCrdSet.Caption(), "(No course set)");
    EXPECT_EQ(g.lblDst.Caption(), "(No course set)");
    EXPECT_EQ(g.lblFlyTim.Caption(), "(No course set)");
    EXPECT_EQ(g.lblObjSet.Caption(), "");
    // FilPnl writes "No course set" first. ShwEng, tested below, writes the same two lines in the
    // opposite order, and both comparisons are exact.
    EXPECT_EQ(g.lblEngSts.Caption(), "No course set\r\nPropulsion not available");
    EXPECT_EQ(g.lblEngSts.ForeColor(), Red);
    EXPECT_FALSE(g.cmdEng.Enabled());
    EXPECT_EQ(g.cmdEng.BackColor(), DarkRed);
}

// A map click sets a course and enables cmdEng. FilPnl must then clear that course and disable the
// button again, while showing the new rank, ship name and rounded coordinates.
TEST_F(MainScreenPanel, PanelFillOfAResumeClearsACourseAndShowsRankAndPosition)
{
    frmGam& g = support::StartCareer();
    support::ClickPixel(g, 420, 420);
    ASSERT_TRUE(g.cmdEng.Enabled());
    Rnk = 3;
    CrdPosX = 1234.56f;
    CrdPosY = -98.76f;
    ShpNam = "Enterprise";
    g.FilPnl();
    EXPECT_EQ(g.lblPly.Caption(), "Captain J. Smith");
    EXPECT_EQ(g.lblShp.Caption(), "SFS Enterprise");
    // Coordinates are rounded to one decimal: 1234.56 becomes 1234.6 and −98.76 becomes −98.8.
    EXPECT_EQ(g.lblCrdPos.Caption(), "1234.6 \\ -98.8");
    EXPECT_EQ(g.lblCrdSet.Caption(), "(No course set)");
    EXPECT_EQ(g.lblObjSet.Caption(), "");
    EXPECT_FALSE(g.cmdEng.Enabled());
    EXPECT_EQ(g.cmdEng.BackColor(), DarkRed);
    // PlcShp moves the ship lines to the new position. ClrCrs then hides the course marker,
    // shrinks linWay to a point, and lays the course cross-hair over the ship's.
    g.PlcShp();
    g.ClrCrs();
    EXPECT_TRUE(g.shpCrs.isHidden());
    EXPECT_EQ(g.linWay.X1(), g.linWay.X2());
    EXPECT_EQ(g.linWay.Y1(), g.linWay.Y2());
    EXPECT_EQ(g.linShp1.X1(), MapX(CrdPosY));
    EXPECT_EQ(g.linCrs1.X1(), g.linShp1.X1());
    EXPECT_EQ(g.linCrs2.Y1(), g.linShp2.Y1());
}

// Stars appear at 5, 15, 30, 50 and 75 destroyed vessels. Each threshold is tested on both sides,
// stars fill from the first one, and 300 shows that five is the maximum.
TEST_F(MainScreenPanel, StarBadgesFromDestroyedVessels)
{
    frmGam& g = support::StartCareer();
    Image* stars[] = {&g.imgStr1, &g.imgStr2, &g.imgStr3, &g.imgStr4, &g.imgStr5};
    const struct { int16_t destroyed; int shown; } cases[] = {
        {0, 0}, {4, 0}, {5, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}, {49, 3}, {50, 4}, {74, 4}, {75, 5}, {300, 5}};
    for (const auto& c : cases) {
        ShpDes = c.destroyed;
        g.ShwStr();
        for (int k = 0; k < 5; ++k) EXPECT_EQ(stars[k]->Visible(), k < c.shown) << c.destroyed << " star " << k + 1;
    }
}

TEST_F(MainScreenPanel, FuelGaugeColoursAndWarning)
{
    frmGam& g = support::StartCareer();
    // The cases fit red = min(255, 510 × (1 − Ful)) and green = min(255, 510 × Ful).
    const struct { float ful; QColor colour; } colours[] = {
        {1.0f, QColor(0, 255, 0)},     {0.75f, QColor(128, 255, 0)},  // 510 × 0.25 = 127.5 rounds to 128
        {0.5f, QColor(255, 255, 0)},   {0.25f, QColor(255, 128, 0)},  // 127.5 again
        {0.0f, QColor(255, 0, 0)},
    };
    for (const auto& c : colours) {
        Ful = c.ful;
        ShwFul();
        EXPECT_EQ(g.shpFul.FillColor(), c.colour) << c.ful;
    }

    // The loop above left a warning running at low fuel, so the warning checks start from a
    // freshly loaded screen.
    g.Unload();
    frmGam& fresh = support::StartCareer();
    // exactly one third: no warning
    Ful = 1.0f / 3.0f;
    ShwFul();
    EXPECT_FALSE(fresh.tmrFulBlk.Enabled());
    EXPECT_EQ(fresh.Label7.ForeColor(), Brown);
    EXPECT_EQ(fresh.tmrFulBlk.Interval(), 500);
    // any lower value: red and blinking, faster as the fuel sinks
    Ful = std::nextafter(1.0f / 3.0f, 0.0f);
    ShwFul();
    EXPECT_TRUE(fresh.tmrFulBlk.Enabled());
    for (QColor c : {fresh.Label7.ForeColor(), fresh.Line12.BorderColor(), fresh.Line13.BorderColor()}) EXPECT_EQ(c, Red);
    EXPECT_EQ(fresh.tmrFulBlk.Interval(), 500);
    Ful = 0.1f;
    ShwFul();
    EXPECT_EQ(fresh.tmrFulBlk.Interval(), 238); // 1125 × 0.1f + 125 = 237.500002
    Ful = 0;
    ShwFul();
    // Empty fuel gives the fastest blink: 1125 × 0 + 125 = 125 ms.
    EXPECT_EQ(fresh.tmrFulBlk.Interval(), 125);
    // ShwFul never ends the warning
    Ful = 1;
    ShwFul();
    // Only EndFulWrn stops the timer and restores the brown caption, as checked below.
    EXPECT_TRUE(fresh.tmrFulBlk.Enabled());

    // the blink: "Fuel ", the gauge and the rule take the opposite of the caption's visibility
    fresh.tmrFulBlk_Timer();
    for (QWidget* w : std::initializer_list<QWidget*>{&fresh.Label7, &fresh.PicFul, &fresh.Line12, &fresh.Line13})
        EXPECT_TRUE(w->isHidden());
    fresh.tmrFulBlk_Timer();
    for (QWidget* w : std::initializer_list<QWidget*>{&fresh.Label7, &fresh.PicFul, &fresh.Line12, &fresh.Line13})
        EXPECT_FALSE(w->isHidden());
    // A third firing leaves the four widgets hidden, so the following step shows whether EndFulWrn
    // brings them back.
    fresh.tmrFulBlk_Timer();
    fresh.EndFulWrn();
    EXPECT_FALSE(fresh.tmrFulBlk.Enabled());
    EXPECT_FALSE(fresh.Label7.isHidden());
    EXPECT_FALSE(fresh.PicFul.isHidden());
    EXPECT_EQ(fresh.Label7.ForeColor(), Brown);
    EXPECT_EQ(fresh.Line13.BorderColor(), Brown);
}

TEST_F(MainScreenPanel, FuelWarningBlinksWhileShwFulRunsFasterThanItsInterval)
{
    // SteppedTimers lets the test advance the timers in fixed steps, without waiting in real time.
    support::SteppedTimers clock;
    frmGam& g = support::StartCareer();
    Ful = 0.3f; // 1125 × 0.3 + 125 = 462.5 → 462 ms
    int blinks = 0;
    bool shown = true;
    // 24 steps of 50 ms. The 1200 ms cover more than two 462 ms intervals, so at least one
    // visibility change must be seen.
    for (int ms = 0; ms < 1200; ms += 50) {
        ShwFul(); // as every flight tick does
        clock.step(50);
        if (g.Label7.Visible() != shown) {
            shown = g.Label7.Visible();
            ++blinks;
        }
    }
    EXPECT_GE(blinks, 1) << "calling ShwFul every 50 ms must not hold the 462 ms blink back";
}

TEST_F(MainScreenPanel, DragAndItsWarningFromExactlyOneHalf)
{
    frmGam& g = support::StartCareer();
    // at 10000 ly from (33000, 0), choose the random factor that makes the drag exactly 0.5
    CrdPosX = 23000;
    CrdPosY = 0;
    // Drag is taken as decay × (0.9 + r / 2.5), where decay halves for every 12345.6789 ly of
    // distance from (33000, 0). Solving this for a drag of 0.5 gives the random value r on the
    // next line.
    const double decay = 0.7654321 * std::pow(0.5, 10000 / 12345.6789);
    const double r = 2.5 * (0.5 / decay - 0.9);
    RndFeed({r});
    CalDrg();
    // Drag must be exactly 0.5f here, because the warning is checked to start at one half itself.
    ASSERT_EQ(Drg, 0.5f);
    EXPECT_EQ(g.lblDrg.Caption(), "50.0 %");
    EXPECT_TRUE(g.tmrDrgBlk.Enabled());
    for (QColor c : {g.lblDrg.ForeColor(), g.Label10.ForeColor(), g.Line14.BorderColor(), g.Line17.BorderColor()})
        EXPECT_EQ(c, Red);
    g.tmrDrgBlk_Timer();
    for (QWidget* w : std::initializer_list<QWidget*>{&g.lblDrg, &g.Label10, &g.Line14, &g.Line17})
        EXPECT_TRUE(w->isHidden());

    // just under one half: no warning, all four shown again
    RndFeed({r - 1e-6});
    // Dropping below one half ends the warning. This also shows the four widgets again, even
    // though the blink above had hidden them.
    CalDrg();
    ASSERT_LT(Drg, 0.5f);
    EXPECT_FALSE(g.tmrDrgBlk.Enabled());
    EXPECT_EQ(g.lblDrg.ForeColor(), Orange);
    for (QColor c : {g.Label10.ForeColor(), g.Line14.BorderColor(), g.Line17.BorderColor()}) EXPECT_EQ(c, Brown);
    for (QWidget* w : std::initializer_list<QWidget*>{&g.lblDrg, &g.Label10, &g.Line14, &g.Line17})
        EXPECT_FALSE(w->isHidden());

    // at Earth with the random factor 0: 0.9 × 0.7654321 × 0.5 ^ (33000 / 12345.6789)
    CrdPosX = 0;
    RndFeed({0.0});
    CalDrg();
    EXPECT_FLOAT_EQ(Drg, float(0.9 * 0.7654321 * std::pow(0.5, 33000 / 12345.6789)));
    // 0.9 × 0.7654321 × 0.5^2.673 ≈ 0.108, written with one decimal as 10.8 %.
    EXPECT_EQ(g.lblDrg.Caption(), "10.8 %");
}

TEST_F(MainScreenPanel, SpeedFromPowerDragAndStructure)
{
    frmGam& g = support::StartCareer();
    TopSpd = 360;
    EngPow = 100;
    Drg = 0.13f;
    Str = StrMax = 100;
    CalSpd();
    // 360 × 100 % × (1 − 0.13) = 313.2.
    EXPECT_FLOAT_EQ(Spd, 313.2f);
    EXPECT_EQ(g.lblSpd.Caption(), "313.2 lpd");
    Str = 50; // half the structure costs 13.4 %
    CalSpd();
    // With half the structure left, the speed is multiplied by √0.75 ≈ 0.866.
    EXPECT_NEAR(Spd, 313.2 * std::sqrt(0.75), 1e-3);
    EngPow = 50;
    Str = 100;
    CalSpd();
    // Power scales the speed linearly: half power gives 156.6.
    EXPECT_FLOAT_EQ(Spd, 156.6f);
}

// ShwEng is given a screen set up as if in flight. It must stop every flight timer, disable the
// engine button, restore the buttons and colours, show 0.0 lpd while keeping Spd, and start the
// engine sound and space music. With no distance left, it must leave the wormhole controls as they
// were.
TEST_F(MainScreenPanel, ShwEngStopsThePropulsionAndLeavesAReadyGeneratorAloneWithoutADistance)
{
    frmGam& g = support::StartCareer();
    // as if flying: flight timer on, button flashing, power bar shown, buttons hidden
    g.tmrFly.setEnabled(true);
    g.tmrEngBlk.setEnabled(true);
    g.tmrEngStsBlk.setEnabled(true);
    g.tmrFlyTimBlk.setEnabled(true);
    g.picEngPow.setVisible(true);
    g.lblEngSts.setVisible(false);
    for (Label* b : {&g.cmdSts, &g.cmdLog, &g.cmdMnu}) b->setVisible(false);
    g.lblFlyTim.setForeColor(Red);
    g.Label5.setForeColor(Red);
    g.lblArr.setForeColor(Red);
    g.lblFlyTim.setVisible(false);
    g.lblSpd.setCaption("313.2 lpd");
    Spd = 313.2f;
    WrmGen = WrmSts = True;
    Dst = 0;
    // The wormhole block is shown first, and its caption is then overwritten, so any rewrite by
    // ShwEng would be visible.
    g.ShwWrmPnl();
    g.lblWrmSts.setCaption("Generator not available\r\nShip in hyperspace");
    SndOn = MusOn = True;

    ShwEng();
    EXPECT_FALSE(g.tmrFly.Enabled());
    EXPECT_FALSE(g.tmrEngBlk.Enabled());
    EXPECT_FALSE(g.tmrEngStsBlk.Enabled());
    EXPECT_FALSE(g.tmrFlyTimBlk.Enabled());
    EXPECT_TRUE(g.picEngPow.isHidden());
    EXPECT_FALSE(g.lblEngSts.isHidden());
    EXPECT_FALSE(g.cmdEng.Enabled());
    EXPECT_EQ(g.cmdEng.BackColor(), DarkRed);
    EXPECT_EQ(g.lblEngSts.Caption(), "Propulsion not available\r\nNo course set");
    EXPECT_EQ(g.lblEngSts.ForeColor(), Red);
    for (Label* b : {&g.cmdSts, &g.cmdLog, &g.cmdMnu}) EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(g.lblFlyTim.ForeColor(), Green);
    EXPECT_EQ(g.Label5.ForeColor(), MidGreen);
    EXPECT_EQ(g.Line10.BorderColor(), MidGreen);
    EXPECT_EQ(g.lblArr.ForeColor(), Red) << "lblArr is not changed";
    EXPECT_FALSE(g.lblFlyTim.isHidden());
    EXPECT_EQ(g.lblSpd.Caption(), "0.0 lpd");
    EXPECT_FLOAT_EQ(Spd, 313.2f) << "Spd keeps its value";
    EXPECT_TRUE(sound::SndFil().endsWith("/engine.mp3"));
    EXPECT_TRUE(sound::MusFil().endsWith("/space.mp3"));
    // a ready generator with no distance left: the wormhole button stays as it was
    EXPECT_FALSE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.cmdWrm.BackColor(), DarkRed);
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator not available\r\nShip in hyperspace");

    // with a distance left it becomes ready
    Dst = 500;
    ShwEng();
    EXPECT_TRUE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.cmdWrm.BackColor(), DarkGreen);
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator ready for use");
    EXPECT_EQ(g.lblWrmSts.ForeColor(), Brown);
}

TEST_F(MainScreenPanel, WormholeBlockOfAShipWithAGenerator)
{
    frmGam& g = support::StartCareer();
    g.ShwWrmPnl();
    for (QWidget* w : std::initializer_list<QWidget*>{&g.Label13, &g.lblWrmSts, &g.cmdWrm, &g.Line22, &g.Line23})
        EXPECT_FALSE(w->isHidden());
    // With the generator shown, the propulsion stripe grows from 233 to 305 pixels, and its end
    // moves from y 704 to 760.
    EXPECT_EQ(g.Shape2.geometry(), QRect(776, 472, 9, 305));
    EXPECT_EQ(g.imgStpEnd[2]->geometry(), QRect(776, 760, 8, 8));
}

TEST_F(MainScreenPanel, EngineBlinkFollowsThePower)
{
    frmGam& g = support::StartCareer();
    // The cases fit an interval of 1010 − 10 × EngPow ms: 10 at full power, 510 at half power and
    // 1000 at 1 %.
    const struct { float power; int interval; } cases[] = {{100, 10}, {50, 510}, {1, 1000}};
    g.cmdEng.setBackColor(DarkGreen);
    for (const auto& c : cases) {
        EngPow = c.power;
        g.tmrEngBlk_Timer();
        EXPECT_EQ(g.tmrEngBlk.Interval(), c.interval) << c.power;
    }
    // dark green and green in turn (three firings above: dark green → green → dark green → green)
    EXPECT_EQ(g.cmdEng.BackColor(), Green);
    g.tmrEngBlk_Timer();
    EXPECT_EQ(g.cmdEng.BackColor(), DarkGreen);
}

TEST_F(MainScreenPanel, PropulsionStatusBlinksWithTheEngineRhythm)
{
    frmGam& g = support::StartCareer();
    SndOn = True;
    EngPow = 70;
    // A known file is loaded first, so a hiding firing that played nothing leaves it in place.
    PlySnd("none");
    g.tmrEngStsBlk_Timer();
    EXPECT_TRUE(g.lblEngSts.isHidden());
    EXPECT_TRUE(sound::SndFil().endsWith("/none.mp3")) << "hiding plays nothing";
    g.tmrEngStsBlk_Timer();
    EXPECT_FALSE(g.lblEngSts.isHidden());
    // The showing firing plays the power sound named from EngPow, here p70 for a power of 70.
    EXPECT_TRUE(sound::SndFil().endsWith("/p70.mp3")) << sound::SndFil().toStdString();
}

TEST_F(MainScreenPanel, PowerDisplay)
{
    frmGam& g = support::StartCareer();
    EngPow = 50;
    g.ShwPow();
    EXPECT_EQ(g.lblEngPow.Caption(), "50 %");
    // The bar's full 201 pixels stand for 100 %, so 50 % gives 100.5 pixels, and Line1 stands at
    // 50 − 0.75 = 49.25.
    EXPECT_DOUBLE_EQ(g.picEngPow.Width(), 100.5);
    EXPECT_EQ(g.picEngPow.ScaleWidth(), 50);
    EXPECT_EQ(g.Line1.X1(), 49.25);
    EXPECT_EQ(g.Line1.X2(), 49.25);
    EngPow = 1;
    g.ShwPow();
    EXPECT_EQ(g.lblEngPow.Caption(), "1 %");
    // At 1 %, the bar's 2.01 pixels are shown as a width of 2.
    EXPECT_EQ(g.picEngPow.geometry().width(), 2);
}

TEST_F(MainScreenPanel, ClockShipMarkerArrivalWarningAndMessageTimers)
{
    frmGam& g = support::StartCareer();
    EXPECT_EQ(g.lblTim.Caption(), "00:00");
    // The pinned clock is read as hours and minutes. The seconds are dropped, so 07:09:59 shows as
    // 07:09.
    pinClock(QDateTime(QDate(2024, 3, 5), QTime(7, 9, 59)));
    g.tmrTim_Timer();
    EXPECT_EQ(g.lblTim.Caption(), "07:09");

    EXPECT_FALSE(g.shpShp.FillTransparent());
    // Each firing toggles the ship marker between an unfilled shape with a black border and a
    // white fill.
    g.tmrShpBlk_Timer();
    EXPECT_TRUE(g.shpShp.FillTransparent());
    EXPECT_EQ(g.shpShp.BorderColor(), rgb(0x000000));
    g.tmrShpBlk_Timer();
    EXPECT_FALSE(g.shpShp.FillTransparent());
    EXPECT_EQ(g.shpShp.FillColor(), rgb(0xFFFFFF));

    QWidget* five[] = {&g.Line10, &g.Line11, &g.lblFlyTim, &g.lblArr, &g.Label5};
    // The arrival block's five widgets hide and show together on alternate firings.
    g.tmrFlyTimBlk_Timer();
    for (QWidget* w : five) EXPECT_TRUE(w->isHidden());
    g.tmrFlyTimBlk_Timer();
    for (QWidget* w : five) EXPECT_FALSE(w->isHidden());
}

// The screens write decimal numbers as the desktop does; the files always keep the point.
TEST_F(MainScreenPanel, ScreenNumbersTakeTheSystemsDecimalSeparatorFilesKeepThePoint)
{
    // One locale writes decimals with a comma and the other with a point. The distance is matched
    // by a pattern because its value depends on where the click sets the course.
    const struct { QLocale locale; QString position, drag, speed, distance; } desktops[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1234,5 \\ -17,5", "10,8 %", "313,2 lpd", "^\\d+,\\d ly$"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "1234.5 \\ -17.5", "10.8 %", "313.2 lpd",
         "^\\d+\\.\\d ly$"}};
    for (const auto& d : desktops) {
        // The locale holds for one loop pass. Each pass loads its own career, and unloadAll at the
        // end of the pass lets the next locale start from a fresh screen.
        support::SystemLocale desktop(d.locale);
        frmGam& g = support::StartCareer();
        EXPECT_EQ(g.lblDat.Caption(), d.locale.toString(DatOfDay(GamDat), QLocale::LongFormat));
        CrdPosX = CrdPosY = 0;   // at Earth with the random factor 0
        RndFeed({0.0});
        CalDrg();
        EXPECT_EQ(g.lblDrg.Caption(), d.drag);
        CrdPosX = 1234.5f;
        CrdPosY = -17.5f;
        g.FilPnl();
        EXPECT_EQ(g.lblCrdPos.Caption(), d.position);
        TopSpd = 360, EngPow = 100, Drg = 0.13f, Str = StrMax = 100;
        CalSpd();
        EXPECT_EQ(g.lblSpd.Caption(), d.speed);
        support::ClickPixel(g, 420, 420);
        EXPECT_TRUE(QRegularExpression(d.distance).match(g.lblDst.Caption()).hasMatch()) << g.lblDst.Caption().toStdString();

        // The saved game must write 1234.5 with a point whatever the desktop locale.
        SavGam();
        QFile backup(GamPath());
        ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
        const QByteArray saved = backup.readAll();
        EXPECT_TRUE(saved.contains("1234.5")) << "the backup keeps the point";
        EXPECT_FALSE(saved.contains("1234,5"));
        // The score line of an empty entry must end in a number with a point, optionally with an
        // exponent, followed by CR LF.
        EXPECT_TRUE(QRegularExpression(",\\d+\\.\\d+(E[+-]\\d+)?\r\n$").match(ScrLin(ScrFld{})).hasMatch())
            << "the score list's check value keeps the point";
        backup.close();
        Forms::unloadAll();
    }
}
