// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up window, the main menu with its intro, title sequence and story, and the way
// between the menu and the main screen.
#include <QDir>
#include <QFile>
#include <QTest>

#include "backup/backup_files.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Backdrop.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "shell/frmInf.h"
#include "shell/frmInt.h"
#include "shell/frmMnu.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/menu.h"
#include "support/keys.h"
#include "war/fleet_grid.h"

using namespace platform;
using namespace script;

namespace {

const QColor Red = rgb(0xFF0000), Yellow = rgb(0xFFFF00);

class MenuTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the switches are then turned on, since the tests expect
        // sound and music file names to be set.
        GameTest::SetUp();
        MusOn = True;
        SndOn = True;
        // the game's pictures, for the screenshots
        QDir(appDir()).mkpath(QStringLiteral("data"));
        // The padded arg turns i = 7 into "data/07.jpg"; each of the 23 pictures is linked from
        // the source tree rather than copied, and a link that already exists is left as it is.
        for (int i = 1; i <= 23; ++i) {
            const QString name = QStringLiteral("data/%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            QFile::link(QStringLiteral(NEBRAX_SOURCE_DIR "/") + name, appDir() + QStringLiteral("/") + name);
        }
    }

    // A war under way, stopped and so saved; effects on, music as given.
    frmGam& SavedGame(int16_t music = True)
    {
        frmGam& g = support::StartCareer();   // clears the state, the switches too
        ShwEng();
        // The music switch is set after StartCareer, because StartCareer clears the switches.
        MusOn = music;
        SndOn = True;
        return g;
    }

    // Key calls the menu's key handler directly with shift 0, bypassing Qt's key events, so it
    // also reaches keys the form would not get from QTest.
    static void Key(frmMnu& m, int code)
    {
        int k = code;
        m.Form_KeyDown(k, 0);
    }
};

TEST_F(MenuTest, StartUpWindowShowsVersionAndSwitchesTheSoundOn)
{
    // Both switches start off, so the checks below show that showing the start-up window turns
    // them on.
    MusOn = False;
    SndOn = False;
    frmInt& w = Forms::get<frmInt>();
    w.Show();
    EXPECT_EQ(w.size(), QSize(250, 186));
    EXPECT_EQ(w.lblVrs.Caption(), "Version 2.0 (Release from January 15, 2005)");
    EXPECT_FALSE(w.lblLgl.Caption().isEmpty());
    EXPECT_EQ(w.Label3.Caption(), "NEBRAX");
    EXPECT_EQ(w.Label5.Caption(), "Esc to cancel");
    EXPECT_EQ(MusOn, True);
    EXPECT_EQ(SndOn, True);
    // the info screen lent its release date and waits unseen
    ASSERT_TRUE(Forms::loaded<frmInf>());
    EXPECT_FALSE(Forms::get<frmInf>().Visible());
    support::Shot(w.grab().toImage(), "frmInt");

    // The window closes itself after 3000 ms; calling the timer handler directly unloads it, shows
    // the backdrop and opens the menu.
    EXPECT_EQ(w.Timer1.Interval(), 3000);
    EXPECT_TRUE(w.Timer1.Enabled());
    w.Timer1_Timer();
    EXPECT_FALSE(Forms::loaded<frmInt>());
    EXPECT_TRUE(backdrop().Visible());
    ASSERT_TRUE(Forms::loaded<frmMnu>());
    EXPECT_TRUE(Forms::get<frmMnu>().Visible());
}

TEST_F(MenuTest, EscDuringTheStartUpEndsTheProgramWithoutTheMenu)
{
    Forms::get<frmInt>().Show();
    // The zero-delay timer sends Esc only once RunToEnd's event loop is running, and the program
    // then ends with code 0 and no menu loaded.
    QTimer::singleShot(0, [] { sendKeyToActive(vk::Esc); });
    EXPECT_EQ(support::RunToEnd(), 0);
    EXPECT_FALSE(Forms::loaded<frmInt>());
    EXPECT_FALSE(Forms::loaded<frmInf>());
    EXPECT_FALSE(Forms::loaded<frmMnu>());
}

