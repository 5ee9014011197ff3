// SPDX-License-Identifier: GPL-3.0-or-later
// The tactical battle: its rules on their own, and the battle screen driven through its
// handlers and keys with a fed random source.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "backup/backup_files.h"
#include "career/frmGamOvr.h"
#include "career/log.h"
#include "combat/battle_rules.h"
#include "combat/frmBat.h"
#include "flight/frmGam.h"
#include "platform/Backdrop.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/random.h"
#include "state/rounding.h"
#include "support/combat.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/keys.h"
#include "support/timers.h"

using namespace platform;
using namespace script;
using support::OpenBattle;

namespace {

// Empty fixture, so these tests run with CombatTest's setup under their own name.
class Battle : public CombatTest {};

// Checks both visibility and caption, because a label can be hidden and still keep its old text;
// Label4 does this after a repair.
bool Shows(const Label& l, const QString& text) { return l.Visible() && l.Caption() == text; }
// Colour of the ready indicator: green means ready, yellow means reloading or just repaired, and
// red means failed or out of ammunition.
QColor Fill(const frmBat& b) { return b.shpFirRdy.FillColor(); }

// With no object as the target, the battle is against the enemy vessel, which the opening captions
// show as "Torvan vessel".
constexpr int16_t Vessel = NoObj;

}  // namespace

// ---- the rules ----

TEST(BattleRules, DamageIsTenTimesTheFactorToTheStepsAndHeavyFromFive)
{
    // single precision: the factors themselves are floats (0.95f is 0.949999988)
    EXPECT_NEAR(MisDam(0.95f, 44), 1.046739, 1e-6);
    // Ten times the factor to the power of the steps: 10 × 0.95² = 9.025, against 10 × 0.95⁴⁴ ≈
    // 1.047 at 44 steps.
    EXPECT_NEAR(MisDam(0.95f, 2), 9.025, 1e-6);
    // The planet's factor 0.97 loses less over distance: 10 × 0.97⁴⁴ ≈ 2.618.
    EXPECT_NEAR(MisDam(0.97f, 44), 2.617923, 1e-6);
    EXPECT_NEAR(MisDam(0.96f, 44), 1.659334, 1e-6);
    // The heavy-hit threshold includes 5 itself, and the float just below it is light.
    EXPECT_TRUE(HvyHit(5.0f)) << "a hit of exactly 5 is heavy";
    EXPECT_FALSE(HvyHit(std::nextafter(5.0f, 0.0f)));
}

TEST(BattleRules, EscapeChanceByHull)
{
    // The chance falls steeply once the hull is below full: 1.0 at 100, about 0.369 at 99, about
    // 0.067 at 50, and near 0 for a nearly destroyed hull.
    const struct { float str; double chance; } cases[] = {
        {100, 1.0}, {99, 0.369}, {90, 0.206}, {50, 0.067}, {0.001f, 0.0}};
    // With StrMax at 100, Str reads directly as a percentage of the hull.
    StrMax = 100;
    for (const auto& c : cases) {
        Str = c.str;
        EXPECT_NEAR(EscChn(), c.chance, 0.001) << "hull " << c.str;
    }
}

// Reload is FirInt × (2 − Str/StrMax). Enemy fire is 3000 plus 3000 times the draw. Repair is
// 50000 times its argument, but never below 1.
TEST(BattleRules, ReloadAndRepairTimes)
{
    StrMax = 100;
    FirInt = 5000;
    Str = 50;
    EXPECT_EQ(RldInt(), 7500) << "half a hull reloads in 1.5 times the time";
    Str = 100;
    EXPECT_EQ(RldInt(), 5000);
    // A draw of 0 gives 3000 and a draw near 1 gives 6000, so enemy shots come 3 to 6 seconds
    // apart.
    EXPECT_EQ(EnmFirInt(0.0), 3000);
    EXPECT_EQ(EnmFirInt(0.99999), 6000);
    EXPECT_EQ(FixInt(0.5), 25000);
    // 50000 × 0.000001 would round to 0, yet the interval stays at 1.
    EXPECT_EQ(FixInt(0.000001), 1) << "a repair always ends";
    Str = 90;
    // Failure chance is 1 − √(1 − (1 − Str/StrMax)²). At Str 90: 1 − √0.99 ≈ 0.005.
    EXPECT_NEAR(FlrChn(), 1 - std::sqrt(1 - 0.01), 1e-7);
}

