// SPDX-License-Identifier: GPL-3.0-or-later
// A new career from the new-game dialog, and the two new ships of the promotions.
#include <QFile>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "backup/backup_files.h"
#include "backup/load_game.h"
#include "career/frmGamOvr.h"
#include "career/frmNewShp1.h"
#include "career/frmNewShp2.h"
#include "career/frmPlyNam.h"
#include "career/game_over.h"
#include "career/log.h"
#include "career/new_ship.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "shell/frmMnu.h"
#include "state/game_date.h"
#include "state/random.h"
#include "station/frmFrdOpt.h"
#include "support/game_over.h"
#include "support/main_screen.h"
#include "support/menu.h"
#include "support/keys.h"
#include "text/text.h"

using namespace script;
using platform::Forms;
using platform::rgb;

namespace {

// Fixture for the new-game dialog frmPlyNam, built on GameOverTest; its helpers drive the dialog
// the way a player would, so each test checks both the dialog's own rules and the career state it
// leaves behind.
class NewCareerTest : public GameOverTest {
protected:
    static frmPlyNam& dialog()
    {
        // Forms::get is followed by Show so that anything the dialog works out when shown is
        // current; ButtonsMakeRoomForTheWarningWhenABackupExists relies on this, because the
        // backup warning is checked again at every activation.
        frmPlyNam& d = Forms::get<frmPlyNam>();
        d.Show();
        return d;
    }

    // Each character as a key with its text, as a keyboard of any layout types it.
    static void type(platform::TextBox& box, const QString& text)
    {
        box.setFocus();
        for (QChar c : text) {
            // Only ASCII characters get a key code, their upper-case form, the way letter keys are
            // coded. Other characters go as key 0 carrying only their text. For example 'a' is
            // sent as key 65 with text "a", and 'Ö' as key 0 with text "Ö". This means the box has
            // to accept input by text and not by key code alone.
            const int key = c.unicode() < 128 ? c.toUpper().unicode() : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            // Press and release go straight to the editor inside the TextBox. The tests therefore
            // see whatever filtering the box applies to typed input, and not only what setText
            // stores.
            QCoreApplication::sendEvent(box.editor(), &press);
            QCoreApplication::sendEvent(box.editor(), &release);
        }
    }

