// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame: the score list read back honestly, its window, and a career that reaches
// it through the game-over screen.
#include <QDir>
#include <QTest>
#include <sys/stat.h>

#include "career/frmGamOvr.h"
#include "career/score_reader.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "shell/frmHof.h"
#include "shell/frmMnu.h"
#include "state/script.h"
#include "support/game_over.h"
#include "support/hall_of_fame.h"
#include "support/main_screen.h"
#include "support/menu.h"

using namespace script;
using platform::Forms;
using support::Career;
using support::ScoreLine;

namespace {

// The fixture starts a new world with sound on, so the click played when the window closes can be
// checked.
class HallOfFameTest : public GameOverTest {
protected:
    void SetUp() override
    {
        GameOverTest::SetUp();
        NewWorld();
        SndOn = True;
    }

    void writeScores(const QByteArray& text) { support::WriteScores(appDir(), text); }

    // The window as the menu opens it afresh.
    frmHof& open()
    {
        // Unloading first makes Show build the window again, so it reflects the list file as it is
        // now rather than a copy already loaded.
        Forms::unload<frmHof>();
        frmHof& hof = Forms::get<frmHof>();
        hof.Show();
        return hof;
    }

    // Joins the score and command of the visible rows only, in row order, so rows left hidden are
    // not counted.
    static QStringList shown(const frmHof& hof)
    {
        QStringList out;
        for (const frmHof::Row& r : hof.rows)
            if (r.lblCmd->Visible()) out << r.lblScr->Caption() + " " + r.lblCmd->Caption();
        return out;
    }
};

// One line of each way a line can be wrong, between honest lines with a tie.
QByteArray MixedList()
{
    // A rank-8 line whose score is raised to 9000 while the old check value stays. That makes it
    // Altered, so its rank does not reach bestRnk below.
    QByteArray altered = ScoreLine(Career(4000, "Cheat", 8, 9));
    altered.replace(",4000,", ",9000,");   // the score raised, the check value kept
    QByteArray twenty = ScoreLine(Career(100, "Short"));
    // Cutting at the last comma drops the final field, the check value, and leaves 20 fields. CRLF
    // is put back so the cut line stays a line of its own.
    twenty.truncate(twenty.lastIndexOf(','));
    twenty += "\r\n";
    QByteArray badNumber = ScoreLine(Career(100, "Bad"));
    // A capital O in place of each zero makes the score field no number.
    badNumber.replace(",100,", ",1OO,");
    // Besides the three honest lines and the five bad ones, a bare CRLF sits in the middle. It is
    // skipped and not counted among the lines not shown.
    return ScoreLine(Career(3000, "Smith")) + ScoreLine(Career(5000, "Brown", 5, 17, "Jay")) + altered +
           twenty + "\r\n" + ScoreLine(Career(3000, "Doe", 7, 13)) + QByteArray("\x00\xff\x01,,\"\r\n", 8) +
           "2031,5,7,\"Smith,\"John\r\n" + badNumber;
}

TEST_F(HallOfFameTest, RanksHonestLinesByScoreTheEarlierFirstAndCountsTheRest)
{
    // Parses the list straight from bytes, with no file involved.
    ScrTab tab = RedScrTab(MixedList());
    ASSERT_EQ(tab.best.size(), 3u);
    EXPECT_EQ(tab.best[0].famNam, "Brown");
    EXPECT_EQ(tab.best[0].nikNam, "Jay");
    EXPECT_EQ(tab.best[1].famNam, "Smith");   // 3000, written before Doe's 3000
    EXPECT_EQ(tab.best[2].famNam, "Doe");
    EXPECT_EQ(tab.careers, 3);
    EXPECT_EQ(tab.notShown, 5);   // altered, 20 fields, junk, open quote, bad number
    // 7 is Doe's rank. The Cheat line's rank 8 is ignored because that line is not honest.
    EXPECT_EQ(tab.bestRnk, 7);

    // twelve careers: the ten best stay, and a tie at the tenth place keeps the earlier line
    QByteArray twelve;
    // N1 to N11 all score 1000 and come before Best's 2000. The tie for tenth place among N9, N10
    // and N11 goes to the earliest line.
    for (int i = 1; i <= 11; ++i) twelve += ScoreLine(Career(1000, QString("N%1").arg(i)));
    twelve += ScoreLine(Career(2000, "Best"));
    tab = RedScrTab(twelve);
    ASSERT_EQ(tab.best.size(), 10u);
    EXPECT_EQ(tab.best[0].famNam, "Best");
    EXPECT_EQ(tab.best[1].famNam, "N1");
    EXPECT_EQ(tab.best[9].famNam, "N9");
    // careers counts every honest line, including the two that were dropped from the table.
    EXPECT_EQ(tab.careers, 12);
}

TEST_F(HallOfFameTest, ALineIsHonestOnlyAsTheGameWroteIt)
{
    // chopped(2) removes the CRLF, because RedScrLin is given a single line without its ending.
    const QByteArray good = ScoreLine(Career(3000, "Smith", 3, 1, "Ace")).chopped(2);
    ScrFld wrongMark = Career(3000, "Smith");
    wrongMark.mark = ScrLstMark + 1;   // a check value of its own, but not the game's line
    ScrFld rank9 = Career(3000, "Smith", 9);
    // The check value catches some edits and not others. A changed nickname letter, or a family
    // name with the same first letter and length, goes through. A changed first letter, game date,
    // invalid UTF-8 or a different mark does not. Lines that fail to parse into 21 valid fields
    // count as Unreadable instead.
    const struct { QByteArray line; ScrLinSts sts; const char* what; } rows[] = {
        {good, ScrLinSts::Honest, "as written"},
        {QByteArray(good).replace("\"Ace\"", "\"Acf\""), ScrLinSts::Honest, "same length: the check cannot tell"},
        {QByteArray(good).replace("\"Smith\"", "\"Smyth\""), ScrLinSts::Honest, "same first letter and length"},
        {QByteArray(good).replace("\"Smith\"", "\"Tmith\""), ScrLinSts::Altered, "first letter"},
        {QByteArray(good).replace(",212000,", ",212001,"), ScrLinSts::Altered, "game date"},
        {QByteArray(good).replace("\"Smith\"", "\"\xE9mith\""), ScrLinSts::Altered, "not UTF-8"},
        {ScoreLine(wrongMark).chopped(2), ScrLinSts::Altered, "mark"},
        {ScoreLine(rank9).chopped(2), ScrLinSts::Unreadable, "rank beyond Admiral"},
        {good + ",0", ScrLinSts::Unreadable, "22 fields"},
        {QByteArray(good).replace("3000", "\"3000\""), ScrLinSts::Unreadable, "quoted number"},
        {QByteArray(good).replace("\"Skyliner\"", "Skyliner"), ScrLinSts::Unreadable, "bare text"},
        {QByteArray(good).replace("2031,5,7", "2031,13,7"), ScrLinSts::Unreadable, "no such date"},
        {QByteArray(good).replace(",3000,", ",99999999999,"), ScrLinSts::Unreadable, "beyond Int32"},
        {QByteArray(good).replace(",3000,", ",-,"), ScrLinSts::Unreadable, "a lone minus"},
        {good.left(good.lastIndexOf(',') + 1) + "x", ScrLinSts::Unreadable, "check value no number"},
        {QByteArray(good).replace("\"Ace\"", "\"" + QByteArray(1 << 20, 'A') + "\""), ScrLinSts::Altered, "1 MB nickname"},
        {QByteArray(1 << 20, '"'), ScrLinSts::Unreadable, "1 MB of quotes"},
    };
    for (const auto& r : rows) {
        // A fresh ScrFld for each row, so no field carries over from the previous line.
        ScrFld f;
        EXPECT_EQ(RedScrLin(r.line, f), r.sts) << r.what;
    }
}

TEST_F(HallOfFameTest, OnlyAPlainFileIsReadAndOnlyItsEnd)
{
    const QString path = appDir() + "/scores.txt";
    ASSERT_TRUE(QDir().mkdir(path));   // a folder in the list's place
    EXPECT_EQ(RedScrLst().careers, 0);
    ASSERT_TRUE(QDir().rmdir(path));
    // Opening a FIFO that has no writer for reading would block. A prompt result of 0 careers
    // shows the list is only read when it is a plain file.
    ASSERT_EQ(::mkfifo(path.toUtf8().constData(), 0600), 0);   // a pipe nobody writes to
    EXPECT_EQ(RedScrLst().careers, 0);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(RedScrLst().careers, 0);   // no list at all

    const QByteArray a = ScoreLine(Career(100, "A")), b = ScoreLine(Career(200, "B"));
    writeScores(a + b);
    // RedTail returns the last n bytes of the file, starting at a line boundary.
    EXPECT_EQ(RedTail(path, a.size() + b.size()), a + b);
    // Three bytes before b starts, the cut falls inside the end of a. Those three bytes are
    // dropped rather than returned as a broken line.
    EXPECT_EQ(RedTail(path, b.size() + 3), b);   // the cut line is dropped whole
    EXPECT_EQ(RedTail(path, b.size()), b);       // a cut right at a line start drops nothing
}

TEST_F(HallOfFameTest, TheWindowShowsTheBestWithTheirEndsAndWhatWasLeftOut)
{
    writeScores(MixedList());
    // Under a German locale, the line's date 2031,5,7 is written as 07.05.31.
    const support::SystemLocale german(QLocale(QLocale::German, QLocale::Germany));
    frmMnu& m = support::MenuPanel();
    frmHof& hof = open();
    EXPECT_EQ(hof.size(), QSize(528, 456));
    EXPECT_EQ(support::InArea(hof), QPoint(248, 284));
    EXPECT_EQ(hof.Label1.Caption(), "Hall of fame");
    EXPECT_EQ(hof.cmdOK.geometry(), QRect(496, 440, 32, 16));
    EXPECT_EQ(hof.Shape1.geometry(), QRect(8, 8, 512, 440));

    EXPECT_EQ(shown(hof), QStringList({"5000 Lt. Colonel J. Brown", "3000 Captain J. Smith",
                                       "3000 General J. Doe"}));
    const frmHof::Row& first = hof.rows[0];
    EXPECT_EQ(first.lblPlc->Caption(), "1.");
    EXPECT_EQ(first.lblNik->Caption(), QString::fromUtf8("“Jay”"));
    EXPECT_EQ(first.lblShp->Caption(), "SFS Skyliner");
    EXPECT_EQ(first.lblEnd->Caption(), "Ship destroyed");
    EXPECT_EQ(first.lblDat->Caption(), "07.05.31");   // the player's own date format
    EXPECT_EQ(hof.rows[1].lblNik->Caption(), "");
    EXPECT_EQ(hof.rows[2].lblPlc->Caption(), "3.");
    EXPECT_EQ(hof.rows[2].lblEnd->Caption(), "Retired as Admiral");
    EXPECT_EQ(hof.rows[1].lblCmd->geometry().top() + 32, hof.rows[2].lblCmd->geometry().top());
    EXPECT_EQ(hof.lblCar.Caption(), QString::fromUtf8("Careers in the list: 3 – best rank ever: General"));
    // All five rejected lines are counted in this one message, the unreadable ones as well as the
    // one with the raised score.
    EXPECT_EQ(hof.lblAlt.Caption(), "5 altered lines not shown");
    EXPECT_TRUE(hof.lblAlt.Visible());
    EXPECT_FALSE(hof.lblNon.Visible());
    support::Shot(hof.grab().toImage(), "frmHof");

    // Hiding the menu picture first lets the test see that closing the window brings it back.
    m.picMnu.setVisible(false);
    QTest::keyClick(&hof, Qt::Key_Q);
    EXPECT_FALSE(Forms::loaded<frmHof>());
    EXPECT_TRUE(m.picMnu.Visible());
    EXPECT_TRUE(sound::SndFil().endsWith("/data/click.mp3"));
}

TEST_F(HallOfFameTest, AnEmptyListShowsOneLine)
{
    // An empty file and a file holding only blank lines both count as an empty list.
    for (const QByteArray& text : {QByteArray(), QByteArray("\r\n\r\n")}) {
        writeScores(text);
        frmHof& hof = open();
        EXPECT_TRUE(hof.lblNon.Visible());
        EXPECT_EQ(hof.lblNon.Caption(), "No career has ended yet.");
        EXPECT_TRUE(shown(hof).isEmpty());
        EXPECT_FALSE(hof.lblCar.Visible());
        EXPECT_FALSE(hof.lblAlt.Visible());
    }
    support::Shot(Forms::get<frmHof>().grab().toImage(), "frmHof-empty");
    // With no file at all, the window also shows the empty-list line.
    QFile::remove(appDir() + "/scores.txt");
    EXPECT_TRUE(open().lblNon.Visible());
}

TEST_F(HallOfFameTest, TextsFitForTheLongestRankNamesAndEnds) { support::ExpectHallOfFameFits(appDir(), "frmHof-full"); }

TEST_F(HallOfFameTest, ACareerEndedOnTheGameOverScreenTakesItsPlace)
{
    writeScores(ScoreLine(Career(5000, "Brown")) + ScoreLine(Career(1000, "Doe")));
    PlyFamNam = "Miller", PlyFstNam = "Anna", PlyNikNam = "Ace";
    Rnk = 3, Rep = 3, Scr = 0, GamDat = 212000;   // a Captain who quits: 3000
    GamOvrCod = 1;
    frmGamOvr& over = Forms::get<frmGamOvr>();
    over.Show();
    revealAll(over);
    // With the button shown, clicking it unloads the screen. The career was already written to the
    // list while the screen loaded.
    over.cmdOK_Click();
    ASSERT_FALSE(Forms::loaded<frmGamOvr>());

    frmHof& hof = open();
    // The new line is ranked by score among the existing ones, and shown with its rank, first
    // initial and family name.
    EXPECT_EQ(shown(hof), QStringList({"5000 Captain J. Brown", "3000 Captain A. Miller",
                                       "1000 Captain J. Doe"}));
    EXPECT_EQ(hof.rows[1].lblPlc->Caption(), "2.");
    EXPECT_EQ(hof.rows[1].lblNik->Caption(), QString::fromUtf8("“Ace”"));
    EXPECT_EQ(hof.rows[1].lblEnd->Caption(), "Quit the service");
    // No line is left out, so the line the game wrote reads back as honest.
    EXPECT_FALSE(hof.lblAlt.Visible());
}

}  // namespace