// ---- opening ----

TEST_F(Battle, OpeningAgainstAVesselAndAnObject)
{
    // Music and sound are switched on so that the names of the files being played can be checked.
    MusOn = SndOn = True;
    frmBat& b = OpenBattle(Vessel, 120);
    EXPECT_EQ(b.lblObj.Caption(), "Torvan vessel");
    EXPECT_EQ(b.Label1.Caption(), "SFS Skyliner");
    EXPECT_EQ(b.lblTim.Caption(), "00:00");
    EXPECT_EQ(b.lblAmm.Caption(), "100");
    // The vessel's weapon factor is the 0.95 used in the damage rules above.
    EXPECT_FLOAT_EQ(EnmWpnFac, 0.95f);
    EXPECT_TRUE(sound::MusFil().endsWith("/fight.mp3"));
    EXPECT_TRUE(sound::SndFil().endsWith("/open.mp3"));
    EXPECT_EQ(Forms::get<frmGam>().lblMsg.Caption(), "“We’re in weapon’s range!”");
    // The ship opens at 46 and the opponent at 1. The opponent's opening missile is already under
    // way at 1.8.
    EXPECT_EQ(b.shpShp.Left(), 46);
    EXPECT_EQ(b.shpEnm.Left(), 1);
    EXPECT_DOUBLE_EQ(b.shpEnmMis.Left(), 1.8);
    EXPECT_TRUE(b.shpEnmMis.Visible());
    EXPECT_FALSE(b.shpFrdMis.Visible());
    EXPECT_TRUE(b.tmrEnmMisFly.Enabled() && b.tmrEnmFir.Enabled() && b.tmrTim.Enabled() && b.tmrSndChk.Enabled());
    // 4500 is EnmFirInt(0.5).
    EXPECT_EQ(b.tmrEnmFir.Interval(), 4500);
    // At full hull the reload interval is FirInt itself, and the timer stays off because the
    // weapon starts ready.
    EXPECT_EQ(b.tmrFrdFir.Interval(), 5000);
    EXPECT_FALSE(b.tmrFrdFir.Enabled());
    EXPECT_EQ(Fill(b), rgb(0x00FF00)) << "the weapon starts ready";
    for (const Label* l : {&b.Label2, &b.Label3, &b.lblMsg, &b.Label4}) EXPECT_FALSE(l->Visible());
    // Unloading makes the next OpenBattle build a fresh form.
    b.Unload();

    // Planet and station each bring their own weapon factor and name.
    const struct { int16_t target; QString name; float fac; } objects[] = {
        {support::TvnPlanet, "Planet Joyet", 0.97f}, {support::TvnStation, "Space station KaJayBar", 0.96f}};
    for (const auto& o : objects) {
        frmBat& ob = OpenBattle(o.target, 800);
        EXPECT_EQ(ob.lblObj.Caption(), o.name);
        EXPECT_FLOAT_EQ(EnmWpnFac, o.fac);
        ob.Unload();
    }
}

TEST_F(Battle, AWornShipOpensWithWarningsAndASlowerReload)
{
    // A hull of 20 triggers the critical warning, and 15 rounds trigger the ammunition warning.
    Str = 20, StrRep = 60, Amm = 15;
    frmBat& b = OpenBattle(Vessel);
    EXPECT_TRUE(Shows(b.Label2, "WARNING! Ship’s state critical!"));
    EXPECT_TRUE(Shows(b.Label3, "Ammunition low!"));
    // 5000 × (2 − 20/100) = 9000.
    EXPECT_EQ(b.tmrFrdFir.Interval(), 9000);
    // Green height follows Str and red height follows StrRep, on a picture scaled to 100, so the
    // green top is 100 − 20 = 80.
    EXPECT_NEAR(b.shpStrGrn.Height(), 20, 1e-4);
    EXPECT_NEAR(b.shpStrGrn.Top(), 80, 1e-4) << "bars stand on the bottom of their picture";
    EXPECT_NEAR(b.shpStrRed.Height(), 60, 1e-4);
    EXPECT_DOUBLE_EQ(b.shpEnmStr.Height(), 100);
}