    // The dialog filled in and confirmed, at level `level` (0 "very high" .. 4 "very low", -1
    // untouched).
    static void confirm(const QString& family, const QString& first, const QString& nick = {},
                        int level = -1)
    {
        frmPlyNam& d = dialog();
        d.txtPlyFamNam.setText(family);
        d.txtPlyFstNam.setText(first);
        d.txtPlyNikNam.setText(nick);
        // The default level of -1 skips the label click, so the dialog keeps the level it already
        // holds. On a fresh dialog that gives Dff 1.0, as DifficultyFromTheChosenLabel checks.
        if (level >= 0) d.lblDff_Click(level);
        // cmdOK_Click is called directly, not through the visible button, so callers pass names
        // that already meet the rule checked in OkOnlyWithSurnameAndFirstName.
        d.cmdOK_Click();
    }
};

TEST_F(NewCareerTest, OkOnlyWithSurnameAndFirstName)
{
    frmPlyNam& d = dialog();
    // Every row sets all three boxes, so no row inherits text from the one before. The nickname
    // never decides. Blanks are ignored for the check: " " counts as empty, while " Smith" with
    // "John " is accepted.
    const struct {
        const char *family, *first, *nick;
        bool ok;
    } cases[] = {{"", "", "", false},         {"Smith", "", "", false}, {"", "John", "", false},
                 {"", "", "Ace", false},      {"", "John", "Ace", false},
                 {"Smith", "John", "", true}, {" ", " ", "", false},   // blanks alone: empty
                 {"Smith", "   ", "", false}, {" Smith", "John ", "", true}};
    for (const auto& c : cases) {
        d.txtPlyFamNam.setText(c.family);
        d.txtPlyFstNam.setText(c.first);
        d.txtPlyNikNam.setText(c.nick);
        EXPECT_EQ(d.cmdOK.Visible(), c.ok) << c.family << "/" << c.first << "/" << c.nick;
    }
    // Enter does nothing while OK is hidden, and confirms once it is shown
    d.txtPlyFamNam.setText("");
    support::sendKeyToActive(platform::vk::Return);
    EXPECT_TRUE(d.Visible());
    EXPECT_FALSE(Forms::loaded<frmGam>());
    // The surname is filled in by typed keys rather than setText, which shows that the OK check
    // also runs on key input. Enter then confirms with "John " still present as the first name.
    type(d.txtPlyFamNam, "Smith");
    support::sendKeyToActive(platform::vk::Return);
    EXPECT_FALSE(d.Visible());
    // The surname stored is exactly the typed text "Smith".
    EXPECT_EQ(PlyFamNam, "Smith");
    EXPECT_TRUE(Forms::get<frmGam>().Visible());
}

TEST_F(NewCareerTest, NameBoxesDropTheDoubleQuoteAndBidiControls)
{
    frmPlyNam& d = dialog();
    // The typographic apostrophe, the hyphen, the comma, the plain apostrophe and Ö all pass. Only
    // the two ASCII double quotes are dropped.
    type(d.txtPlyFamNam, QString::fromUtf8("O’Neil-\"Ölund\", Jr'"));
    EXPECT_EQ(d.txtPlyFamNam.Text(), QString::fromUtf8("O’Neil-Ölund, Jr'"));
    type(d.txtPlyNikNam, QString::fromUtf8("\"\"Ace\""));
    EXPECT_EQ(d.txtPlyNikNam.Text(), "Ace");
    // bidi overrides and other format or control characters are dropped, typed or pasted
    d.txtPlyNikNam.setText(QString());
    // U+202E (right-to-left override), U+200F (right-to-left mark) and the tab are all removed,
    // which leaves "Aceeca".
    type(d.txtPlyNikNam, QString::fromUtf8("Ace\u202Eeca\u200F\t"));
    EXPECT_EQ(d.txtPlyNikNam.Text(), "Aceeca");
    d.txtPlyNikNam.setText(QString());
    // A paste through Ctrl+V goes through the same filter. U+202D and U+2066 are dropped, the
    // quotes are dropped, and the space is kept, so the result is "John X".
    QApplication::clipboard()->setText(QString::fromUtf8("Jo\u202Dhn\u2066 \"X\""));
    QTest::keyClick(d.txtPlyNikNam.editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.txtPlyNikNam.Text(), "John X");
    // at most 20 characters, taken as typed
    type(d.txtPlyFstNam, "  Johnathan Maximilian ");
    // The 20-character cap counts leading blanks and trims nothing: 2 blanks + "Johnathan" (9) + 1
    // blank + "Maximili" (8) = 20.
    EXPECT_EQ(d.txtPlyFstNam.Text(), "  Johnathan Maximili");
    // the ship's name box too
    PlyFamNam = "Smith";
    frmNewShp2& s = Forms::get<frmNewShp2>();
    s.Show();
    type(s.txtShpNam, "Star \"Runner\"");
    EXPECT_EQ(s.txtShpNam.Text(), "Star Runner");
    // a ship's name of blanks alone is no name
    s.txtShpNam.setText("   ");
    EXPECT_FALSE(s.cmdOK.Visible());
}

TEST_F(NewCareerTest, ButtonsMakeRoomForTheWarningWhenABackupExists)
{
    frmPlyNam& d = dialog();
    EXPECT_FALSE(d.lblWrn.Visible());
    // With no backup, OK sits at 144 and Cancel at 272. With a backup, both move right by 128 (to
    // 272 and 400), which makes room for the warning line.
    EXPECT_EQ(d.cmdOK.Left(), 144);
    EXPECT_EQ(d.cmdCcl.Left(), 272);
    support::Shot(d.grab().toImage(), "frmPlyNam_no_backup");

    // The dialog is hidden first so that the Show below runs its backup check again. An empty file
    // at GamPath() is enough to count as a backup.
    d.Hide();
    QDir().mkpath(appDir() + "/data");
    QFile f(GamPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The names are filled in so that OK is visible before its hover colour is tested.
    d.txtPlyFamNam.setText("Smith");
    d.txtPlyFstNam.setText("John");
    d.Show();   // checked again at every activation
    EXPECT_TRUE(d.lblWrn.Visible());
    EXPECT_EQ(d.lblWrn.Caption(), "The current game will be lost!");
    EXPECT_EQ(d.cmdOK.Left(), 272);
    EXPECT_EQ(d.cmdCcl.Left(), 400);
    // A mouse move over the form resets both buttons to 0xFFFFFF. A move over OK then recolours
    // only OK, and the second move over the form restores it.
    d.Form_MouseMove(0, 0, 5, 5);
    d.cmdOK.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(d.cmdOK.ForeColor(), rgb(0xFFFF00));
    EXPECT_EQ(d.cmdCcl.ForeColor(), rgb(0xFFFFFF));
    support::Shot(d.grab().toImage(), "frmPlyNam_backup");
    d.Form_MouseMove(0, 0, 5, 5);
    EXPECT_EQ(d.cmdOK.ForeColor(), rgb(0xFFFFFF));
}

TEST_F(NewCareerTest, DifficultyFromTheChosenLabel)
{
    // No label has been clicked on this fresh dialog, so confirming gives Dff 1.0 and FltTvn 1000.
    confirm("Smith", "John");
    EXPECT_EQ(Dff, 1.0f);   // "average" when no label was touched
    EXPECT_EQ(FltTvn, 1000);

    const struct {
        int level;
        float dff;
        uint32_t colour;
    } cases[] = {{0, 1.5f, 0xFF0000}, {1, 1.25f, 0xFF8000}, {2, 1.0f, 0xFFFF00},
                 {3, 0.75f, 0x80FF00}, {4, 0.5f, 0x00FF00}};
    frmPlyNam& d = dialog();
    for (const auto& c : cases) {
        d.lblDff_Click(c.level);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(d.DffLbl()[k]->ForeColor(), rgb(k == c.level ? c.colour : 0x808080)) << k;
        d.cmdOK_Click();
        EXPECT_EQ(Dff, c.dff);
        EXPECT_EQ(FltTvn, 1000 * c.dff);
        // Confirming hides the dialog, so it is shown again for the next row. The same instance is
        // kept, and with it the names and the level.
        d.Show();
    }
    // the dialog keeps the names and the level for the next time
    EXPECT_EQ(d.txtPlyFamNam.Text(), "Smith");
    // lblDff050 is the label of level 4, the last one clicked in the loop.
    EXPECT_EQ(d.lblDff050.ForeColor(), rgb(0x00FF00));
}

TEST_F(NewCareerTest, CancelKeepsTheDialogsContents)
{
    frmMnu& m = support::MenuPanel();
    frmPlyNam& d = Forms::get<frmPlyNam>();
    d.txtPlyFamNam.setText("Smith");
    d.lblDff_Click(1);
    // AnswerActive records the name of the form that becomes active and answers it with Esc. It is
    // set up before the click on New Game, because while the dialog is open the test gets control
    // back only through such a queued answer (compare the single-shot timer in
    // FromTheMenuToTheMainScreen).
    QString seen;
    support::AnswerActive(seen, platform::vk::Esc);
    QTest::mouseClick(&m.cmdNewGam, Qt::LeftButton);
    EXPECT_EQ(seen, "frmPlyNam");
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(m.Visible());
    EXPECT_TRUE(m.picMnu.Visible());
    // Cancel hides the dialog without unloading it and stores nothing in PlyFamNam. Because it
    // stays loaded, reopening it still shows "Smith" and the colour of level 1.
    EXPECT_TRUE(Forms::loaded<frmPlyNam>());
    EXPECT_FALSE(Forms::loaded<frmGam>());
    EXPECT_EQ(PlyFamNam, "");
    EXPECT_EQ(dialog().txtPlyFamNam.Text(), "Smith");
    EXPECT_EQ(d.lblDff125.ForeColor(), rgb(0xFF8000));
}

TEST_F(NewCareerTest, ConfirmingStartsAFreshCareer)
{
    // Pinning the clock makes the time label deterministic: "21:07".
    platform::pinClock(QDateTime(QDate(2031, 5, 7), QTime(21, 7)));
    // a career in progress, with a log and a marker coloured by it
    frmGam& old = support::StartCareer();
    AddLog("an old entry");
    old.tmrFly.setEnabled(true);
    Forms::get<frmFrdOpt>();

    confirm("Smith", "John", "Ace");
    EXPECT_FALSE(Forms::loaded<frmFrdOpt>());
    frmGam& g = Forms::get<frmGam>();
    EXPECT_NE(&g, &old);
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(g.tmrFly.Enabled());
    EXPECT_EQ(g.lblTim.Caption(), "21:07");
    EXPECT_EQ(g.lblShp.Caption(), "SFS Skyliner");
    EXPECT_EQ(g.lblPly.Caption(), "Lieutenant J. Smith");
    EXPECT_EQ(g.lblDat.Caption(), LngDat(StartDate));
    EXPECT_EQ(g.lblCrdPos.Caption(), "0.0 \\ 0.0");
    EXPECT_EQ(g.lblSpd.Caption(), "0.0 lpd");
    EXPECT_EQ(g.lblEngSts.Caption(), "No course set\r\nPropulsion not available");
    EXPECT_EQ(g.lblMsg.Caption(), "“The ship has been released from the station.”");
    EXPECT_EQ(PlyNikNam, "Ace");
    // ObjCur is the object the career starts at. FromTheMenuToTheMainScreen checks that its name
    // is "Earth".
    EXPECT_EQ(ObjCur, 9);
    // This test does not set MusOn, so either no music file is chosen or it is the space track.
    EXPECT_TRUE(sound::MusFil().isEmpty() || sound::MusFil().endsWith("/data/space.mp3"));

    // The log starts over: "an old entry" is gone. Each entry is the date indented by five spaces,
    // CRLF, the text, and a blank line, and both entries are dated StartDate.
    const QString entries = "     " + LngDat(StartDate) +
                            "\r\nLeft Planet Earth.\r\n\r\n     " + LngDat(StartDate) +
                            "\r\nLieutenant John Smith takes command over the SFS Skyliner.\r\n\r\n";
    EXPECT_EQ(LogTxt(), entries);

    // the first autosave, which loads again
    ASSERT_TRUE(backupExists());
    // Drg is kept before ClrStt wipes the state. LodBak has to restore it to within 1e-6, return
    // the same log text, and bring back the names and Dff.
    const float drg = Drg;
    ClrStt();
    QString log;
    ASSERT_TRUE(LodBak(log));
    EXPECT_EQ(log, entries);
    EXPECT_EQ(PlyFamNam, "Smith");
    EXPECT_EQ(PlyNikNam, "Ace");
    EXPECT_EQ(Dff, 1.0f);
    EXPECT_NEAR(Drg, drg, 1e-6);
}

// The whole way in through the real screens: the menu, F2, the names typed, the hardest level.
TEST_F(NewCareerTest, FromTheMenuToTheMainScreen)
{
    using namespace platform::vk;
    frmMnu& m = support::MenuPanel();
    m.tmrSndChk.setEnabled(true);
    ASSERT_FALSE(m.cmdCntGam.Visible());
    MusOn = True;
    QString seen;
    bool panelHidden = false;
    // The queued callback runs while F2's handling has the dialog open. It records which form is
    // active and whether the menu panel is hidden, then types the names and confirms the way a
    // player would.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmPlyNam*>(Forms::active());
        seen = d ? "frmPlyNam" : "";
        panelHidden = !m.picMnu.Visible();
        if (!d) return;
        auto word = [](std::initializer_list<int> keys) {
            int shift = platform::ShiftMask;
            // Only the first key of each word carries ShiftMask, because the comma expression
            // clears shift after it. {S, M, I, T, H} therefore gives "Smith".
            for (int k : keys) support::sendKeyToActive(k, shift), shift = 0;
        };
        word({S, M, I, T, H});
        // Tab moves focus from the surname box to the first-name box.
        support::sendKeyToActive(Tab);
        word({J, O, H, N});
        // lblDff150 is level 0, so Dff becomes 1.5 and FltTvn 1500.
        QTest::mouseClick(&d->lblDff150, Qt::LeftButton);
        support::sendKeyToActive(Return);
    });
    support::sendKeyToActive(F2);

