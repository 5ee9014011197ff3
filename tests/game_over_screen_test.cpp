// SPDX-License-Identifier: GPL-3.0-or-later
// The game-over screen: what it writes when it loads, the reveal, the count and the return.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QTest>

#include "career/frmGamOvr.h"
#include "career/log.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/script.h"
#include "support/game_over.h"
#include "support/main_screen.h"
#include "support/keys.h"
#include "support/timers.h"

using namespace script;
using platform::Forms;
namespace vk = platform::vk;

namespace {

// Every test starts from GameOverTest's setup plus NewWorld, with a player named Anna "Ace" Miller
// and music and sound switched on; the checks on sound::MusFil and sound::SndFil depend on that.
class GameOverScreenTest : public GameOverTest {
protected:
    void SetUp() override
    {
        GameOverTest::SetUp();
        NewWorld();
        PlyFamNam = "Miller";
        PlyFstNam = "Anna";
        PlyNikNam = "Ace";
        MusOn = True;
        SndOn = True;
    }

    // A Captain with nothing collected who quits on day 212000 (age 33).
    void captain()
    {
        Rnk = 3;
        Rep = 3;
        Scr = 0;
        GamDat = 212000;
    }

    // Sets the end reason before Show, since the screen reads GamOvrCod while it loads. Forms::get
    // hands back the instance already loaded if there is one, which ASecondEndChangesNothing
    // relies on when it shows the screen a second time.
    frmGamOvr& end(int16_t code)
    {
        GamOvrCod = code;
        frmGamOvr& screen = Forms::get<frmGamOvr>();
        screen.Show();
        return screen;
    }
};

TEST_F(GameOverScreenTest, LoadingClosesTheCareer)
{
    captain();
    writeBackup();
    AddLog("Departure from Earth.");
    // Captured after the first entry so the test can show that the closing entry goes in front of
    // the existing text, because the log keeps the newest entry first.
    const QString before = LogTxt();
    frmGamOvr& screen = end(1);

    EXPECT_TRUE(sound::MusFil().endsWith("/data/station.mp3"));
    EXPECT_EQ(screen.Label1.Caption(), LngDat(212000));
    EXPECT_EQ(screen.Label2.Caption(), "You have quit your service at Space Fleet.");
    EXPECT_EQ(screen.Label4.Caption(),
              "Until the age of 33 you reached the rank of a Captain. In Space Fleet you were in "
              "the end known as a zealous officer.");
    EXPECT_EQ(screen.Label5.Caption(), "Considering the average difficulty level, this game is "
                                       "rated with a score of");
    // Loading replaces the score of 0 with the one it computes for this Captain, which is 3000.
    EXPECT_EQ(Scr, 3000);

    // the closing entry is part of the archive
    const QString entry = "     " + LngDat(212000) +
                          "\r\nCaptain Anna Miller quits his service at Space Fleet.\r\n\r\n";
    EXPECT_EQ(LogTxt(), entry + before);
    // The archive file holds the whole log, then a dashed rule and a version line, encoded as
    // UTF-8.
    EXPECT_EQ(archive(), (entry + before + "----------\r\n      V2.0\r\n").toUtf8());
    // Only the start of the score line is pinned: a calendar date, the three names, the score
    // 3000, the ship, rank 3, day 212000 and end code 1. The fields after these are left open, and
    // the two checks below make sure exactly one CRLF-ended line was written.
    EXPECT_TRUE(scores().startsWith("2031,5,7,\"Miller\",\"Anna\",\"Ace\",3000,\"Skyliner\",3,"
                                    "212000,1,0,3,0,0,0,100,2,0,2471,"));
    EXPECT_TRUE(scores().endsWith("\r\n"));
    EXPECT_EQ(scores().count('\n'), 1);
    EXPECT_FALSE(backupExists());
    EXPECT_FALSE(screen.lblWrtErr.Visible());
}

TEST_F(GameOverScreenTest, AFileThatCannotBeWrittenKeepsTheBackupAndSaysSo)
{
    const struct { const char* name; const char* blocked; bool folder; } cases[] = {
        {"archive", "/log", false},          // a file where the log folder should be
        {"score list", "/scores.txt", true}, // a folder where the list should be
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left behind. Each path may be a folder or a file, so both
        // kinds of removal are tried.
        for (const QString& old : {appDir() + "/log", appDir() + "/scores.txt"}) {
            QDir(old).removeRecursively();
            QFile::remove(old);
        }
        captain();
        writeBackup();
        const QString blocked = appDir() + c.blocked;
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(blocked));
        } else {
            // Opening for writing creates the empty file, and it is closed again when f goes out
            // of scope at the brace.
            QFile f(blocked);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        frmGamOvr& screen = end(1);
        EXPECT_TRUE(screen.lblWrtErr.Visible());
        EXPECT_EQ(screen.lblWrtErr.Caption(),
                  "The log or the score could not be saved. The backup has been kept.");
        EXPECT_EQ(screen.lblWrtErr.ForeColor(), platform::rgb(0xFF0000));
        EXPECT_TRUE(backupExists());
        // neither half of the end stays: continuing and ending again counts the career once
        EXPECT_EQ(scores(), QByteArray());
        EXPECT_TRUE(QDir(appDir() + "/log").entryList(QDir::Files).isEmpty());
        // Unloading makes the next case's end() load the screen afresh, so its load-time writes
        // run again instead of Show returning the instance that is already loaded.
        screen.Unload();
    }
}

