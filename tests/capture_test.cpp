// SPDX-License-Identifier: GPL-3.0-or-later
// Capturing an enemy object: the wait, the chance from the crew's experience, both outcomes,
// and the way there from a won battle.
#include <QTest>
#include <QTimer>

#include "backup/backup_files.h"
#include "backup/load_game.h"
#include "career/log.h"
#include "combat/capture_rules.h"
#include "combat/frmBat.h"
#include "combat/frmEnt.h"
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

using namespace platform;
using namespace script;
using support::TvnPlanet;
using support::TvnStation;
using support::XroakPlanet;

namespace {

// Each test starts inside a new career, with music and sound switched on so that the files the
// dialog asks the sound module to play can be checked afterwards.
class Capture : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        support::StartCareer();
        // With these two flags off, MusFil and SndFil would not show what the dialog asked for,
        // and the sound assertions below would have nothing to check.
        MusOn = SndOn = True;
    }

    // The dialog as the battle leaves it: the ship at the object, its defense broken.
    frmEnt& Open(int16_t object, double delayDraw = 0.5)
    {
        // The dialog reads the target from BatTgt and the ship's place from ObjCur, so both are
        // set before it is shown.
        BatTgt = ObjCur = object;
        ObjDef[object] = 50;
        // Show draws the length of the wait, so this draw must be queued before Show is called;
        // the first test shows how the draw maps to the interval.
        RndFeed({delayDraw});
        frmEnt& e = Forms::get<frmEnt>();
        e.Show();
        return e;
    }

    // The word of the boarding party, with the draw r.
    void Outcome(frmEnt& e, double r)
    {
        // The timer is fired by hand rather than waited for, so the outcome comes at once and uses
        // this draw.
        RndFeed({r});
        e.tmrEnt_Timer();
    }
};

const QString Wait = "You  managed  to  break  through  the  ene- my’s  defense.  After  that you sent some of "
                     "your  men  to  capture  the  object. Now you are waiting for word of them...";

}  // namespace