    EXPECT_EQ(seen, "frmPlyNam");
    EXPECT_TRUE(panelHidden);
    EXPECT_EQ(PlyFamNam, "Smith");
    EXPECT_EQ(PlyFstNam, "John");
    EXPECT_EQ(Dff, 1.5f);
    EXPECT_EQ(FltTvn, 1500);
    frmGam& g = Forms::get<frmGam>();
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(Forms::active(), &g);
    EXPECT_EQ(ObjNam[ObjCur], "Earth");
    EXPECT_EQ(g.lblSekPos.Caption(), "Space sector 74");
    EXPECT_EQ(g.lblPly.Caption(), "Lieutenant J. Smith");
    EXPECT_TRUE(LogTxt().endsWith("\r\nLieutenant John Smith takes command over the SFS Skyliner.\r\n\r\n"));
    EXPECT_TRUE(sound::MusFil().endsWith("/data/space.mp3"));
    // the menu gives way, with a game to continue and without its music check
    EXPECT_FALSE(m.Visible());
    EXPECT_TRUE(m.picMnu.Visible());
    EXPECT_TRUE(m.cmdCntGam.Visible());
    EXPECT_TRUE(m.lblF1.Visible());
    EXPECT_FALSE(m.tmrSndChk.Enabled());
    QString log;
    ClrStt();
    ASSERT_TRUE(LodBak(log));
    EXPECT_EQ(Dff, 1.5f);
    EXPECT_EQ(PlyFamNam, "Smith");
}