TEST_F(MenuTest, IntroStepByStep)
{
    // Before the first tick the intro waits on a one-second timer with the story picture at 780.
    frmMnu& m = Forms::get<frmMnu>();
    m.Show();
    EXPECT_EQ(m.PicNo(), 1);
    EXPECT_EQ(m.tmrAnm.Interval(), 1000);
    EXPECT_TRUE(m.tmrAnm.Enabled());
    EXPECT_FALSE(m.picMnu.Visible());
    EXPECT_TRUE(m.lblSkpInt.Visible());
    EXPECT_DOUBLE_EQ(m.picSty.Top(), 780);

    // Each intro tick raises the story picture by one pixel, so at frame 899 it stands at 780 -
    // 899 = -119.
    m.tmrAnm_Timer();   // 1
    EXPECT_EQ(AnmFrm, 1);
    EXPECT_EQ(m.tmrAnm.Interval(), 110);
    EXPECT_TRUE(sound::MusFil().endsWith("/data/intro.mp3"));
    EXPECT_DOUBLE_EQ(m.picSty.Top(), 779);
    support::Shot(m.grab().toImage(), "frmMnu_intro_start");

    while (AnmFrm < 450) m.tmrAnm_Timer();
    support::Shot(m.grab().toImage(), "frmMnu_intro_450");
    while (AnmFrm < 899) m.tmrAnm_Timer();
    EXPECT_DOUBLE_EQ(m.picSty.Top(), 780 - 899);
    EXPECT_EQ(m.tmrAnm.Interval(), 110);
    EXPECT_TRUE(m.lblSkpInt.Visible());
    support::Shot(m.grab().toImage(), "frmMnu_intro_899");

    // Frame 900 starts the title sequence on a two-second tick and hides the skip label.
    m.tmrAnm_Timer();   // 900
    EXPECT_EQ(m.tmrAnm.Interval(), 2000);
    EXPECT_FALSE(m.lblSkpInt.Visible());
    EXPECT_FALSE(m.tmrSndChk.Enabled());

    // the title line grows and fades
    const struct { int step, pt, red, green, picture; } title[] = {
        {901, 14, 255, 230, 2}, {902, 16, 255, 204, 3}, {910, 32, 255, 0, 11},
        {911, 34, 230, 0, 12},  {915, 42, 127, 0, 16},  {919, 50, 26, 0, 20},
    };
    // In the table, the font grows by 2 points a step (14 + 2 × (901 - 901) = 14; at 910, 14 + 2 ×
    // 9 = 32) and the picture is step - 899; green falls to 0 by 910, then red falls (230 at 911,
    // 26 at 919).
    for (const auto& t : title) {
        while (AnmFrm < t.step) m.tmrAnm_Timer();
        SCOPED_TRACE(t.step);
        EXPECT_EQ(m.tmrAnm.Interval(), 100);
        EXPECT_EQ(m.Label14.font().pixelSize(), fontPixels(t.pt));
        EXPECT_EQ(m.Label14.ForeColor(), QColor(t.red, t.green, 0));
        EXPECT_EQ(m.PicNo(), t.picture);
        // The main theme and its 52-second repeat timer start only at frame 901.
        if (t.step == 901) {
            EXPECT_TRUE(sound::MusFil().endsWith("/data/maintheme.mp3"));
            EXPECT_TRUE(m.tmrSndChk.Enabled());
            EXPECT_EQ(m.tmrSndChk.Interval(), 52000);
        }
        if (t.step == 910) support::Shot(m.grab().toImage(), "frmMnu_title_910");
    }

    // Frame 920 resets the story picture to 780 and slows the tick to 960 ms.
    m.tmrAnm_Timer();   // 920
    EXPECT_EQ(m.tmrAnm.Interval(), 960);
    EXPECT_EQ(m.PicNo(), 21);
    EXPECT_DOUBLE_EQ(m.picSty.Top(), 780);
    EXPECT_TRUE(m.Label15.Visible());
    m.tmrAnm_Timer();   // 921
    EXPECT_EQ(m.tmrAnm.Interval(), 960);
    // At 921 the title returns to 12 points in yellow, with the orchestra-hit sound.
    EXPECT_TRUE(sound::SndFil().endsWith("/data/orchesterhits.mp3"));
    EXPECT_EQ(m.Label14.font().pixelSize(), fontPixels(12));
    EXPECT_EQ(m.Label14.ForeColor(), Yellow);
    EXPECT_EQ(m.PicNo(), 22);
    EXPECT_FALSE(m.Label15.Visible());
    m.tmrAnm_Timer();   // 922
    EXPECT_EQ(m.PicNo(), 23);
    EXPECT_FALSE(m.picMnu.Visible());
    // Frame 923 ends the sequence: the panel and version appear, the timer stops and AnmFrm goes
    // back to 0.
    m.tmrAnm_Timer();   // 923
    EXPECT_TRUE(m.picMnu.Visible());
    EXPECT_TRUE(m.lblVrs.Visible());
    EXPECT_EQ(m.lblVrs.Caption(), "V2.0");
    EXPECT_FALSE(m.tmrAnm.Enabled());
    EXPECT_EQ(AnmFrm, 0);
}