TEST_F(GameOverScreenTest, ASecondEndChangesNothing)
{
    captain();
    frmGamOvr& screen = end(1);
    // One reveal tick moves GamOvrStp to 1. The later check that it is still 1 shows that the
    // second Show neither reloads nor restarts the reveal.
    screen.Timer1_Timer();
    const QByteArray log = archive(), list = scores();
    const QString text = LogTxt();

    // a later reason of the same turn: the code stays, the screen stays as it was
    GamOvrCod = 17;
    frmGamOvr& again = Forms::get<frmGamOvr>();
    again.Show();
    EXPECT_EQ(&again, &screen);
    EXPECT_EQ(screen.Label2.Caption(), "You have quit your service at Space Fleet.");
    EXPECT_EQ(GamOvrStp, 1);
    EXPECT_EQ(Scr, 3000);
    EXPECT_EQ(LogTxt(), text);
    EXPECT_EQ(archive(), log);
    EXPECT_EQ(scores(), list);
}

TEST_F(GameOverScreenTest, ScoreOfZeroOrBelowWritesNoLineAndCountsNothing)
{
    Rep = -26;   // a mutiny: 50 × (−29) is far below zero
    // No captain() here: rank and score come from NewWorld, and only the reputation is set.
    frmGamOvr& screen = end(2);
    EXPECT_LT(Scr, 0);
    EXPECT_EQ(Rep, -26);
    EXPECT_EQ(screen.Label2.Caption(), "Your crew mutinies. The Second Commanding Officer has "
                                       "taken command of the ship.");
    EXPECT_TRUE(screen.Label4.Caption().endsWith("known as a coward."));
    // A score at or below zero creates no list file at all, yet the archive is still written with
    // the mutiny's closing entry.
    EXPECT_FALSE(QFile::exists(appDir() + "/scores.txt"));
    EXPECT_TRUE(archive().endsWith("loses command over the SFS Skyliner.\r\n\r\n"
                                   "----------\r\n      V2.0\r\n"));

    // Six ticks reach the counter. Its first tick has nothing to count up to, so it stops at once
    // and hands back to Timer1 at 500 ms, and the shown count stays 0 instead of going negative.
    for (int tick = 1; tick <= 6; ++tick) screen.Timer1_Timer();
    screen.tmrScr_Timer();
    EXPECT_FALSE(screen.tmrScr.Enabled());
    EXPECT_TRUE(screen.Timer1.Enabled());
    EXPECT_EQ(screen.Timer1.Interval(), 500);
    EXPECT_EQ(screen.Label6.Caption(), "0");
    screen.Timer1_Timer();
    EXPECT_EQ(screen.Label6.Caption(), "0");
    EXPECT_TRUE(screen.cmdOK.Visible());
}

TEST_F(GameOverScreenTest, UnknownCodeShowsNoReasonAndKeepsTheMusic)
{
    captain();
    PlyMus("flight");
    // 25 matches no reason, so the caption stays empty and the station music is not started. The
    // score and the archive are still produced.
    frmGamOvr& screen = end(25);
    EXPECT_TRUE(sound::MusFil().endsWith("/data/flight.mp3"));
    EXPECT_EQ(screen.Label2.Caption(), "");
    EXPECT_EQ(Scr, 3000);
    EXPECT_FALSE(archive().isEmpty());
}

