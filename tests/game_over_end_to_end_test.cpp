// SPDX-License-Identifier: GPL-3.0-or-later
// Careers that end where the game ends them, through to the files the end leaves behind:
// a victory in flight, a defeat on a day at Earth, a ship stranded without fuel.
#include <QFile>

#include "backup/backup_files.h"
#include "backup/save_game.h"
#include "career/frmGamOvr.h"
#include "career/log.h"
#include "career/log_archive.h"
#include "flight/frmGam.h"
#include "platform/Control.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "state/galaxy_map.h"
#include "state/game_date.h"
#include "support/game_over.h"
#include "support/main_screen.h"
#include "text/text.h"
#include "war/day_turn.h"

using namespace script;
using platform::Forms;

namespace {

class GameOverEndToEndTest : public GameOverTest {
protected:
    frmGam& start(float dff)
    {
        frmGam& g = support::StartCareer(dff);
        MusOn = SndOn = True;
        return g;
    }

    // Sets a course to the point (x, y) on the map and switches the propulsion on.
    static void flyTo(frmGam& g, float x, float y)
    {
        CrdHovX = x, CrdHovY = y, ObjHov = NoObj;
        g.picGalMap_MouseDown(platform::LeftButton, 0, MapX(y), MapY(x));
        g.cmdEng_Click();
        ASSERT_TRUE(g.tmrFly.Enabled());
    }

    // The career is over for `code`: the screen is up with its reason and music, the log is
    // archived as it stands, the backup is gone.
    void expectEnded(int16_t code, const char* music)
    {
        EXPECT_EQ(GamOvrCod, code);
        ASSERT_TRUE(Forms::loaded<frmGamOvr>());
        frmGamOvr& screen = Forms::get<frmGamOvr>();
        EXPECT_TRUE(screen.Visible());
        EXPECT_FALSE(screen.Modal());
        EXPECT_EQ(screen.Label2.Caption(), txt::EndReason(code));
        EXPECT_TRUE(sound::MusFil().endsWith(QString("/data/%1.mp3").arg(music)));
        EXPECT_EQ(archive(), ArcTxt(LogTxt()).toUtf8());
        EXPECT_FALSE(backupExists());
    }
};

TEST_F(GameOverEndToEndTest, VictoryInFlight)
{
    frmGam& g = start(1.5f);
    GamDat = StartDate + 1095;
    Rnk = 2, Scr = 1500;
    flyTo(g, 20000, 0);
    SavGam();
    ASSERT_TRUE(backupExists());
    MrlTvn = 90;    // the Torvans panic ...
    FltTvn = 10;    // ... and their fleet is gone too: the second reason of the day counts not
    g.tmrFly_Timer();

    expectEnded(18, "victory");
    EXPECT_FALSE(g.tmrFly.Enabled());
    EXPECT_EQ(GamDat, StartDate + 1096);
    // (1500 + 2000 + 50 × (Rep − 3)) × 16313 / 1096 × 1.5 / 50 = 1562.8, Rep a day's decay below 3
    EXPECT_EQ(Scr, 78150);
    EXPECT_EQ(Rep, 3);
    EXPECT_TRUE(scores().startsWith("2031,5,7,\"Smith\",\"John\",\"\",78150,\"Skyliner\",2," +
                                    QByteArray::number(StartDate + 1096) + ",18,0,3,0,0,0,150,2,0,2471,"));
    EXPECT_EQ(scores().count('\n'), 1);

    // the next tick of the flight timer (were it still to come) saves nothing
    g.tmrFly_Timer();
    EXPECT_FALSE(backupExists());
    EXPECT_EQ(scores().count('\n'), 1);
}

TEST_F(GameOverEndToEndTest, DefeatOnADayAtEarth)
{
    start(1);
    GamDat = StartDate + 999;
    Rnk = 4, Scr = 2000, Rep = 10;
    SavGam();
    MrlMen = MrlApr = 90;
    DayTrn();

    expectEnded(19, "intro");
    // (2000 + 4000 + 50 × 6.997) × 1000 / 9156.5 / 50 = 13.87
    EXPECT_EQ(Scr, 700);
    EXPECT_TRUE(scores().contains(",700,\"Skyliner\",4," + QByteArray::number(StartDate + 1000) +
                                  ",19,"));
}

TEST_F(GameOverEndToEndTest, StrandedOutsideTheSectorGrid)
{
    frmGam& g = start(1);
    CrdPosX = 80000;
    flyTo(g, 100000, 0);
    Ful = 0.01f;   // half a day at full power
    g.tmrFly_Timer();

    expectEnded(6, "intro");
    EXPECT_EQ(Forms::get<frmGamOvr>().Label2.Caption(),
              "You ran ouf of fuel. Your ship has never been found.");
    EXPECT_TRUE(archive().startsWith("     " + LngDat(GamDat).toUtf8() + "\r\nRan out of fuel.\r\n\r\n"));
    // a Lieutenant with nothing collected, a day's decay and a point lost for straying outside
    // the theatre of war: 50 × (1.997 − 3) / 50 rounds to −1, and a score below 0 makes no line
    EXPECT_EQ(Scr, -50);
    EXPECT_EQ(Rep, 2);
    EXPECT_FALSE(QFile::exists(appDir() + "/scores.txt"));
}

}  // namespace