// ---- hits ----

TEST_F(Battle, DamageByDistanceForEachOpponent)
{
    // An enemy missile fired from 2 flies at − 2 steps. At 4 this gives 10 × 0.95² = 9.025, 10 ×
    // 0.97² = 9.409 and 10 × 0.96² = 9.216.
    const struct { int16_t target; int at; float taken; } cases[] = {
        {Vessel, 46, 1.046739f}, {Vessel, 4, 9.025f},
        {support::TvnPlanet, 46, 2.617923f}, {support::TvnPlanet, 4, 9.409f},
        {support::TvnStation, 46, 1.659334f}, {support::TvnStation, 4, 9.216f}};
    for (const auto& c : cases) {
        // State is reset between cases so Str, EnmStr and the counters start from their defaults.
        NewWorld();
        // The player's own factor, so the return shot deals MisDam(0.96, steps).
        WpnFac = 0.96f;
        frmBat& b = OpenBattle(c.target, 100);
        support::MoveShipTo(b, c.at);
        // The first draw sets the next enemy interval. The second, 0.99, keeps a heavy hit from
        // failing the weapons.
        RndFeed({0.5, 0.99});   // the next shot's interval; no weapon failure on a heavy hit
        b.tmrEnmMisFly_Timer(); // the opening missile, then one fired at 2
        b.tmrEnmFir_Timer();
        // StepEnemyMissile returns the number of steps the missile flew.
        EXPECT_EQ(support::StepEnemyMissile(b), c.at - 2);
        EXPECT_FALSE(b.shpEnmMis.Visible());
        // Str started at 100, so 100 − Str is the damage taken, and DamRcv records the same
        // amount.
        EXPECT_NEAR(100 - Str, c.taken, 1e-4) << "at " << c.at;
        EXPECT_NEAR(DamRcv, c.taken, 1e-6);
        EXPECT_EQ(EnmShtCnt, 1) << "the opening missile is not counted";

        b.FirMis();
        support::FlyOwnMissile(b);
        EXPECT_EQ(FrdMisStp, c.at - 2);
        EXPECT_NEAR(100 - EnmStr, MisDam(0.96f, c.at - 2), 1e-4);
        // Only at distance 4 is the player's hit heavy: MisDam(0.96, 2) = 9.216 ≥ 5. At 46 it is
        // about 1.66.
        EXPECT_EQ(Scr, c.at == 4 ? 5 : 0) << "a heavy hit of the player scores 5";
        EXPECT_EQ(DayNoFgt, 0);
        // The opponent's bar height follows EnmStr on its 100-unit scale.
        EXPECT_NEAR(b.shpEnmStr.Height(), EnmStr, 1e-4);
        b.Unload();
    }
}

