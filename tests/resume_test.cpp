// SPDX-License-Identifier: GPL-3.0-or-later
// Resuming a game: the autosave of the propulsion stop, "Continue current game" loading the
// backup, and the main screen rebuilt from it.
#include <QFile>

#include "backup/backup_files.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "shell/resume_game.h"
#include "state/galaxy_map.h"
#include "state/display.h"
#include "state/game_date.h"
#include "support/fixture.h"
#include "support/main_screen.h"

using namespace platform;
using namespace script;

namespace {

const QColor Red = rgb(0xFF0000), DarkRed = rgb(0x800000), Brown = rgb(0xC06000);

class ResumeTest : public GameTest {
protected:
    // A career under way, stopped and so autosaved: conquests, discoveries, 30 vessels
    // destroyed, a ship with a generator far from Earth.
    frmGam& SavedCareer(bool generatorReady)
    {
        Forms::unload<frmGam>();  // a new career starts on a fresh screen
        frmGam& g = support::StartCareer(1.0f, 4);
        PlyFamNam = QString::fromUtf8("Sörensson");
        PlyFstNam = QString::fromUtf8("Zoë");
        ObjCtl[5] = "Torvans";
        ObjCtl[20] = "Humans";
        for (int i : {20, 56}) ObjShp[i]->setVisible(true);
        ShpDes = 30;
        Rnk = 8;
        ShpNam = "Intrepid";
        GamDat += 1000;
        CrdPosX = 41234.5f;
        CrdPosY = -12345.6f;
        Ful = 0.75f;
        Drg = 0.4321f;
        EngPow = 73;
        WrmGen = True;
        WrmSts = generatorReady ? True : False;
        AddLog("Departure from Earth.");
        AddLog(QString::fromUtf8("Course set to “Zoë”.\r\nAll well."));
        ShwEng();
        return g;
    }

    // Play on after the autosave and go to the menu: what the screen shows then is lost.
    void PlayOnAndLeave(frmGam& g)
    {
        GamDat += 50;
        Ful = 0.2f;
        ShwFul();             // the fuel warning starts
        AddLog("Not saved.");
        ObjShp[57]->setVisible(true);
        g.Hide();
    }
};

}  // namespace

TEST_F(ResumeTest, StoppingThePropulsionSavesTheGame)
{
    SavedCareer(false);
    ASSERT_TRUE(QFile::exists(GamPath()));
    const QString log = LogTxt();
    PlayOnAndLeave(Forms::get<frmGam>());
    ASSERT_TRUE(LodGam());
    EXPECT_EQ(LogTxt(), log);
    EXPECT_EQ(GamDat, StartDate + 1000);
    EXPECT_EQ(Ful, 0.75f);
}

TEST_F(ResumeTest, NoSaveOnceTheGameIsOver)
{
    support::StartCareer();
    GamOvrCod = 7;
    ShwEng();
    EXPECT_FALSE(QFile::exists(GamPath()));
    EXPECT_EQ(Forms::get<frmGam>().lblEngSts.Caption(), "Propulsion not available\r\nNo course set");
}

TEST_F(ResumeTest, TheScreenShowsTheSavedGame)
{
    PlayOnAndLeave(SavedCareer(false));
    SndOn = MusOn = True;
    ASSERT_TRUE(LodGam());
    frmGam& g = Forms::get<frmGam>();
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(sound::MusFil().endsWith("/space.mp3"));

    // the map: every marker in its controller's colour, Torvan ones where they were saved,
    // discovered ones shown
    EXPECT_EQ(ObjShp[5]->FillColor(), rgb(0xFF0000));
    EXPECT_EQ(ObjShp[20]->FillColor(), rgb(0x0000AA));
    EXPECT_EQ(ObjShp[17]->FillColor(), rgb(0xAA0000));
    EXPECT_EQ(ObjShp[9]->FillColor(), rgb(0x0000FF));
    EXPECT_TRUE(ObjShp[20]->Visible());
    EXPECT_TRUE(ObjShp[56]->Visible());
    EXPECT_FALSE(ObjShp[57]->Visible()) << "discovered after the save";
    EXPECT_TRUE(ObjShp[9]->Visible());
    EXPECT_DOUBLE_EQ(ObjShp[56]->Left(), MarkerLeft(ObjY[56]));
    EXPECT_DOUBLE_EQ(ObjShp[56]->Top(), MarkerTop(ObjX[56]));
    EXPECT_EQ(FltMen0, GrdSum(SekMen));
    EXPECT_EQ(FltTvn0, GrdSum(SekTvn));

    // the ship, its cross-hair, no course
    EXPECT_DOUBLE_EQ(g.shpShp.Left(), MarkerLeft(CrdPosY));
    EXPECT_DOUBLE_EQ(g.shpShp.Top(), MarkerTop(CrdPosX));
    EXPECT_DOUBLE_EQ(g.linShp1.X1(), MapX(CrdPosY));
    EXPECT_DOUBLE_EQ(g.linShp2.Y1(), MapY(CrdPosX));
    EXPECT_TRUE(g.shpCrs.isHidden());
    EXPECT_EQ(g.linWay.X1(), g.linWay.X2());
    EXPECT_DOUBLE_EQ(g.linCrs1.X1(), g.linShp1.X1());

    // the panel
    EXPECT_EQ(g.lblShp.Caption(), "SFS Intrepid");
    EXPECT_EQ(g.lblPly.Caption(), QString::fromUtf8("Admiral Z. Sörensson"));
    EXPECT_EQ(g.lblDat.Caption(), LngDat(StartDate + 1000));
    EXPECT_EQ(g.lblCrdPos.Caption(), "41234.5 \\ -12345.6");
    EXPECT_EQ(g.lblSekPos.Caption(), "Space sector 36");
    EXPECT_EQ(SekX, 3);
    EXPECT_EQ(SekY, 6);
    EXPECT_EQ(g.lblCrdSet.Caption(), "(No course set)");
    EXPECT_EQ(g.lblDst.Caption(), "(No course set)");
    EXPECT_EQ(g.lblSpd.Caption(), "0.0 lpd");
    EXPECT_EQ(g.lblEngSts.Caption(), "No course set\r\nPropulsion not available");
    EXPECT_FALSE(g.cmdEng.Enabled());
    EXPECT_EQ(g.cmdEng.BackColor(), DarkRed);
    EXPECT_EQ(g.lblDrg.Caption(), "43.2 %");
    EXPECT_EQ(g.lblEngPow.Caption(), "73 %");
    EXPECT_DOUBLE_EQ(g.Line1.X1(), 72.25);
    // 30 destroyed vessels: three stars
    const bool stars[] = {!g.imgStr1.isHidden(), !g.imgStr2.isHidden(), !g.imgStr3.isHidden(),
                          !g.imgStr4.isHidden(), !g.imgStr5.isHidden()};
    EXPECT_EQ(std::vector<bool>(stars, stars + 5), (std::vector<bool>{true, true, true, false, false}));
    // the fuel of the backup, and no warning left over from the game played on
    EXPECT_DOUBLE_EQ(g.shpFul.Width(), 750);
    EXPECT_EQ(g.shpFul.FillColor(), QColor(128, 255, 0));
    EXPECT_FALSE(g.tmrFulBlk.Enabled());
    EXPECT_EQ(g.Label7.ForeColor(), Brown);
}

