// SPDX-License-Identifier: GPL-3.0-or-later
// The ship's log, the message line and the news.
#include <QTest>
#include <QTimer>

#include "career/frmLog.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Backdrop.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/keys.h"
#include "support/timers.h"

using namespace platform;
using namespace script;

namespace {

class ShipsLog : public GameTest {};

// An entry's head is five spaces, the long date and CRLF. Each entry is its head, its text and two
// CRLFs.
QString Head(int32_t day) { return "     " + LngDat(day) + "\r\n"; }

}  // namespace

TEST_F(ShipsLog, EntriesNewestFirstEachWithItsDateHead)
{
    support::StartCareer();
    EXPECT_EQ(LogTxt(), "") << "a new career starts with an empty log";
    AddLog("Lieutenant John Smith takes command over the SFS Skyliner.");
    AddLog("Left Planet Earth.");
    // Each entry is headed by the date at the moment it is added, so the next day's entry gets its
    // own head.
    GamDat += 1;
    AddLog("First line\r\nSecond line");
    // Newest first: 208861 on top, then the two entries of day 208860, each with its own head, the
    // later-added one first.
    EXPECT_EQ(LogTxt(), Head(208861) + "First line\r\nSecond line\r\n\r\n"
                            + Head(208860) + "Left Planet Earth.\r\n\r\n"
                            + Head(208860) + "Lieutenant John Smith takes command over the SFS Skyliner.\r\n\r\n");
    EXPECT_FALSE(Forms::get<frmLog>().Visible()) << "adding an entry opens no window";
}

TEST_F(ShipsLog, TheLogIsReplacedWholeAndEmptiedByANewWorld)
{
    support::StartCareer();
    // SetLogTxt replaces the whole text, and AddLog then puts the new entry in front of it.
    SetLogTxt("     Monday\r\nOld entry\r\n\r\n");
    AddLog("New entry");
    EXPECT_TRUE(LogTxt().endsWith("\r\nNew entry\r\n\r\n     Monday\r\nOld entry\r\n\r\n"));
    Forms::unload<frmLog>();
    EXPECT_TRUE(LogTxt().endsWith("\r\nOld entry\r\n\r\n")) << "the log outlives its window";
    IniWld();   // as a new career does
    EXPECT_EQ(LogTxt(), "");
}

TEST_F(ShipsLog, ALateMessageLoadsNoScreenAndTheLogKeepsIt)
{
    support::StartCareer();
    AddLog("Left Planet Earth.");
    Forms::unloadAll();
    // Counted after unloadAll, so forms that are unloaded but still held are part of the baseline.
    // Only new forms would raise the count.
    const size_t screens = Forms::all().size();   // those unloaded but not yet deleted
    AddLog("Arrived at Planet Joyet.");
    ShwMsg("Arrived at Planet Joyet.");
    ShwNws("The Torvans have conquered Space station Alpha.");
    // Setting the log to its own text must not create a window either.
    SetLogTxt(LogTxt());
    EXPECT_FALSE(Forms::loaded<frmGam>());
    EXPECT_FALSE(Forms::loaded<frmLog>());
    EXPECT_EQ(Forms::all().size(), screens) << "a message or a log entry made a screen";
    EXPECT_EQ(LogTxt(), Head(208860) + "Arrived at Planet Joyet.\r\n\r\n" + Head(208860) + "Left Planet Earth.\r\n\r\n")
        << "the log outlives the screens and holds the late entry";

    // The window is loaded only now, which shows it takes its text from the game state and not
    // from anything it held before.
    frmLog& log = Forms::get<frmLog>();
    log.Show();
    EXPECT_EQ(log.txtLog.Text(), LogTxt()) << "the window shows the log of the game state";
    AddLog("Took off.");
    EXPECT_EQ(log.txtLog.Text(), LogTxt()) << "an entry added while it is on show appears at once";
}