// Names with commas, apostrophes and letters beyond ASCII are kept wherever the game
// writes them: the backup, the log, the end of the career and the score list.
TEST_F(NewCareerTest, UnusualNamesSurviveTheWholeCareer)
{
    // The names contain a typographic apostrophe, commas, plain apostrophes, a hyphen and letters
    // beyond ASCII, including the title-case digraph ǅ and ß.
    const QString family = QString::fromUtf8("O’Brien, Jr.");
    const QString first = QString::fromUtf8("Zoë-'Ann'");
    const QString nick = QString::fromUtf8("Čapek, ǅ ßtar");
    confirm(family, first, nick);
    // The label uses the first letter of the first name, so "Zoë-'Ann'" becomes "Z.", and the
    // family name with its comma is kept whole.
    EXPECT_EQ(Forms::get<frmGam>().lblPly.Caption(), QString::fromUtf8("Lieutenant Z. O’Brien, Jr."));
    EXPECT_TRUE(LogTxt().contains(QString::fromUtf8("Lieutenant Zoë-'Ann' O’Brien, Jr. takes command")));

    QString log;
    ClrStt();
    ASSERT_TRUE(LodBak(log));
    EXPECT_EQ(PlyFamNam, family);
    EXPECT_EQ(PlyFstNam, first);
    EXPECT_EQ(PlyNikNam, nick);
    EXPECT_TRUE(log.contains(family));

    // A rank and a score are set so that ending the career has something to write to the archive
    // and the score list.
    Rnk = 2, Scr = 1500;
    EndGam(1);   // quits the service
    revealAll(Forms::get<frmGamOvr>());
    EXPECT_TRUE(QString::fromUtf8(archive()).contains(
        txt::LogQuitService(RnkNam[2], first, family)));
    // The score line puts each name in double quotes, separated by commas. The commas inside the
    // names therefore stay within their quotes.
    EXPECT_TRUE(QString::fromUtf8(scores()).contains(
        "\"" + family + "\",\"" + first + "\",\"" + nick + "\","));
}