TEST_F(ResumeTest, TheGeneratorBlockShowsWhetherItNeedsAdjustment)
{
    const struct { bool ready; const char* status; } cases[] = {
        {false, "Adjustment necessary\r\nGenerator not available"},
        {true, "No course set\r\nGenerator not available"},
    };
    for (const auto& c : cases) {
        PlayOnAndLeave(SavedCareer(c.ready));
        ASSERT_TRUE(LodGam());
        frmGam& g = Forms::get<frmGam>();
        EXPECT_EQ(g.lblWrmSts.Caption(), c.status);
        EXPECT_EQ(g.lblWrmSts.ForeColor(), Red);
        EXPECT_FALSE(g.lblWrmSts.isHidden());
        EXPECT_FALSE(g.cmdWrm.isHidden());
        EXPECT_FALSE(g.cmdWrm.Enabled());
        EXPECT_EQ(g.cmdWrm.BackColor(), DarkRed);
        EXPECT_DOUBLE_EQ(g.Shape2.Height(), 305);
    }
}

TEST_F(ResumeTest, AShipWithoutAGeneratorShowsNoGeneratorBlock)
{
    frmGam& g = support::StartCareer();
    ShwEng();  // saved without a generator
    WrmGen = True;
    g.ShwWrmPnl();  // a generator ship played on, then left for the menu
    g.Hide();
    ASSERT_TRUE(LodGam());
    frmGam& resumed = Forms::get<frmGam>();
    EXPECT_TRUE(resumed.cmdWrm.isHidden());
    EXPECT_TRUE(resumed.lblWrmSts.isHidden());
    EXPECT_DOUBLE_EQ(resumed.Shape2.Height(), 233);
}

TEST_F(ResumeTest, AnInvalidBackupSoundsTheAlertAndShowsNothing)
{
    frmGam& g = support::StartCareer();
    ShwEng();
    g.Hide();
    QFile::remove(LogPath());
    SndOn = True;
    EXPECT_FALSE(LodGam());
    EXPECT_TRUE(sound::SndFil().endsWith("/alert.mp3"));
    EXPECT_FALSE(Forms::loaded<frmGam>() && Forms::get<frmGam>().isVisible());
}

TEST_F(ResumeTest, TheDragWarningBlinksAgainAfterTheMenu)
{
    const struct { float drag; bool warn; } cases[] = {{0.6f, true}, {0.4321f, false}};
    for (const auto& c : cases) {
        frmGam& g = SavedCareer(false);
        Drg = c.drag;
        ShwEng();   // saved with this drag
        ShwDrg();   // the warning as the day showed it
        g.Hide();   // Menu
        ASSERT_TRUE(LodGam());
        frmGam& resumed = Forms::get<frmGam>();
        EXPECT_EQ(resumed.tmrDrgBlk.Enabled(), c.warn) << c.drag;
        EXPECT_EQ(resumed.lblDrg.ForeColor(), c.warn ? Red : rgb(0xFF8000)) << c.drag;
        EXPECT_EQ(resumed.lblDrg.Caption(), c.warn ? "60.0 %" : "43.2 %");
    }
}