TEST_F(MenuTest, TheTitleStepStartsNoMusicTimerWhileTheMusicIsOff)
{
    MusOn = False;
    frmMnu& m = Forms::get<frmMnu>();
    // Skipping jumps to frame 900, so the next tick is the title step at 901; with the music off,
    // tmrSndChk stays off.
    m.lblSkpInt_Click();
    m.tmrAnm_Timer();
    EXPECT_EQ(AnmFrm, 901);
    EXPECT_FALSE(m.tmrSndChk.Enabled());
}

TEST_F(MenuTest, SkippingBeforeTheFirstTickNeverStartsTheIntroMusic)
{
    frmMnu& m = Forms::get<frmMnu>();
    m.Show();
    // Skipping at frame 0 jumps straight to 900 on a 40 ms tick, so the intro music is never
    // chosen.
    m.lblSkpInt_Click();
    EXPECT_TRUE(sound::SndFil().endsWith("/data/click.mp3"));
    EXPECT_FALSE(m.lblSkpInt.Visible());
    EXPECT_EQ(AnmFrm, 900);
    EXPECT_EQ(m.tmrAnm.Interval(), 40);
    EXPECT_FALSE(sound::MusFil().endsWith("/data/intro.mp3"));
    m.tmrAnm_Timer();
    EXPECT_EQ(AnmFrm, 901);
    EXPECT_TRUE(sound::MusFil().endsWith("/data/maintheme.mp3"));
}

TEST_F(MenuTest, AKeySkipsTheScrollButDoesNothingInTheTitleSequence)
{
    frmMnu& m = Forms::get<frmMnu>();
    m.Show();
    // After 300 scroll ticks a key jumps to frame 900 and puts the story picture back at 780.
    for (int i = 0; i < 300; ++i) m.tmrAnm_Timer();
    QTest::keyClick(&m, Qt::Key_A);
    EXPECT_EQ(AnmFrm, 900);
    EXPECT_DOUBLE_EQ(m.picSty.Top(), 780);
    m.tmrAnm_Timer();
    m.tmrAnm_Timer();
    // In the title sequence, none of these keys moves the frame, flips a switch or starts the
    // story.
    for (int key : {vk::A, vk::Esc, vk::F1, vk::F3, vk::M, vk::S}) {
        Key(m, key);
        EXPECT_EQ(AnmFrm, 902);
        EXPECT_EQ(MusOn, True);
        EXPECT_EQ(SndOn, True);
        EXPECT_FALSE(m.tmrSty.Enabled());
    }
}