// ---- the new ships ----

class NewShipTest : public GameOverTest {
protected:
    // The main screen of the career started in SetUp, so tests can inspect its labels after a new
    // ship.
    frmGam* g = nullptr;
    void SetUp() override
    {
        GameOverTest::SetUp();
        g = &support::StartCareer();
        // Rank 3 is what the expected log line in readyLog spells "Captain". The names are set
        // directly, not through the dialog.
        Rnk = 3;
        PlyFamNam = "Smith", PlyFstNam = "John", PlyNikNam = "Ace";
    }

    static QString readyLog(const QString& ship)
    {
        // GamDat is read when readyLog is called, after cmdOK_Click has moved the date on, so the
        // entry is dated the day the ship is ready.
        return "     " + LngDat(GamDat) + "\r\nCaptain John Smith takes command over the SFS " + ship +
               ".\r\n\r\n";
    }
};

TEST_F(NewShipTest, FirstShipFromTheTableWithItsValuesOnTheirGrids)
{
    // draws: name, top speed, range, missiles, structure, reload, cargo, weapon, days
    RndFeed({0.5, 0.0625, 0.95, 0.1, 0.25, 0.00025, 0.99999, 0.5, 0.0});
    // The ship's name is drawn when the form is loaded, using the first value fed in, so ShpNam is
    // already set before OK.
    frmNewShp1& s = Forms::get<frmNewShp1>();
    EXPECT_EQ(ShpNam, ShpNamTab[50]);   // Round(49.5) is 50
    EXPECT_EQ(s.Label1.Caption(), txt::NewShip1Letter(ShpNam));
    support::Shot(s.grab().toImage(), "frmNewShp1");

    // The ship is left low on fuel, damaged and short of ammunition, and the station shows its
    // tank, repair and weapon buttons. The new ship has to fill all of these and hide the buttons.
    Ful = 0.25f;
    Str = 40;
    Amm = 10;
    DefLod = 300;
    frmFrdOpt& station = Forms::get<frmFrdOpt>();
    station.ShwArr(9);
    ASSERT_TRUE(station.cmdTnk.Visible() && station.cmdFix.Visible() && station.cmdWpn.Visible());
    ShwFul();
    s.cmdOK_Click();

    EXPECT_EQ(TopSpd, 360);   // 370 / 20 = 18.5 rounds to 18
    EXPECT_EQ(ScnRng, 500);
    EXPECT_EQ(AmmMax, 120);
    EXPECT_EQ(Amm, 120);
    EXPECT_EQ(StrMax, 125);
    EXPECT_EQ(StrRep, 125);
    EXPECT_EQ(Str, 125);
    EXPECT_EQ(FirInt, 3000);   // 3000.5 rounds to 3000
    EXPECT_EQ(DefCap, 5000);
    EXPECT_FLOAT_EQ(WpnFac, 0.96f);
    // DefLod stays at 300 while DefCap is replaced, so the load is not reset with the capacity.
    EXPECT_EQ(DefLod, 300);
    EXPECT_EQ(EngPow, 100);
    EXPECT_EQ(Ful, 1);
    // The last value fed in, 0.0, gives the shortest wait, 15 days.
    EXPECT_EQ(GamDat, StartDate + 15);
    EXPECT_EQ(g->lblShp.Caption(), "SFS " + ShpNam);
    EXPECT_EQ(g->lblEngPow.Caption(), "100 %");
    EXPECT_EQ(g->shpFul.Width(), 1000);
    EXPECT_FALSE(g->tmrFulBlk.Enabled());
    EXPECT_EQ(g->Label7.ForeColor(), rgb(0xC06000));
    EXPECT_TRUE(g->Label7.Visible());
    EXPECT_FALSE(station.cmdTnk.Visible() || station.cmdFix.Visible() || station.cmdWpn.Visible());
    EXPECT_EQ(g->lblMsg.Caption(), "“The " + ShpNam + " is now completely ready for action.”");
    EXPECT_TRUE(LogTxt().startsWith(readyLog(ShpNam)));
    EXPECT_FALSE(Forms::loaded<frmNewShp1>());
}

