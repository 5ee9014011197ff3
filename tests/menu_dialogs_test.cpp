// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's dialogs: info, manual, the quit question and the farewell; and the way back to
// the menu from a finished game.
#include <QTest>

#include "career/frmGamOvr.h"
#include "flight/frmGam.h"
#include "platform/Backdrop.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "shell/frmExt.h"
#include "shell/frmInf.h"
#include "shell/frmMan.h"
#include "shell/frmMnu.h"
#include "shell/frmOut.h"
#include "support/game_over.h"
#include "support/label_fit.h"
#include "support/main_screen.h"
#include "support/menu.h"

using namespace platform;
using namespace script;

namespace {

// White and Yellow are the two states a menu entry's ForeColor is compared against: White at rest
// and Yellow under the mouse.
const QColor White = Qt::white, Yellow = rgb(0xFFFF00);

// Each test starts from GameOverTest's state with a fresh world and both sound switches on, so the
// expected click and music file names can be checked.
class MenuDialogTest : public GameOverTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so NewWorld and the switches are not overwritten by it.
        GameOverTest::SetUp();
        NewWorld();
        MusOn = True;
        SndOn = True;
    }
};

TEST_F(MenuDialogTest, InfoAndManualStandInTheirPlacesAndAnyKeyClosesThem)
{
    frmMnu& m = support::MenuPanel();
    frmInf& inf = Forms::get<frmInf>();
    inf.Show();
    EXPECT_EQ(inf.size(), QSize(528, 456));
    // InArea gives the dialog's position in the area it is placed in; info and manual have the
    // same width, so both sit at x 248.
    EXPECT_EQ(support::InArea(inf), QPoint(248, 284));
    EXPECT_EQ(inf.lblVrs.Caption(), "2.0");
    EXPECT_EQ(inf.lblRelDat.Caption(), "January 15, 2005");
    EXPECT_EQ(inf.Label2.Caption(), QString::fromUtf8("Vandrel’s “NEBRAX – Torvans Zuzuzu!”"));
    EXPECT_EQ(inf.Label2.ForeColor(), Yellow);
    EXPECT_EQ(inf.cmdOK.geometry(), QRect(496, 440, 32, 16));
    EXPECT_EQ(inf.Shape1.geometry(), QRect(8, 8, 512, 440));
    support::Shot(inf.grab().toImage(), "frmInf");

    frmMan& man = Forms::get<frmMan>();
    man.Show();
    EXPECT_EQ(man.size(), QSize(528, 368));
    EXPECT_EQ(support::InArea(man), QPoint(248, 328));
    EXPECT_EQ(man.lblMan[20]->Caption(), "Manual_English.pdf");
    EXPECT_EQ(man.lblMan[20]->ForeColor(), Yellow);
    for (Label* k : man.lblKey) EXPECT_EQ(k->ForeColor(), White);
    EXPECT_EQ(man.lblKey[0]->geometry(), QRect(96, 248, 56, 17));
    EXPECT_EQ(man.cmdOK.geometry(), QRect(496, 352, 32, 16));
    support::Shot(man.grab().toImage(), "frmMan");

    // every line fits its label
    for (Label* l : man.lblMan)
        EXPECT_TRUE(support::Fits(*l)) << l->Caption().toStdString();

    // The panel is hidden first, so the check after the key shows that closing the manual brings
    // the panel back.
    m.picMnu.setVisible(false);
    // Q stands for any key; the manual closes, the panel returns and the click sound is set.
    QTest::keyClick(&man, Qt::Key_Q);
    EXPECT_FALSE(Forms::loaded<frmMan>());
    EXPECT_TRUE(m.picMnu.Visible());
    EXPECT_TRUE(sound::SndFil().endsWith("/data/click.mp3"));
    m.picMnu.setVisible(false);
    // The OK button closes the info dialog the same way a key closes the manual.
    inf.cmdOK.onClick();
    EXPECT_FALSE(Forms::loaded<frmInf>());
    EXPECT_TRUE(m.picMnu.Visible());
}

TEST_F(MenuDialogTest, TheLegalTextsTellOneStoryAndFit) { support::ExpectShellTextsFit(); }

TEST_F(MenuDialogTest, TheQuitQuestionTellsWhetherAGameIsSaved)
{
    // Without a backup, the quit question's caption says no game is running, in grey.
    support::MenuPanel();
    {
        frmExt& q = Forms::get<frmExt>();
        EXPECT_EQ(q.Label2.Caption(), "There is currently no game in progress.");
        EXPECT_EQ(q.Label2.ForeColor(), rgb(0xC0C0C0));
        // The first instance is unloaded, so the next Forms::get yields one whose caption reflects
        // the backup written just below.
        q.Unload();
    }
    writeBackup();
    frmExt& q = Forms::get<frmExt>();
    q.Show();
    EXPECT_EQ(q.size(), QSize(272, 128));
    // The dialog is centred on the backdrop by integer division; a 1024-wide backdrop, for
    // example, gives x = (1024 - 272) / 2 = 376.
    EXPECT_EQ(q.pos(), QPoint((backdrop().width() - 272) / 2, (backdrop().height() - 128) / 2));
    EXPECT_EQ(q.Label2.Caption(), "The current game has been saved.");
    EXPECT_EQ(q.Label2.ForeColor(), rgb(0x00FF00));
    EXPECT_EQ(q.cmdYes.geometry(), QRect(16, 96, 112, 18));
    EXPECT_EQ(q.cmdNo.geometry(), QRect(144, 96, 112, 18));
    support::Shot(q.grab().toImage(), "frmExt");
    // hover
    q.cmdNo.onMouseMove(0, 0, 1, 1);
    // Moving over No turns it yellow, and moving over the bare form turns it white again.
    EXPECT_EQ(q.cmdNo.ForeColor(), Yellow);
    q.Form_MouseMove(0, 0, 1, 1);
    EXPECT_EQ(q.cmdNo.ForeColor(), White);
}