TEST_F(Battle, HitMessagesAndTheIrreparablePartOfADamage)
{
    frmBat& b = OpenBattle(Vessel);
    // At 46 the hit is about 1.05, below 5, so it is light.
    support::StepEnemyMissile(b);   // light hit at 46
    EXPECT_TRUE(Shows(b.lblMsg, "Light hit!"));
    EXPECT_TRUE(b.tmrMsg.Enabled());
    // The message timer's tick hides the hit message.
    b.tmrMsg_Timer();
    EXPECT_FALSE(b.lblMsg.Visible());

    Str = 60, StrRep = 100;
    support::MoveShipTo(b, 4);
    RndFeed({0.5, 0.99});
    b.tmrEnmFir_Timer();
    support::StepEnemyMissile(b);
    // s is the hull fraction after the hit: (60 − 9.025)/100 = 0.50975.
    const float s = (60 - 9.025f) / 100;
    EXPECT_FLOAT_EQ(Str, 60 - 9.025f);
    // The repairable limit drops by (1 − s)² × d² / 100 ≈ 0.2403 × 81.45 / 100 ≈ 0.196, leaving
    // StrRep ≈ 99.80.
    EXPECT_FLOAT_EQ(StrRep, float(100 - (1 - s) * (1 - s) * 9.025 * 9.025 / 100));
    // 50.975 is shown rounded, as 51 percent.
    EXPECT_TRUE(Shows(b.lblMsg, "Heavy hit! Structure at 51 percent!"));
    // 5000 × (2 − 0.50975) = 7451.25, which rounds to 7451.
    EXPECT_EQ(b.tmrFrdFir.Interval(), int(Round(5000 * (2 - double(Str / StrMax))))) << "reload slows with the hull";
}

TEST_F(Battle, TheHullFallingToAQuarterWarns)
{
    // A heavy hit of 9.025 takes 30 down to 20.975, below a quarter of the hull.
    Str = 30;
    frmBat& b = OpenBattle(Vessel);
    support::MoveShipTo(b, 4);
    // A high draw keeps the weapons working, so only the hull warning is tested.
    RndFeed({0.99});
    support::StepEnemyMissile(b);
    EXPECT_TRUE(Shows(b.Label2, "WARNING! Ship’s state critical!"));
}

TEST_F(Battle, DodgingBySteppingOntoTheMissile)
{
    frmBat& b = OpenBattle(Vessel);
    while (Round(b.shpEnmMis.Left()) < 45) b.tmrEnmMisFly_Timer();
    // Moving from 46 to 45 puts the ship on the missile's cell, and the missile passes without a
    // collision.
    b.MovShp(-1);   // onto the missile's cell, just before it would reach the ship
    for (int k = 0; k < 10; ++k) b.tmrEnmMisFly_Timer();
    EXPECT_FLOAT_EQ(Str, 100);
    EXPECT_TRUE(b.shpEnmMis.Visible()) << "it flies on out of the strip";
    // The missile flies past the ship's usual position of 46 and the strip's last cell.
    EXPECT_GT(b.shpEnmMis.Left(), 49);
}

TEST_F(Battle, TheHiddenNameIsNeverHit)
{
    // Only the exact, case-sensitive join "SilverHawk" is immune, even when it is split across the
    // first name and the nickname.
    const struct { QString first, nick, family; bool immune; } names[] = {
        {"Silver", "", "Hawk", true}, {"Sil", "ver", "Hawk", true},
        {"silver", "", "Hawk", false}, {"Silver", "", "Hawks", false}};
    for (const auto& n : names) {
        NewWorld();
        PlyFstNam = n.first, PlyNikNam = n.nick, PlyFamNam = n.family;
        frmBat& b = OpenBattle(Vessel, 100);
        support::StepEnemyMissile(b);
        EXPECT_EQ(Str == 100, n.immune) << (n.first + n.nick + n.family).toStdString();
        b.FirMis();
        support::FlyOwnMissile(b);
        // Immunity protects only the player's hull. Own missiles still damage the opponent.
        EXPECT_LT(EnmStr, 100) << "the player's missiles work as usual";
        b.Unload();
    }
}

// ---- the weapon ----