TEST_F(MenuTest, TheStoryReplayRunsThePicturesBackAndThenTheIntro)
{
    frmMnu& m = support::MenuPanel();
    // The repeat timer is turned on first, so the check below shows that F3 turns it off.
    m.tmrSndChk.setEnabled(true);
    Key(m, vk::F3);
    EXPECT_TRUE(sound::SndFil().endsWith("/data/click.mp3"));
    EXPECT_TRUE(sound::MusFil().endsWith("/data/.mp3"));   // stopped
    EXPECT_FALSE(m.tmrSndChk.Enabled());
    EXPECT_FALSE(m.picMnu.Visible());
    EXPECT_FALSE(m.lblVrs.Visible());
    EXPECT_TRUE(m.tmrSty.Enabled());
    // The story runs the pictures backwards: tick t shows picture 22 - t, down to 1 at tick 21.
    for (int tick = 1; tick <= 21; ++tick) {
        m.tmrSty_Timer();
        EXPECT_EQ(m.PicNo(), 22 - tick);
    }
    EXPECT_TRUE(m.tmrSty.Enabled());
    EXPECT_FALSE(m.tmrAnm.Enabled());
    // The 22nd tick stops the story timer and restarts the intro from frame 0, with its skip
    // label.
    m.tmrSty_Timer();   // the 22nd
    EXPECT_FALSE(m.tmrSty.Enabled());
    EXPECT_EQ(AnmFrm, 0);
    EXPECT_TRUE(m.tmrAnm.Enabled());
    EXPECT_TRUE(m.lblSkpInt.Visible());
    m.tmrAnm_Timer();
    EXPECT_TRUE(sound::MusFil().endsWith("/data/intro.mp3"));
}

TEST_F(MenuTest, WithoutABackupThereIsNoContinueAndF1DoesNothing)
{
    frmMnu& m = support::MenuPanel();
    EXPECT_FALSE(m.cmdCntGam.Visible());
    EXPECT_FALSE(m.lblF1.Visible());
    Key(m, vk::F1);
    EXPECT_FALSE(Forms::loaded<frmGam>());
    EXPECT_EQ(m.cmdCntGam.Caption(), "Continue current game");
    support::Shot(m.grab().toImage(), "frmMnu_panel_no_backup");
}

TEST_F(MenuTest, ATamperedBackupShowsTheFailureInRedForTwoSeconds)
{
    SavedGame().Hide();
    QFile gam(GamPath());
    ASSERT_TRUE(gam.open(QIODevice::ReadWrite));
    QByteArray bytes = gam.readAll();
    // Byte 10 is set to '2' if it was '1' and to '1' otherwise, so it always changes.
    bytes[10] = bytes[10] == '1' ? '2' : '1';
    gam.seek(0);
    gam.write(bytes);
    gam.close();

    frmMnu& m = support::MenuPanel();
    ASSERT_TRUE(m.cmdCntGam.Visible());
    ASSERT_TRUE(m.lblF1.Visible());
    support::Shot(m.grab().toImage(), "frmMnu_panel");
    // F1 with the altered backup plays the alert and leaves the menu showing with the main screen
    // hidden.
    Key(m, vk::F1);
    EXPECT_TRUE(sound::SndFil().endsWith("/data/alert.mp3"));
    EXPECT_EQ(m.cmdCntGam.Caption(), "Invalid game backup");
    EXPECT_EQ(m.cmdCntGam.ForeColor(), Red);
    EXPECT_TRUE(m.Visible());
    EXPECT_FALSE(Forms::get<frmGam>().Visible());
    // red also under the mouse, and over the bare screen
    m.cmdCntGam.onMouseMove(0, 0, 5, 5);
    EXPECT_EQ(m.cmdCntGam.ForeColor(), Red);
    m.Form_MouseMove(0, 0, 5, 5);
    EXPECT_EQ(m.cmdCntGam.ForeColor(), Red);
    EXPECT_TRUE(m.Timer2.Enabled());
    EXPECT_EQ(m.Timer2.Interval(), 2000);
    // After two seconds Timer2 restores the caption in white, turns itself off and lets hovering
    // make it yellow again.
    m.Timer2_Timer();
    EXPECT_EQ(m.cmdCntGam.Caption(), "Continue current game");
    EXPECT_EQ(m.cmdCntGam.ForeColor(), QColor(Qt::white));
    EXPECT_FALSE(m.Timer2.Enabled());
    m.cmdCntGam.onMouseMove(0, 0, 5, 5);
    EXPECT_EQ(m.cmdCntGam.ForeColor(), Yellow);
}