TEST_F(MenuDialogTest, YesClosesEveryWindowAndTheFarewellEndsTheProgram)
{
    // Return, Space and Y each count as a yes; every round rebuilds the career, because the
    // previous round's yes unloaded every form.
    for (int key : {vk::Return, vk::Space, vk::Y}) {
        SCOPED_TRACE(key);
        backdrop().Show();
        frmGam& g = support::StartCareer();
        g.Show();
        frmMnu& m = support::MenuPanel();
        // Forms::get loads frmInf without showing it, so the check below proves that unseen forms
        // are unloaded as well.
        Forms::get<frmInf>();   // loaded unseen since the start
        QString seen;
        // AnswerActive records in seen the class name of the dialog that receives the key.
        support::AnswerActive(seen, key);
        m.cmdExt_Click();
        EXPECT_EQ(seen, "frmExt");
        for (bool loaded : {Forms::loaded<frmGam>(), Forms::loaded<frmMnu>(), Forms::loaded<frmInf>(),
                            Forms::loaded<frmExt>()})
            EXPECT_FALSE(loaded);
        EXPECT_FALSE(backdrop().Visible());
        ASSERT_TRUE(Forms::loaded<frmOut>());
        frmOut& out = Forms::get<frmOut>();
        EXPECT_TRUE(out.Visible());
        EXPECT_EQ(out.size(), QSize(250, 186));
        EXPECT_EQ(out.Label1.Caption(), "Thanks for playing");
        EXPECT_EQ(out.Label5.Caption(), "More at");
        if (key == vk::Return) support::Shot(out.grab().toImage(), "frmOut");
        EXPECT_EQ(out.Timer1.Interval(), 5000);
        EXPECT_TRUE(out.Timer1.Enabled());
        out.Timer1.setInterval(20);   // rather than five seconds of the wall clock
        // RunToEnd returns the program's exit code, which must be 0 once frmOut's timer has
        // unloaded it.
        EXPECT_EQ(support::RunToEnd(), 0);
        EXPECT_FALSE(Forms::loaded<frmOut>());
        // Pending deferred deletions are processed first, so Forms::all is checked only against
        // forms that still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (Form* f : Forms::all()) EXPECT_FALSE(f->Visible()) << f->metaObject()->className();
    }
}

TEST_F(MenuDialogTest, TheGameOverButtonReturnsToTheTitleSequence)
{
    // The backup written here is gone after the game-over screen closes, as the check at the end
    // shows.
    writeBackup();
    frmGam& g = support::StartCareer();
    MusOn = True;
    SndOn = True;
    frmMnu& m = support::MenuPanel();
    m.Hide();
    g.Show();
    GamOvrCod = 1;
    frmGamOvr& over = Forms::get<frmGamOvr>();
    over.Show();
    revealAll(over);
    // Space closes the game-over screen and returns to the menu at the title sequence.
    QTest::keyClick(&over, Qt::Key_Space);

    EXPECT_FALSE(Forms::loaded<frmGamOvr>());
    EXPECT_TRUE(sound::SndFil().endsWith("/data/click.mp3"));
    // A music file name ending in "/data/.mp3" means an empty name was played, so the music was
    // stopped.
    EXPECT_TRUE(sound::MusFil().endsWith("/data/.mp3"));
    EXPECT_TRUE(m.tmrSndChk.Enabled());
    EXPECT_TRUE(m.Visible());
    EXPECT_FALSE(g.Visible());
    // The menu resumes at frame 900, the start of the title sequence, with the panel's parts
    // hidden until the sequence ends.
    EXPECT_EQ(m.PicNo(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{&m.cmdCntGam, &m.lblF1, &m.lblVrs, &m.picMnu, &m.lblSkpInt})
        EXPECT_FALSE(w->isVisibleTo(&m));
    EXPECT_EQ(AnmFrm, 900);
    EXPECT_TRUE(m.tmrAnm.Enabled());
    // keys wait for the panel
    QTest::keyClick(&m, Qt::Key_F3);
    // F3 starts no story while the title sequence runs.
    EXPECT_FALSE(m.tmrSty.Enabled());
    // The first tick after frame 900 starts the main theme and shows picture 2.
    m.tmrAnm_Timer();
    EXPECT_TRUE(sound::MusFil().endsWith("/data/maintheme.mp3"));
    EXPECT_EQ(m.PicNo(), 2);
    while (m.tmrAnm.Enabled()) m.tmrAnm_Timer();
    EXPECT_TRUE(m.picMnu.Visible());
    EXPECT_FALSE(m.cmdCntGam.Visible());   // the finished game's backup is gone
}

}  // namespace