TEST_F(Capture, TheWaitTakesEightToSixteenSecondsAndKeysDoNothing)
{
    // The expected intervals fit 8000 + 8000 × r milliseconds: 0.0 gives 8000, 0.5 gives 12000,
    // and 0.99999 gives 15999.92, which comes out as 16000.
    const struct { double r; int ms; } delays[] = {{0.0, 8000}, {0.5, 12000}, {0.99999, 16000}};
    for (const auto& d : delays) {
        frmEnt& e = Open(TvnPlanet, d.r);
        EXPECT_EQ(e.tmrEnt.Interval(), d.ms);
        e.Unload();
    }
    frmEnt& e = Open(TvnPlanet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    EXPECT_TRUE(e.tmrEnt.Enabled() && e.tmrTim.Enabled());
    EXPECT_EQ(e.tmrTim.Interval(), 1000);
    EXPECT_FALSE(e.cmdOK.Visible());
    EXPECT_EQ(e.Label1.Caption(), Wait);
    EXPECT_TRUE(sound::MusFil().endsWith("/data/.mp3")) << "the music stops";
    // Each tick of the one-second timer adds one dot to the caption and plays a click, so two
    // ticks leave two extra dots.
    e.tmrTim_Timer();
    e.tmrTim_Timer();
    EXPECT_EQ(e.Label1.Caption(), Wait + "..");
    EXPECT_TRUE(sound::SndFil().endsWith("/click.mp3"));
    // The keys reach whichever window is active, and the dialog opened by Open is that window
    // here.
    for (int key : {vk::Return, vk::Esc, vk::Space, vk::A}) sendKeyToActive(key);
    EXPECT_TRUE(Forms::loaded<frmEnt>()) << "keys do nothing before the outcome";
    EXPECT_EQ(CapCnt, 0);
}

TEST_F(Capture, TheChanceGrowsWithExperience)
{
    // The expected chances fit cap / (cap + 10) for the station and cap / (cap + 20) for the
    // planet; for example, 3 experience at the planet gives 3 / 23.
    const struct { int16_t object; int16_t cap; double p; } cases[] = {
        {TvnPlanet, 0, 0.0}, {TvnStation, 0, 0.0}, {TvnStation, 1, 1.0 / 11},
        {TvnPlanet, 1, 1.0 / 21}, {TvnStation, 3, 3.0 / 13}, {TvnPlanet, 3, 3.0 / 23}};
    for (const auto& c : cases) {
        CapCnt = c.cap;
        EXPECT_DOUBLE_EQ(CapChn(c.object), c.p);
    }
}

TEST_F(Capture, AFailureRewardsTheAttemptOnly)
{
    // On a failure, the merit is 50 at the planet and 20 at the station, and the experience still
    // rises by one.
    const struct { int16_t object; int merit; } cases[] = {{TvnPlanet, 50}, {TvnStation, 20}};
    for (const auto& c : cases) {
        MrtPts = 0, CapCnt = 0;
        const int16_t tvn = ObjTvn;
        frmEnt& e = Open(c.object);
        Outcome(e, 0.0);   // the first attempt of a career fails whatever the draw
        EXPECT_EQ(e.Label1.Caption(), "Your   men  were  not  successful.  Many  of them  did  not  make  it back to the "
                                      "ship and are now prisoners of the Torvans or dead.");
        EXPECT_TRUE(LogTxt().contains("\r\nArrived at " + ObjKnd[c.object] + " " + ObjNam[c.object] +
                                      ", attacked, and failed to capture\r\n"));
        EXPECT_TRUE(sound::MusFil().endsWith("/intro.mp3"));
        EXPECT_EQ(MrtPts, c.merit);
        EXPECT_EQ(CapCnt, 1);
        EXPECT_EQ(ObjCtl[c.object], "Torvans");
        EXPECT_EQ(ObjTvn, tvn);
        EXPECT_FLOAT_EQ(ObjDef[c.object], 50);
        EXPECT_TRUE(e.cmdOK.Visible());
        EXPECT_FALSE(e.tmrTim.Enabled() || e.tmrEnt.Enabled());
        e.cmdOK_Click();
        EXPECT_FALSE(Forms::loaded<frmEnt>());
        EXPECT_TRUE(sound::SndFil().endsWith("/click.mp3"));
    }
}

TEST_F(Capture, AFailureThenASuccessLeavesThreeExperience)
{
    // With no experience the chance is zero, so this first attempt fails and leaves CapCnt at 1,
    // which makes the station's chance 1 / 11.
    frmEnt& first = Open(TvnStation);
    Outcome(first, 0.0);
    first.Unload();
    frmEnt& second = Open(TvnStation);
    // A draw just below 1 / 11 succeeds. The success adds two experience, taking 1 to 3, which
    // gives the station a chance of 3 / 13.
    Outcome(second, 1.0 / 11 - 1e-9);
    EXPECT_EQ(ObjCtl[TvnStation], "Humans");
    EXPECT_EQ(CapCnt, 3);
    EXPECT_DOUBLE_EQ(CapChn(TvnStation), 3.0 / 13);
}

TEST_F(Capture, ADrawAtTheChanceFails)
{
    CapCnt = 1;
    frmEnt& e = Open(TvnStation);
    // The draw equals the chance here, and success needs a draw strictly below it, so the attempt
    // fails.
    Outcome(e, 1.0 / 11);
    EXPECT_EQ(ObjCtl[TvnStation], "Torvans");
}

TEST_F(Capture, SuccessHandsTheObjectToItsPeopleOrTheHumans)
{
    const int16_t apaarPlanet = 36;   // La’arta, held by the Torvans for this case
    // The resources of La’arta move from the Apa’ar total to the Torvan total, so that the three
    // totals stay consistent before the capture hands the planet back.
    ObjCtl[apaarPlanet] = "Torvans";
    ObjApr -= ObjRes[apaarPlanet];
    ObjTvn += ObjRes[apaarPlanet];
    const struct { int16_t object; QString side; QString report; uint32_t marker; } cases[] = {
        {XroakPlanet, "Humans",
         "Success! Your men were able to defeat the Torvans. Planet Xroak is now under control of the Humans !", 0x0000FF},
        {TvnStation, "Humans",
         "Success! Your men were able to defeat the Torvans. Space station KaJayBar is now under control of the Humans !",
         0x0000AA},
        {apaarPlanet, "Apa’ars",
         "Success! Your men were able to defeat the Torvans. Planet La’arta is now under control of the Apa’ars again !",
         0x00FF00}};
    for (const auto& c : cases) {
        // Ten experience makes a draw of 0 a success at every object, and afterwards the count is
        // 12, because a success adds two.
        CapCnt = 10, MrtPts = 0, Scr = 0, Rep = 24.5f;
        // These totals are taken before the capture so that the transfer of the object's
        // resources, res, from the Torvans to the new holder can be checked.
        const int16_t men = ObjMen, apr = ObjApr, tvn = ObjTvn, res = int16_t(ObjRes[c.object]);
        const bool planet = ObjKnd[c.object] == "Planet";
        const float moraleTvn = MrlTvn;
        frmEnt& e = Open(c.object);
        Outcome(e, 0.0);
        EXPECT_EQ(e.Label1.Caption(), c.report);
        EXPECT_EQ(ObjCtl[c.object], c.side);
        EXPECT_EQ(ObjShp[c.object]->FillColor(), rgb(c.marker));
        EXPECT_EQ(ObjTvn, tvn - res);
        EXPECT_EQ(ObjMen + ObjApr, men + apr + res);
        EXPECT_EQ(c.side == "Apa’ars" ? ObjApr : ObjMen, (c.side == "Apa’ars" ? apr : men) + res);
        EXPECT_FLOAT_EQ(Rep, 25) << "one more, but not above 25";
        EXPECT_EQ(CapCnt, 12);
        // A planet earns 200 merit and 500 score, while a station earns 100 merit and 200 score.
        EXPECT_EQ(MrtPts, planet ? 200 : 100);
        EXPECT_EQ(Scr, planet ? 500 : 200);
        EXPECT_FLOAT_EQ(ObjDef[c.object], 50) << "the capture keeps the defense the battle left";
        EXPECT_FLOAT_EQ(MrlTvn, float(moraleTvn * (planet ? 0.998 : 0.999))) << "the war rebalances around the object";
        EXPECT_TRUE(LogTxt().contains("\r\nArrived at " + ObjKnd[c.object] + " " + ObjNam[c.object] +
                                      ", attacked, and captured.\r\n"));
        EXPECT_TRUE(sound::MusFil().endsWith("/victory.mp3"));
        EXPECT_TRUE(e.cmdOK.Visible());
        e.Unload();
    }
}

// The battle that breaks an object's defense hands over to the capture dialog.
TEST_F(Capture, ABeatenObjectOpensTheCapture)
{
    CapCnt = 0;
    ObjCur = TvnPlanet;
    // The OpenBattle call opens a battle against the Torvan planet.
    frmBat& b = support::OpenBattle(TvnPlanet, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    bool shown = false;
    float defense = 0;
    // A zero-delay timer only fires once an event loop runs. The first loop to run is the one of
    // the modal capture dialog, which opens during the missile flight, so this code runs inside
    // that dialog.
    QTimer::singleShot(0, [&] {
        frmEnt& e = Forms::get<frmEnt>();
        shown = e.Modal() && Forms::active() == &e;
        defense = ObjDef[TvnPlanet];
        RndFeed({0.0});
        e.tmrEnt_Timer();
        // Esc closes the dialog only because the outcome was already decided on the line above;
        // before the outcome, keys do nothing.
        sendKeyToActive(vk::Esc);
    });
    b.FirMis();
    support::FlyOwnMissile(b);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(defense, 50);
    EXPECT_FALSE(Forms::loaded<frmBat>());
    EXPECT_FALSE(Forms::loaded<frmEnt>());
    // With no experience, the draw of 0 fails, so the single attempt leaves one experience.
    EXPECT_EQ(CapCnt, 1);
    EXPECT_EQ(ShpDes, 0) << "an object is no vessel";
}

TEST_F(Capture, TheDialogsLayoutAndPicture)
{
    frmEnt& e = Open(XroakPlanet);
    EXPECT_EQ(e.size(), QSize(357, 104));
    support::ExpectPlaces({{&e.Shape1, 8, 8, 341, 89}, {&e.Label1, 16, 16, 325, 73}, {&e.cmdOK, 325, 88, 32, 16}});
    EXPECT_TRUE(e.cmdOK.Hand());
    // Sixteen ticks give the longest wait, so the picture shows the caption at its fullest.
    for (int k = 0; k < 16; ++k) e.tmrTim_Timer();
    support::Shot(e.grab().toImage(), "capture-wait");
    EXPECT_EQ(e.Label1.lines().size(), 4) << "the wait in its four lines, with the dots of 16 seconds";
    EXPECT_TRUE(e.Label1.lines()[0].endsWith("ene-"));
    // Four experience at Xroak gives a chance of 4 / 24, so the draw of 0 makes this a success.
    CapCnt = 4;
    Outcome(e, 0.0);
    const QImage image = e.grab().toImage().convertToFormat(QImage::Format_RGB32);
    RecordProperty("png", support::Shot(image, "capture-success").toStdString());
    EXPECT_EQ(image.pixelColor(8, 50), rgb(0xFFFFFF)) << "the white frame";
    EXPECT_GT(e.Label1.lines().size(), 2);
    EXPECT_LE(e.Label1.lines().size(), 4) << "the report fits the label";
}

// Every attempt is saved, and the backup holds the experience it earned.
TEST_F(Capture, EachAttemptIsSavedWithItsExperience)
{
    frmEnt& first = Open(TvnStation);
    Outcome(first, 0.0);
    QString log;
    // LodBak reads the backup back into the game state, so the values checked after it come from
    // the saved files and not from memory.
    ASSERT_TRUE(LodBak(log));
    EXPECT_EQ(CapCnt, 1) << "a failure counts in the backup too";
    EXPECT_EQ(MrtPts, 20);
    first.Unload();

    frmEnt& second = Open(TvnStation);
    // After one failure the station's chance is 1 / 11, and the draw of 0 succeeds, which takes
    // the count from 1 to 3.
    Outcome(second, 0.0);
    ASSERT_TRUE(LodBak(log));
    EXPECT_EQ(CapCnt, 3);
    EXPECT_EQ(ObjCtl[TvnStation], "Humans");
    EXPECT_TRUE(log.contains("attacked, and captured."));
    second.Unload();

    // The backup is deleted first, so any backup found after this outcome could only have been
    // written by it.
    DelBak();
    GamOvrCod = 17;
    Outcome(Open(TvnPlanet), 0.0);
    EXPECT_FALSE(BakExs()) << "no autosave once the game is over";
}