TEST_F(GameOverScreenTest, RevealStepByStep)
{
    captain();
    frmGamOvr& screen = end(1);
    // Listed in the order the reveal shows them, so after tick n exactly the first n are visible.
    QWidget* const controls[] = {&screen.Label1, &screen.Label2, &screen.picGamOvr,
                                           &screen.Label4, &screen.Label5, &screen.Label6};
    const int interval[] = {1000, 2000, 2000, 4000, 500, 500};
    EXPECT_TRUE(screen.Timer1.Enabled());
    EXPECT_EQ(screen.Timer1.Interval(), 1000);
    // isVisibleTo asks whether a control would show together with the form, so the check works
    // whether or not the form is on a real display.
    for (auto* c : controls) EXPECT_FALSE(c->isVisibleTo(&screen));
    EXPECT_FALSE(screen.cmdOK.Visible());

    for (int tick = 1; tick <= 6; ++tick) {
        screen.Timer1_Timer();
        EXPECT_EQ(GamOvrStp, tick);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(controls[k]->isVisibleTo(&screen), k < tick) << "tick " << tick << " " << k;
        EXPECT_EQ(screen.Timer1.Interval(), interval[tick - 1]) << tick;
        if (tick == 3) { EXPECT_TRUE(sound::SndFil().endsWith("/data/orchesterhit.mp3")); }
    }
    EXPECT_FALSE(screen.Timer1.Enabled());
    EXPECT_TRUE(screen.tmrScr.Enabled());
    EXPECT_EQ(screen.Label6.Caption(), "0");

    // 3000 in steps of 50: 1 ms at first, 499 × (1500 / 3000)^3 + 1 = 63 ms half-way
    screen.tmrScr_Timer();
    EXPECT_EQ(screen.Label6.Caption(), "50");
    // The interval follows the count as it stood before the step. From 0 it is 499 × 0 + 1 = 1 ms.
    // At the step that shows 1550 it is 499 × (1500 / 3000)^3 + 1 = 63.4, kept as 63.
    EXPECT_EQ(screen.tmrScr.Interval(), 1);
    while (screen.Label6.Caption() != "1550") screen.tmrScr_Timer();
    EXPECT_EQ(screen.tmrScr.Interval(), 63);
    while (screen.Label6.Caption() != "3000") screen.tmrScr_Timer();
    EXPECT_EQ(screen.tmrScr.Interval(), 475);   // 499 × (2950 / 3000)^3 + 1
    EXPECT_FALSE(screen.Timer1.Enabled());
    // The count has reached 3000, but only the next tick notices it, stops tmrScr and restarts
    // Timer1 for the final step.
    screen.tmrScr_Timer();
    EXPECT_FALSE(screen.tmrScr.Enabled());
    EXPECT_TRUE(screen.Timer1.Enabled());
    EXPECT_EQ(screen.Label6.ForeColor(), platform::rgb(0xFFFFFF));

    // The seventh tick is the last one: Timer1 turns itself off, so nothing changes after the
    // button appears.
    screen.Timer1_Timer();
    EXPECT_EQ(GamOvrStp, 7);
    EXPECT_TRUE(sound::SndFil().endsWith("/data/ping.mp3"));
    EXPECT_EQ(screen.Label6.ForeColor(), platform::rgb(0xFFFF00));
    EXPECT_EQ(screen.Label6.font().pixelSize(), platform::fontPixels(24));
    EXPECT_TRUE(screen.cmdOK.Visible());
    EXPECT_FALSE(screen.Timer1.Enabled());
}

TEST_F(GameOverScreenTest, KeysDoNothingUntilTheButtonShows)
{
    captain();
    frmGamOvr& screen = end(1);
    for (int tick = 0; tick <= 6; ++tick) {
        if (tick > 0) screen.Timer1_Timer();
        for (int key : {vk::Return, vk::Esc, vk::Space, vk::A, vk::F12})
            sendKeyToActive(key);
        ASSERT_TRUE(Forms::loaded<frmGamOvr>()) << "tick " << tick;
    }
    while (screen.tmrScr.Enabled()) screen.tmrScr_Timer();
    sendKeyToActive(vk::Esc);
    ASSERT_TRUE(Forms::loaded<frmGamOvr>());

    screen.Timer1_Timer();
    // Once the button is up, a letter key such as Q closes the screen, stops the music and plays
    // the click.
    sendKeyToActive(vk::Q);
    EXPECT_FALSE(Forms::loaded<frmGamOvr>());
    EXPECT_TRUE(sound::MusFil().endsWith("/data/.mp3"));   // the music stopped
    EXPECT_TRUE(sound::SndFil().endsWith("/data/click.mp3"));
}

TEST_F(GameOverScreenTest, ClickOnTheButtonReturns)
{
    captain();
    frmGamOvr& screen = end(1);
    revealAll(screen);
    // (16, 8) is the middle of the 32 × 16 button, whose area ScreenAtTheEnd checks at 984, 744.
    QTest::mouseClick(&screen.cmdOK, Qt::LeftButton, {}, QPoint(16, 8));
    EXPECT_FALSE(Forms::loaded<frmGamOvr>());
}