TEST_F(ShipsLog, F10OpensTheLogAnyKeyClosesItAndTheTextStays)
{
    frmGam& g = support::StartCareer();
    // Waits for the backdrop to be active so the keys sent below reach the game screen.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    AddLog("Left Planet Earth.");
    SndOn = True;
    ShpNam = "Voyager";
    QString shownText, shownName;
    bool modal = false;
    // The F10 below opens the log as a modal window and waits there. This timer therefore fires
    // while the log is open, and its Q ends that wait.
    QTimer::singleShot(50, [&] {
        frmLog& log = Forms::get<frmLog>();
        shownText = log.txtLog.Text();
        shownName = log.lblShpNam.Caption();
        modal = log.Modal() && Forms::active() == &log;
        EXPECT_TRUE(sound::SndFil().endsWith("/open.mp3"));
        sendKeyToActive(vk::Q); // letters close it too
    });
    sendKeyToActive(vk::F10);
    EXPECT_TRUE(modal);
    EXPECT_EQ(shownText, LogTxt());
    EXPECT_EQ(shownName, "SFS Voyager");
    EXPECT_TRUE(sound::SndFil().endsWith("/close.mp3"));
    EXPECT_FALSE(Forms::get<frmLog>().Visible());
    // Closing hands the focus back to the game screen.
    EXPECT_EQ(Forms::active(), &g);
    EXPECT_EQ(LogTxt(), Head(208860) + "Left Planet Earth.\r\n\r\n") << "hiding keeps the text";

    // the "X" closes it as well; the log shows entries added while it was hidden
    AddLog("Arrived at Space station Alpha.");
    // The same pattern for the Log button: the click waits while the log is open, and the timer
    // closes it with its X.
    QTimer::singleShot(50, [&] {
        frmLog& log = Forms::get<frmLog>();
        shownText = log.txtLog.Text();
        QTest::mouseClick(&log.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(&g.cmdLog, Qt::LeftButton);
    EXPECT_TRUE(shownText.startsWith(Head(208860) + "Arrived at Space station Alpha."));
    EXPECT_FALSE(Forms::get<frmLog>().Visible());

    // F10 does nothing while "Log" is hidden (the propulsion is on)
    g.cmdLog.setVisible(false);
    sendKeyToActive(vk::F10);
    EXPECT_FALSE(Forms::get<frmLog>().Visible());
}

TEST_F(ShipsLog, OpeningTheLogHidesTheMapSelection)
{
    frmGam& screen = support::StartCareer();
    // Hovering over this pixel of the map shows a selection label.
    support::HoverPixel(screen, 384, 552);
    ASSERT_FALSE(screen.lblObjSel.isHidden());
    // Esc closes the modal log that cmdLog_Click opens, so the call returns.
    QTimer::singleShot(30, [] { sendKeyToActive(vk::Esc); });
    screen.cmdLog_Click();
    EXPECT_TRUE(screen.lblObjSel.isHidden());
    EXPECT_TRUE(screen.lblPosSel.isHidden());
}

TEST_F(ShipsLog, TheLogWindowsLayout)
{
    support::StartCareer();
    frmLog& log = Forms::get<frmLog>();
    EXPECT_EQ(log.size(), QSize(528, 528));
    EXPECT_EQ(log.lblTtl.geometry(), QRect(24, 8, 481, 18));
    EXPECT_EQ(log.lblTtl.Caption(), "SHIP’S LOG");
    EXPECT_EQ(log.lblTtl.ForeColor(), rgb(0x000000));
    EXPECT_EQ(log.lblTtl.BackColor(), rgb(0xFFFFFF));
    EXPECT_EQ(log.lblTtl.font().pixelSize(), fontPixels(FontL));
    EXPECT_EQ(log.lblShpNam.geometry(), QRect(24, 32, 481, 24));
    EXPECT_EQ(log.lblShpNam.font().pixelSize(), fontPixels(FontL));
    EXPECT_EQ(log.lblShpNam.Alignment(), Align::Center);
    EXPECT_EQ(log.txtLog.geometry(), QRect(24, 64, 489, 449));
    EXPECT_EQ(log.txtLog.font().pixelSize(), fontPixels(FontM));
    EXPECT_TRUE(log.txtLog.Locked());
    EXPECT_FALSE(log.txtLog.Border());
    EXPECT_EQ(log.cmdOK.geometry(), QRect(488, 8, 17, 17));
    EXPECT_EQ(log.cmdOK.Caption(), "X");
    EXPECT_TRUE(log.cmdOK.Hand());
    EXPECT_EQ(log.shpStp.geometry(), QRect(8, 24, 9, 489));
    EXPECT_EQ(log.shpStp.FillColor(), rgb(0xFFFFFF));
    EXPECT_EQ(log.imgBarLft.geometry(), QRect(8, 8, 17, 17));
    EXPECT_EQ(log.imgBarRgt.geometry(), QRect(504, 8, 17, 17));
    EXPECT_EQ(log.imgStpEnd.geometry(), QRect(8, 512, 8, 8));

    AddLog("Lieutenant John Smith takes command over the SFS Skyliner.");
    AddLog("Left Planet Earth.");
    // Runs the activation step by hand on a window that is never shown, so the grab holds the two
    // entries.
    log.Form_Activate();
    support::Shot(log.grab().toImage(), "log-window");}

TEST_F(ShipsLog, AMessageIsQuotedAndHiddenAfterFiveSeconds)
{
    frmGam& g = support::StartCareer();
    ShwMsg("The ship has been released from the station.");
    EXPECT_EQ(g.lblMsg.Caption(), "“The ship has been released from the station.”");
    EXPECT_FALSE(g.lblMsg.isHidden());
    // The message starts a 5000 ms timer, and a single tick of it hides the message and stops the
    // timer.
    EXPECT_TRUE(g.tmrMsg.Enabled());
    EXPECT_EQ(g.tmrMsg.Interval(), 5000);
    g.tmrMsg_Timer();
    EXPECT_TRUE(g.lblMsg.isHidden());
    EXPECT_FALSE(g.tmrMsg.Enabled());
}

TEST_F(ShipsLog, ASecondMessageReplacesTheFirstWithItsOwnFullTime)
{
    support::SteppedTimers clock;
    frmGam& g = support::StartCareer();
    ShwMsg("First");
    // 3000 ms into the first message's time, the second message restarts the timer at a full 5000
    // ms.
    clock.step(3000);
    ShwMsg("Second");
    EXPECT_EQ(g.lblMsg.Caption(), "“Second”");
    clock.step(4999); // 8 s after the first: the first's time is over
    EXPECT_FALSE(g.lblMsg.isHidden()) << "the second message keeps its own time";
    clock.step(1);
    EXPECT_TRUE(g.lblMsg.isHidden()) << "5 s after the second";
    EXPECT_FALSE(g.tmrMsg.Enabled());
}

TEST_F(ShipsLog, NewsGoToTheMessageLineAndStayInTheNewsPanel)
{
    frmGam& g = support::StartCareer();
    GamDat = 208900;
    ShwNws("The Torvans have conquered Space station Alpha.");
    // News puts only a fixed notice on the message line. The news text itself goes to the news
    // panel with its date.
    EXPECT_EQ(g.lblMsg.Caption(), "“We have received news.”");
    EXPECT_FALSE(g.lblMsg.isHidden());
    EXPECT_EQ(g.lblNwsDat.Caption(), LngDat(208900) + " ");
    EXPECT_EQ(g.lblNws.Caption(), "The Torvans have conquered Space station Alpha.");
    g.tmrMsg_Timer();
    // When the message line hides, the news panel keeps the text.
    EXPECT_TRUE(g.lblMsg.isHidden());
    EXPECT_EQ(g.lblNws.Caption(), "The Torvans have conquered Space station Alpha.");
    // the date sits on the rule: its trailing blank leaves a gap before the rule goes on
    EXPECT_EQ(g.lblNwsDat.geometry().topLeft(), QPoint(792, 200));
    // The label reaches further right than the date's own width, so the trailing blank is part of
    // its width.
    EXPECT_GT(g.lblNwsDat.geometry().right(), 792 + QFontMetrics(g.lblNwsDat.font()).horizontalAdvance(LngDat(208900)));
}