TEST_F(NewShipTest, FirstShipOverManyDraws)
{
    // A fixed seed makes the 40 draws repeatable, including the day spread checked at the end.
    Randomize(7);
    int lowDays = 99, highDays = 0;
    for (int n = 0; n < 40; ++n) {
        const int32_t before = GamDat;
        Forms::get<frmNewShp1>().cmdOK_Click();
        ASSERT_EQ(GamOvrCod, 0);
        EXPECT_EQ(TopSpd % 20, 0);
        EXPECT_TRUE(TopSpd >= 360 && TopSpd <= 520) << TopSpd;
        EXPECT_EQ(ScnRng % 10, 0);
        EXPECT_TRUE(ScnRng >= 400 && ScnRng <= 500) << ScnRng;
        EXPECT_EQ(AmmMax % 20, 0);
        EXPECT_TRUE(AmmMax >= 100 && AmmMax <= 200) << AmmMax;
        EXPECT_EQ(DefCap % 100, 0);
        EXPECT_TRUE(DefCap >= 1000 && DefCap <= 5000) << DefCap;
        EXPECT_TRUE(StrMax >= 100 && StrMax < 200) << StrMax;
        EXPECT_TRUE(FirInt >= 3000 && FirInt <= 5000) << FirInt;
        EXPECT_TRUE(WpnFac >= 0.95f && WpnFac <= 0.97f) << WpnFac;
        const int days = GamDat - before;
        // The wait always falls between 15 and 29 days. With seed 7 the draws reach both ends,
        // below 18 and above 26.
        EXPECT_TRUE(days >= 15 && days <= 29) << days;
        lowDays = std::min(lowDays, days), highDays = std::max(highDays, days);
        // the war does not end these careers, nor does Fleet Command interrupt them
        MrlMen = MrlApr = 99.5f, MrlTvn = 100.5f, Rep = 3, DayNoFgt = 0, DayNoPrm = 0;
    }
    EXPECT_LT(lowDays, 18);
    EXPECT_GT(highDays, 26);
}