TEST_F(GameOverScreenTest, ButtonFollowsTheCounterByHalfASecond)
{
    // clock.step(n) lets n milliseconds pass for the running timers, as the checks after each step
    // show.
    support::SteppedTimers clock;
    frmGamOvr& screen = end(1);   // a Lieutenant with nothing: 50 × (0 + 0) / 50 = 0
    ASSERT_EQ(Scr, 0);
    // Five ticks by hand leave Timer1 at 500 ms, so the next 500 ms step fires the sixth tick,
    // which shows the count.
    for (int tick = 1; tick <= 5; ++tick) screen.Timer1_Timer();
    clock.step(500);
    ASSERT_TRUE(screen.Label6.isVisibleTo(&screen)) << "the count shows half a second after the score sentence";
    clock.step(1);   // the count's first step finds nothing to count and ends
    EXPECT_FALSE(screen.tmrScr.Enabled());
    // Once the count ends, Timer1 runs at 500 ms again. So the button is still hidden 499 ms later
    // and appears on the next millisecond.
    clock.step(499);
    EXPECT_FALSE(screen.cmdOK.Visible());
    clock.step(1);
    EXPECT_TRUE(screen.cmdOK.Visible()) << "the button comes half a second after the count ends";
    EXPECT_EQ(screen.Label6.Caption(), "0");
}

TEST_F(GameOverScreenTest, EveryTextFitsItsLabel) { expectEveryTextFits(); }

// The whole screen at the end, grabbed to temp/nebrax-shots/game-over.png to be looked at.
TEST_F(GameOverScreenTest, ScreenAtTheEnd)
{
    // pictures not built in yet can be looked at from a compiled resource file (rcc -binary)
    const QString rcc = qEnvironmentVariable("NEBRAX_SHOT_RCC");
    if (!rcc.isEmpty()) QResource::registerResource(rcc);
    captain();
    Rep = 12.5;
    GamDat = 215000;
    frmGamOvr& screen = end(14);
    revealAll(screen);
    const QImage image = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    RecordProperty("png", support::Shot(image, "game-over").toStdString());
    ASSERT_EQ(image.size(), QSize(1024, 768));

    struct Ink {
        // left starts past the right edge and right starts before the left edge, so an area with
        // no match keeps a count of 0 and these bounds.
        int count = 0, left = 1024, right = -1;
    };
    // Counts the pixels that exactly equal one colour inside an inclusive rectangle, and tracks
    // the leftmost and rightmost of them. Edge pixels blended to another shade are not counted.
    auto ink = [&](const QRect& area, uint32_t hex) {
        Ink k;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) == platform::rgb(hex))
                    ++k.count, k.left = std::min(k.left, x), k.right = std::max(k.right, x);
        return k;
    };
    // the texts in white from the left edge of their column, the score in yellow in its middle
    for (const QRect& r : {QRect(256, 400, 512, 25), QRect(256, 440, 512, 73),
                           QRect(256, 544, 512, 57), QRect(256, 632, 512, 41)}) {
        const Ink white = ink(r, 0xFFFFFF);
        EXPECT_GT(white.count, 100) << r.top();
        // Left-aligned text must begin within 12 px of the column edge at x = 256.
        EXPECT_LT(white.left, 256 + 12) << r.top();
    }
    const Ink score = ink(QRect(256, 688, 512, 33), 0xFFFF00);
    EXPECT_GT(score.count, 100);
    // The midpoint of the yellow ink must lie within 8 px of x = 512, the centre of the 1024-px
    // screen, so the score is centred.
    EXPECT_NEAR((score.left + score.right) / 2.0, 512, 8);
    EXPECT_EQ(screen.Label6.Caption(), QString::number(Scr));
    // nothing between the columns and the edges but the button
    EXPECT_EQ(ink(QRect(0, 400, 250, 368), 0xFFFFFF).count, 0);
    EXPECT_EQ(ink(QRect(774, 400, 200, 368), 0xFFFFFF).count, 0);
    // With the button picture present, the button area is partly black and partly not; without it,
    // the whole area stays black.
    if (QFile::exists(":/ok.png")) {
        EXPECT_GT(ink(QRect(984, 744, 32, 16), 0x000000).count, 0);
        EXPECT_LT(ink(QRect(984, 744, 32, 16), 0x000000).count, 32 * 16);
    } else {
        EXPECT_EQ(ink(QRect(984, 744, 32, 16), 0x000000).count, 32 * 16);   // no substitute
    }
}

}  // namespace