TEST_F(MenuTest, EntriesTurnYellowUnderTheMouseAndWhiteOverTheBareScreen)
{
    frmMnu& m = support::MenuPanel();
    // Each entry turns yellow and shows a hand under the mouse; moving over picMnu returns it to
    // white.
    for (Label* e : {&m.cmdNewGam, &m.cmdSty, &m.cmdMan, &m.cmdInf, &m.cmdHof, &m.cmdExt}) {
        e->onMouseMove(0, 0, 1, 1);
        EXPECT_EQ(e->ForeColor(), Yellow);
        EXPECT_TRUE(e->Hand());
        m.picMnu.onMouseMove(0, 0, 1, 1);
        EXPECT_EQ(e->ForeColor(), QColor(Qt::white));
    }
}

TEST_F(MenuTest, PanelEntriesStandInTheirPlaces)
{
    frmMnu& m = support::MenuPanel();
    EXPECT_EQ(m.picMnu.geometry(), QRect(0, 400, 1024, 369));
    EXPECT_EQ(m.picAnm.geometry(), QRect(112, 0, 800, 400));
    const struct { Label& entry; QPoint at; const char* text; Label& key; QPoint keyAt; const char* keyText; } rows[] = {
        {m.cmdCntGam, {472, 0}, "Continue current game", m.lblF1, {440, 8}, "F1"},
        {m.cmdNewGam, {504, 40}, "Start new game", m.lblF2, {472, 48}, "F2"},
        {m.cmdSty, {440, 96}, "View story", m.lblF3, {408, 104}, "F3"},
        {m.cmdMan, {472, 136}, "Brief manual", m.lblF4, {440, 144}, "F4"},
        {m.cmdInf, {408, 192}, "Info and credits", m.lblF5, {376, 200}, "F5"},
        {m.cmdHof, {440, 232}, "Hall of fame", m.lblF6, {408, 240}, "F6"},
        {m.cmdExt, {376, 288}, "Quit “Nebrax”", m.lblEsc, {344, 296}, "Esc"},
    };
    // Key labels are checked by their right edge: F1 must end at 440 + 17 = 457, so key texts of
    // any width end in the same column.
    for (const auto& r : rows) {
        EXPECT_EQ(r.entry.geometry().topLeft(), r.at) << r.text;
        EXPECT_EQ(r.entry.Caption(), QString::fromUtf8(r.text));
        EXPECT_EQ(r.key.geometry().right() + 1, r.keyAt.x() + 17);
        EXPECT_EQ(r.key.geometry().top(), r.keyAt.y());
        EXPECT_EQ(r.key.height(), 17);
        // A key text never wraps onto a second line.
        EXPECT_LE(r.key.lines().size(), 1);
        EXPECT_EQ(r.key.Caption(), r.keyText);
        EXPECT_EQ(r.key.ForeColor(), rgb(0xC0C0C0));
    }
    for (Label* p : m.lblSty) EXPECT_TRUE(support::Fits(*p)) << p->Caption().toStdString();
}

TEST_F(MenuTest, MusicAndSoundKeysOnTheMenu)
{
    frmMnu& m = support::MenuPanel();
    // M stops the music by playing an empty name; pressing it again plays the menu music.
    Key(m, vk::M);
    EXPECT_EQ(MusOn, False);
    EXPECT_TRUE(sound::MusFil().endsWith("/data/.mp3"));
    Key(m, vk::M);
    EXPECT_EQ(MusOn, True);
    EXPECT_TRUE(sound::MusFil().endsWith("/data/menu.mp3"));
    Key(m, vk::S);
    EXPECT_EQ(SndOn, False);
    Key(m, vk::S);
    EXPECT_EQ(SndOn, True);
    // the repeat timer plays the menu music
    MusOn = True;
    // After the music is emptied, one tick of the repeat timer plays the menu music again.
    PlyMus(QString());
    m.tmrSndChk_Timer();
    EXPECT_TRUE(sound::MusFil().endsWith("/data/menu.mp3"));
}