TEST_F(NewShipTest, WaitingEndsWithTheGame)
{
    RndFeed({0.3, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.99999});   // 29 days to wait
    frmNewShp1& s = Forms::get<frmNewShp1>();
    // A backup is written first so the test can see it removed once the game ends during the wait.
    writeBackup();
    MrlTvn = 90;   // the Torvans give up on the first day
    FltTvn = 10;
    s.cmdOK_Click();

    // The game ends on the first day of the 29, so the ship is never made ready. There is no ready
    // message and no log entry, and the backup is gone.
    EXPECT_EQ(GamOvrCod, 18);
    EXPECT_EQ(GamDat, StartDate + 1);
    EXPECT_FALSE(Forms::loaded<frmNewShp1>());
    EXPECT_TRUE(Forms::get<frmGamOvr>().Visible());
    EXPECT_FALSE(g->lblMsg.Caption().contains("ready for action"));
    EXPECT_FALSE(LogTxt().contains("takes command"));
    EXPECT_FALSE(backupExists());
}

TEST_F(NewShipTest, LettersFitTheirWindows)
{
    // Each of the first 100 table names is put into the letter, which must fit its label. The same
    // form instance is reused on every pass.
    for (int k = 0; k < 100; ++k) {
        frmNewShp1& s = Forms::get<frmNewShp1>();
        s.Label1.setCaption(txt::NewShip1Letter(ShpNamTab[k]));
        EXPECT_TRUE(support::Fits(s.Label1)) << k;
    }
    frmNewShp2& s = Forms::get<frmNewShp2>();
    EXPECT_TRUE(support::Fits(s.Label1));
    EXPECT_TRUE(support::Fits(s.Label2));
}

TEST_F(NewShipTest, OpensModallyFromItsEntryPoint)
{
    // The Space key is posted before ShwNewShp1, so it is waiting in the queue when the dialog
    // opens and answers it. The call returns with the dialog unloaded and a ship applied.
    support::postKeyToActive(platform::vk::Space);
    ShwNewShp1();
    EXPECT_FALSE(Forms::loaded<frmNewShp1>());
    EXPECT_GE(GamDat, StartDate + 15);
    EXPECT_GE(TopSpd, 360);

    frmNewShp2& s = Forms::get<frmNewShp2>();
    s.txtShpNam.setText("Nova");
    // Likewise, a queued Return confirms "Nova" once ShwNewShp2 has the dialog open.
    support::postKeyToActive(platform::vk::Return);
    ShwNewShp2();
    EXPECT_FALSE(Forms::loaded<frmNewShp2>());
    EXPECT_EQ(ShpNam, "Nova");
}