TEST_F(Battle, FiringReloadingAndAmmunition)
{
    SndOn = True;
    // One shot takes 21 rounds down to 20, the level where the low-ammunition warning begins.
    Amm = 21;
    frmBat& b = OpenBattle(Vessel);
    EXPECT_FALSE(b.Label3.Visible());
    support::MoveShipTo(b, 30);
    b.FirMis();
    EXPECT_TRUE(sound::SndFil().endsWith("/shot.mp3"));
    EXPECT_EQ(Amm, 20);
    EXPECT_EQ(ShtCnt, 1);
    EXPECT_EQ(b.lblAmm.Caption(), "20");
    EXPECT_TRUE(Shows(b.Label3, "Ammunition low!")) << "a shot that leaves exactly 20 rounds";
    // Yellow with a dark yellow border marks the weapon as reloading.
    EXPECT_EQ(Fill(b), rgb(0xFFFF00));
    EXPECT_EQ(b.shpFirRdy.BorderColor(), rgb(0x808000));
    EXPECT_EQ(b.shpFrdMis.Left(), 30);
    EXPECT_TRUE(b.tmrFrdMisFly.Enabled() && b.tmrFrdFir.Enabled());
    // A second shot is refused while the reload timer runs.
    b.FirMis();
    EXPECT_EQ(Amm, 20) << "no second shot while reloading";
    // The reload's end plays a ping, turns the indicator green and stops its timer.
    b.tmrFrdFir_Timer();
    EXPECT_TRUE(sound::SndFil().endsWith("/ping.mp3"));
    EXPECT_EQ(Fill(b), rgb(0x00FF00));
    EXPECT_FALSE(b.tmrFrdFir.Enabled());

    // Firing the last round shows "Out of ammunition!" and a red indicator with a dark red border.
    Amm = 1;
    b.FirMis();
    EXPECT_TRUE(Shows(b.Label3, "Out of ammunition!"));
    EXPECT_EQ(Fill(b), rgb(0xFF0000));
    EXPECT_EQ(b.shpFirRdy.BorderColor(), rgb(0x800000));
    // With no rounds left, the reload's end leaves the indicator red.
    b.tmrFrdFir_Timer();
    EXPECT_EQ(Fill(b), rgb(0xFF0000)) << "no reload without ammunition";
}

TEST_F(Battle, NoAmmunitionAtTheStart)
{
    Amm = 0;
    frmBat& b = OpenBattle(Vessel);
    // Key events go to the active window, so the test waits until it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    EXPECT_EQ(Fill(b), rgb(0xFF0000));
    EXPECT_TRUE(Shows(b.Label3, "Out of ammunition!"));
    sendKeyToActive(vk::Space);
    EXPECT_EQ(ShtCnt, 0);
    EXPECT_FALSE(b.shpFrdMis.Visible());
    RndFeed({0.5});
    // At full hull EscChn is 1, so a draw of 0.5 escapes.
    sendKeyToActive(vk::Esc);   // an undamaged ship always escapes
    EXPECT_FALSE(Forms::loaded<frmBat>());
}

TEST_F(Battle, AHeavyHitCanFailTheWeaponsAndAnotherRestartsTheRepair)
{
    SndOn = True;
    frmBat& b = OpenBattle(Vessel);
    support::MoveShipTo(b, 4);
    // The weapon is reloading when the hit comes, so the test can check that the reload stops.
    b.FirMis();   // reloading when the hit comes
    // A draw of 0 is below any positive failure chance, so a heavy hit always fails the weapons.
    RndFeed({0.0});
    support::StepEnemyMissile(b);
    // q1 is the failure chance after the hit. The repair interval is 50000 × q1.
    const double q1 = 1 - std::sqrt(1 - std::pow(1 - double(Str / StrMax), 2));
    EXPECT_EQ(Fill(b), rgb(0xFF0000));
    EXPECT_FALSE(b.tmrFrdFir.Enabled()) << "the reload stops";
    EXPECT_TRUE(Shows(b.Label4, "Weapon systems failed! Repair in progress..."));
    EXPECT_TRUE(b.tmrWpnFix.Enabled());
    EXPECT_EQ(b.tmrWpnFix.Interval(), int(Round(50000 * q1)));

    RndFeed({0.3, 0.0});   // next enemy interval, then the failure draw
    b.tmrEnmFir_Timer();
    support::StepEnemyMissile(b);
    // The lower hull gives a larger q, so the second failure restarts the repair with a longer
    // interval.
    const double q2 = 1 - std::sqrt(1 - std::pow(1 - double(Str / StrMax), 2));
    EXPECT_GT(q2, q1);
    EXPECT_EQ(b.tmrWpnFix.Interval(), int(Round(50000 * q2))) << "the repair restarts with the new time";

    // After the repair the weapon goes to yellow and starts reloading rather than becoming ready
    // at once.
    b.tmrWpnFix_Timer();
    EXPECT_TRUE(sound::SndFil().endsWith("/ping.mp3"));
    EXPECT_TRUE(Shows(b.Label4, "Weapons available again!"));
    EXPECT_EQ(Fill(b), rgb(0xFFFF00));
    EXPECT_TRUE(b.tmrFrdFir.Enabled());
    EXPECT_FALSE(b.tmrWpnFix.Enabled());
    b.tmrFrdFir_Timer();
    // The reload's end hides Label4 but leaves its failure caption.
    EXPECT_FALSE(b.Label4.Visible());
    EXPECT_EQ(b.Label4.Caption(), "Weapon systems failed! Repair in progress...");
    EXPECT_EQ(Fill(b), rgb(0x00FF00));
}