TEST_F(MenuTest, EachEntryKeyOpensItsDialogAndTheDialogBringsThePanelBack)
{
    frmMnu& m = support::MenuPanel();
    // Each key opens its dialog, and the answer key closes it; N and Esc both answer No to the
    // quit question, so the program goes on.
    const struct { int key; int answer; const char* dialog; } rows[] = {
        {vk::F4, vk::A, "frmMan"},
        {vk::F5, vk::X, "frmInf"},
        {vk::F6, vk::A, "frmHof"},
        {vk::Esc, vk::N, "frmExt"},
        {vk::Esc, vk::Esc, "frmExt"},
    };
    for (const auto& r : rows) {
        QString seen;
        support::AnswerActive(seen, r.answer);
        Key(m, r.key);
        EXPECT_EQ(seen, r.dialog);
        EXPECT_TRUE(m.picMnu.Visible()) << r.dialog;
        EXPECT_TRUE(sound::SndFil().endsWith("/data/click.mp3"));
        // Once pending deletions are processed, the only form still active can be the menu.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Forms::active() && Forms::active() != &m);
    }
}

TEST_F(MenuTest, TheMainScreensMenuShowsTheMenuWithItsMusic)
{
    // F12 from the main screen shows the menu in both cases, but the music timer is started only
    // when the music is on.
    for (int16_t music : {True, False}) {
        frmGam& g = SavedGame(music);
        frmMnu& m = support::MenuPanel();
        m.Hide();
        g.Show();
        // The timer is turned off first, so its state after F12 depends on F12 alone.
        m.tmrSndChk.setEnabled(false);
        QTest::keyClick(&g, Qt::Key_F12);
        EXPECT_TRUE(m.Visible());
        EXPECT_FALSE(g.Visible());
        EXPECT_TRUE(m.picMnu.Visible());
        EXPECT_EQ(m.tmrSndChk.Enabled(), music == True);
        if (music == True) { EXPECT_TRUE(sound::MusFil().endsWith("/data/menu.mp3")); }
        EXPECT_TRUE(sound::SndFil().endsWith("/data/click.mp3"));
        EXPECT_FALSE(m.tmrAnm.Enabled());   // no intro again
    }
}

// From the menu into a saved war and back, twice: the main screen shows the saved fleet maps
// and keeps its day length and its APA.
TEST_F(MenuTest, ContinueTheWarLeaveForTheMenuAndContinueAgain)
{
    frmGam& g = SavedGame();
    const QImage saved = g.picFltAll.drawing();
    // play on: the fleets move, the maps show what is not saved
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) SekMen[r][c] = r == 2 && c == 3 ? 1000 : 0;
    DrwFlt();
    ASSERT_NE(g.picFltAll.drawing(), saved);
    QTest::keyClick(&g, Qt::Key_F12);
    frmMnu& m = Forms::get<frmMnu>();
    ASSERT_TRUE(m.Visible());
    // Keys are ignored until the panel is up, so the intro is skipped and its timer run out before
    // F1.
    m.lblSkpInt_Click();
    while (m.tmrAnm.Enabled()) m.tmrAnm_Timer();

    // F1 reloads the saved war: the fleet map is again the saved one and the space music plays.
    Key(m, vk::F1);
    ASSERT_TRUE(g.Visible());
    EXPECT_FALSE(m.Visible());
    EXPECT_FALSE(m.tmrSndChk.Enabled());
    EXPECT_TRUE(sound::MusFil().endsWith("/data/space.mp3"));
    EXPECT_EQ(g.picFltAll.drawing(), saved);

    QTest::keyClick(&g, Qt::Key_F8);
    g.cmdAut_Click();
    ASSERT_TRUE(g.ApaOn());
    // fleets is the opposite of the current state, so it holds the expected value after the
    // toggle, whatever state the game started in.
    const bool fleets = !g.FltInfOn();
    g.cmdFltInf_Click();
    ASSERT_EQ(g.FltInfOn(), fleets);
    QTest::keyClick(&g, Qt::Key_F12);
    ASSERT_TRUE(m.Visible());
    // The second F1 reuses the same main screen, keeping its 16 ms fly tick, its APA and the
    // toggled fleet info.
    Key(m, vk::F1);
    ASSERT_TRUE(Forms::loaded<frmGam>());
    EXPECT_EQ(&Forms::get<frmGam>(), &g);
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.tmrFly.Interval(), 16);
    EXPECT_TRUE(g.ApaOn());
    EXPECT_EQ(g.FltInfOn(), fleets);
}

}  // namespace