TEST_F(NewShipTest, SecondShipsNameRule)
{
    frmNewShp2& s = Forms::get<frmNewShp2>();
    // An empty name box leaves OK hidden.
    EXPECT_FALSE(s.cmdOK.Visible());
    const struct {
        const char* name;
        bool ok;
    } cases[] = {{"", false},         {"Skyliner", false}, {"Enterprise", false}, {"Smith", false},
                 {"John", false},     {"Ace", false},      {"skyliner", true},    {"Skyliner ", true},
                 {"enterprise", true}, {"Nova", true}};
    for (const auto& c : cases) {
        s.txtShpNam.setText(c.name);
        EXPECT_EQ(s.cmdOK.Visible(), c.ok) << c.name;
    }
    // Every name in ShpNamTab is refused as well.
    for (const QString& taken : ShpNamTab) {
        s.txtShpNam.setText(taken);
        EXPECT_FALSE(s.cmdOK.Visible()) << taken.toStdString();
    }
    // Enter only while the name is allowed
    s.Show();
    // Enter with a refused name does nothing: the dialog stays loaded and ShpNam keeps the
    // starting ship's name.
    s.txtShpNam.setText("Smith");
    support::sendKeyToActive(platform::vk::Return);
    EXPECT_TRUE(Forms::loaded<frmNewShp2>());
    EXPECT_EQ(ShpNam, "Skyliner");
}

TEST_F(NewShipTest, SecondShipWithTheGenerator)
{
    frmNewShp2& s = Forms::get<frmNewShp2>();
    s.Show();
    s.txtShpNam.setText("skyliner");
    support::Shot(s.grab().toImage(), "frmNewShp2");
    // Rank 6 is written as "Colonel" in the log line checked below.
    Rnk = 6;
    Ful = 0.2f;
    ShwFul();
    const int32_t before = GamDat;
    s.cmdOK_Click();

    EXPECT_EQ(ShpNam, "skyliner");
    // Every value is at the top of the range FirstShipOverManyDraws allows, so the second ship
    // does not depend on random draws, apart from the waiting days.
    EXPECT_EQ(TopSpd, 520);
    EXPECT_EQ(ScnRng, 500);
    EXPECT_EQ(AmmMax, 200);
    EXPECT_EQ(Amm, 200);
    EXPECT_EQ(StrMax, 200);
    EXPECT_EQ(StrRep, 200);
    EXPECT_EQ(Str, 200);
    EXPECT_EQ(FirInt, 3000);
    EXPECT_EQ(DefCap, 5000);
    EXPECT_FLOAT_EQ(WpnFac, 0.97f);
    EXPECT_EQ(Ful, 1);
    EXPECT_EQ(WrmGen, True);
    EXPECT_EQ(WrmSts, True);
    EXPECT_FALSE(g->tmrFulBlk.Enabled());
    EXPECT_EQ(g->lblShp.Caption(), "SFS skyliner");
    // The main screen is laid out again with the generator row. Shape2 and imgStpEnd[2] move to
    // fit it, and Label13, the lines, cmdWrm and lblWrmSts become visible.
    EXPECT_EQ(g->Shape2.Height(), 305);
    EXPECT_EQ(g->imgStpEnd[2]->Top(), 760);
    for (QWidget* w : std::initializer_list<QWidget*>{&g->Label13, &g->Line22, &g->Line23, &g->cmdWrm, &g->lblWrmSts})
        EXPECT_TRUE(w->isVisibleTo(g));
    // With no course set, the generator button stays disabled, as the status caption says.
    EXPECT_FALSE(g->cmdWrm.Enabled());
    EXPECT_EQ(g->lblWrmSts.Caption(), "No course set\r\nGenerator not available");
    const int days = GamDat - before;
    EXPECT_TRUE(days >= 15 && days <= 29) << days;
    EXPECT_EQ(g->lblMsg.Caption(), "“The skyliner is now completely ready for action.”");
    EXPECT_TRUE(LogTxt().startsWith("     " + LngDat(GamDat) +
                                    "\r\nColonel John Smith takes command over the SFS skyliner.\r\n\r\n"));
    EXPECT_FALSE(Forms::loaded<frmNewShp2>());
}

}  // namespace