TEST_F(Battle, WithoutAmmunitionAHeavyHitFailsNothing)
{
    Amm = 0;
    frmBat& b = OpenBattle(Vessel);
    support::MoveShipTo(b, 4);
    // Even a draw of 0 fails nothing when there are no rounds.
    RndFeed({0.0});
    support::StepEnemyMissile(b);
    EXPECT_FALSE(b.tmrWpnFix.Enabled());
    EXPECT_FALSE(b.Label4.Visible());
}

// ---- keys, clock, music ----

TEST_F(Battle, KeysMoveTheShipWithinFourToFortySix)
{
    frmBat& b = OpenBattle(Vessel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    // Right and Down both fail to move past the upper limit of 46.
    sendKeyToActive(vk::Right);
    sendKeyToActive(vk::Down);
    EXPECT_EQ(b.shpShp.Left(), 46);
    // Left and Up each move the ship one unit toward the opponent.
    sendKeyToActive(vk::Left);
    sendKeyToActive(vk::Up);
    EXPECT_EQ(b.shpShp.Left(), 44);
    // Fifty presses stop at the lower limit of 4.
    for (int k = 0; k < 50; ++k) sendKeyToActive(vk::Left);
    EXPECT_EQ(b.shpShp.Left(), 4);
    // Down moves the ship one unit away from the opponent, from 4 to 5.
    sendKeyToActive(vk::Down);
    EXPECT_EQ(b.shpShp.Left(), 5);
    // a held key: the system's repeated presses move it a unit each
    for (int k = 0; k < 3; ++k) {
        // The last argument marks the press as auto-repeated, and each repeat still moves one
        // unit, from 5 to 8.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&b, &held);
    }
    EXPECT_EQ(b.shpShp.Left(), 8);
    // Space fires from the ship's current cell.
    sendKeyToActive(vk::Space);
    EXPECT_EQ(ShtCnt, 1);
    EXPECT_EQ(b.shpFrdMis.Left(), 8);
}

TEST_F(Battle, ClockAndMusic)
{
    MusOn = SndOn = True;
    frmBat& b = OpenBattle(Vessel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    // Each tick adds a second to BatTim: 65 is shown as 01:05.
    for (int k = 0; k < 65; ++k) b.tmrTim_Timer();
    EXPECT_EQ(BatTim, 65);
    EXPECT_EQ(b.lblTim.Caption(), "01:05");
    EXPECT_EQ(b.tmrSndChk.Interval(), 63000);

    sendKeyToActive(vk::M);
    EXPECT_EQ(MusOn, False);
    // Stopping the music leaves an empty track name, so the path ends in "/data/.mp3".
    EXPECT_TRUE(sound::MusFil().endsWith("/data/.mp3")) << "the music stops";
    b.tmrSndChk_Timer();
    EXPECT_TRUE(sound::MusFil().endsWith("/data/.mp3")) << "the repeat plays nothing while music is off";
    sendKeyToActive(vk::M);
    EXPECT_EQ(MusOn, True);
    EXPECT_TRUE(sound::MusFil().endsWith("/fight.mp3"));
    sendKeyToActive(vk::S);
    EXPECT_EQ(SndOn, False);
}

// ---- outcomes ----

TEST_F(Battle, EscapeAtFullStructureAlwaysSucceedsAndCostsCourage)
{
    const struct { int16_t target; int merit; } cases[] = {{Vessel, 1}, {support::TvnPlanet, 5}, {support::TvnStation, 2}};
    for (const auto& c : cases) {
        NewWorld();
        MusOn = SndOn = True;
        frmBat& b = OpenBattle(c.target, 300);
        // Even the highest draw escapes when the hull is full.
        RndFeed({0.9999999});
        b.TryEsc();
        EXPECT_FALSE(Forms::loaded<frmBat>());
        // At full hull the escape costs 2 × 1², taking Rep from 3 to 1.
        EXPECT_FLOAT_EQ(Rep, 3 - 2) << "2 × 1² off the courage rating";
        // Merit points depend on the opponent: 1 for the vessel, 5 for the planet, 2 for the
        // station.
        EXPECT_EQ(MrtPts, c.merit);
        EXPECT_TRUE(sound::SndFil().endsWith("/close.mp3"));
        EXPECT_TRUE(sound::MusFil().endsWith("/space.mp3"));
        EXPECT_EQ(Forms::get<frmGam>().lblMsg.Caption(), "“We were able to escape from battle.”");
        const QString entry = c.target == Vessel ? QString("Fighted enemy vessel.")
                                                 : "Arrived at " + ObjKnd[c.target] + " " + ObjNam[c.target] + " and attacked.";
        EXPECT_TRUE(LogTxt().contains("\r\n" + entry + "\r\n"));
        EXPECT_TRUE(BakExs()) << "an escape is saved";
        // The backup is removed so the next case starts without one.
        DelBak();
    }
}

TEST_F(Battle, AMissileInFlightAtTheEscapeCountsAsFiredAndDealsNothing)
{
    frmBat& b = OpenBattle(support::TvnPlanet, 300);
    // The escape writes the battle's opponent strength back over this value.
    ObjDef[support::TvnPlanet] = 999;
    b.FirMis();
    b.tmrFrdMisFly_Timer();
    RndFeed({0.0});
    // A draw of 0 is below EscChn at full hull, so the escape succeeds.
    b.TryEsc();
    EXPECT_EQ(ShtCnt, 1);
    EXPECT_EQ(Amm, 99);
    EXPECT_FLOAT_EQ(DamDlt, 0);
    // The in-flight missile never hit, so the opponent's 300 goes back unchanged.
    EXPECT_FLOAT_EQ(ObjDef[support::TvnPlanet], 300) << "the object keeps the damage done, none here";
}

TEST_F(Battle, AFailedEscapeChangesNothingAndAnEscapedObjectKeepsAtLeast50)
{
    Str = 50;
    Amm = 21;
    frmBat& b = OpenBattle(support::TvnStation, 30);
    // At Str 50 EscChn is about 0.067, so 0.07 fails and 0.06 succeeds.
    RndFeed({0.07});
    b.TryEsc();
    EXPECT_TRUE(Forms::loaded<frmBat>());
    EXPECT_FLOAT_EQ(Rep, 3);
    RndFeed({0.06});
    b.TryEsc();
    EXPECT_FALSE(Forms::loaded<frmBat>());
    // The station opened at 30 and leaves with 50.
    EXPECT_FLOAT_EQ(ObjDef[support::TvnStation], 50);
    // s = 50/100, so the cost is 2 × 0.25.
    EXPECT_FLOAT_EQ(Rep, 3 - 2 * 0.25f) << "above a quarter of the hull and 20 rounds it costs 2 × s²";
}

TEST_F(Battle, ADestroyedVesselCountsForTheWarAndTheStars)
{
    frmGam& g = support::StartCareer();
    MusOn = SndOn = True;
    // With four ships destroyed, the fifth brings up the first star but not the second.
    ShpDes = 4;
    g.ShwStr();
    SekX = 5, SekY = 3;
    SekTvn[3][5] = 0.0011f;
    const float fleet = FltTvn, men = MrlMen, apr = MrlApr, tvn = MrlTvn;
    // The opponent opens at 1, so one light hit destroys it.
    frmBat& b = OpenBattle(Vessel, 1);
    b.FirMis();
    support::FlyOwnMissile(b);
    EXPECT_FALSE(Forms::loaded<frmBat>());
    EXPECT_EQ(ShpDes, 5);
    EXPECT_EQ(MrtPts, 10);
    EXPECT_EQ(Scr, 100);
    EXPECT_FLOAT_EQ(FltTvn, fleet - 1);
    EXPECT_FLOAT_EQ(MrlTvn, tvn - 0.05f);
    EXPECT_FLOAT_EQ(MrlMen, men + 0.05f);
    EXPECT_FLOAT_EQ(MrlApr, apr + 0.05f);
    // The sector cell drops by 0.001, from 0.0011 to 0.0001.
    EXPECT_NEAR(SekTvn[3][5], 0.0001f, 1e-7);
    EXPECT_TRUE(g.imgStr1.Visible());
    EXPECT_FALSE(g.imgStr2.Visible());
    EXPECT_EQ(g.lblMsg.Caption(), "“The enemy vessel has been destroyed!”");
    EXPECT_TRUE(LogTxt().contains("\r\nDestroyed enemy vessel.\r\n"));
    EXPECT_TRUE(BakExs()) << "a destroyed vessel is saved";
    EXPECT_TRUE(sound::SndFil().endsWith("/close.mp3"));
    EXPECT_TRUE(sound::MusFil().endsWith("/space.mp3"));
}

TEST_F(Battle, AShipShotToPiecesEndsTheGame)
{
    // At 1, even a light hit from 46 ends the hull.
    Str = 1;
    frmBat& b = OpenBattle(support::TvnPlanet, 500);
    support::StepEnemyMissile(b);
    EXPECT_LE(Str, 0);
    // The game-over code for dying in battle is 17.
    EXPECT_EQ(GamOvrCod, 17);
    EXPECT_FALSE(Forms::loaded<frmBat>());
    ASSERT_TRUE(Forms::loaded<frmGamOvr>());
    EXPECT_TRUE(Forms::get<frmGamOvr>().Visible()) << "the end screen opens at once";
    EXPECT_EQ(Forms::get<frmGamOvr>().Label2.Caption(), "In battle against the Torvans, your ship has been destroyed.");
    EXPECT_FALSE(BakExs()) << "a lost game is not saved";
}

TEST_F(Battle, ATorvanCellBelow0Point0011StaysAsItIs)
{
    SekX = 5, SekY = 3;
    // Just under 0.0011 the cell is left alone by VslDes, so it never goes below 0.0001.
    SekTvn[3][5] = 0.00109f;
    VslDes();
    EXPECT_FLOAT_EQ(SekTvn[3][5], 0.00109f);
}

// A battle runs on its own precise timers while the main screen's keep firing behind it.
TEST_F(Battle, RunsInRealTimeOverTheMainScreen)
{
    frmGam& g = support::StartCareer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    ASSERT_TRUE(g.tmrShpBlk.Enabled());
    BatTgt = Vessel;
    EnmStr = EnmStrMax = 100;
    // Stepped timers advance every running timer, the main screen's included, under the test's
    // control.
    support::SteppedTimers clock;
    int steps = -1;
    // The single shot runs inside the modal loop that ShowModal starts.
    QTimer::singleShot(0, [&] {
        clock.step(400);
        steps = EnmMisStp;
        RndFeed({0.5});
        // At full hull the escape always succeeds, which closes the modal form and returns control
        // to the test.
        sendKeyToActive(vk::Esc);
    });
    Forms::get<frmBat>().ShowModal();
    EXPECT_FALSE(Forms::loaded<frmBat>());
    // After 400 of stepped time the enemy missile has moved 3 to 10 steps.
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 10);
}
