// SPDX-License-Identifier: GPL-3.0-or-later
// The station screen through its keys and mouse: layout and colours, the entries offered,
// the services with their messages and days, leaving, and the end of the game during a
// service.
#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include "career/frmGamOvr.h"
#include "career/frmLog.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/AppFolder.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/sound.h"
#include "state/random.h"
#include "station/repair.h"
#include "support/fixture.h"
#include "support/station.h"
#include "text/text.h"
#include "support/keys.h"

using namespace platform;
using namespace script;

namespace {

// Indices into the per-object arrays, the same objects the rules tests use.
constexpr int Alpha = 0, Earth = 9, Latalan = 39, TorvanPlanet = 56, Xroak = 75;

class StationScreen : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Every test starts from a new career with the main screen up, so docking has a screen to
        // return to.
        support::StartCareer();
    }
    frmGam& Gam() { return Forms::get<frmGam>(); }
};

std::vector<Label*> Entries(frmFrdOpt& s)
{
    // The order matches the keys in Offered, one by one.
    return {&s.cmdTnk, &s.cmdFix, &s.cmdWpn, &s.cmdWrmAdj, &s.cmdDefTak,
            &s.cmdDefIns, &s.cmdSts, &s.cmdLog, &s.cmdQut, &s.cmdLve};
}

// Which of the ten entries are visible, as a string of their keys.
QString Offered(frmFrdOpt& s)
{
    // Indexed in step with Entries, so a visible entry's key is written in screen order.
    static const char* keys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F9", "F10", "F12", "Esc"};
    QStringList on;
    const auto entries = Entries(s);
    for (size_t k = 0; k < entries.size(); ++k)
        if (entries[k]->Visible()) on << keys[k];
    return on.join(' ');
}

void MoveMouse(QWidget& w, QPoint at)
{
    // Sent straight to the widget rather than through the window system, so the hover handler runs
    // at once and no real cursor is needed.
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &move);
}

// The autosave is recognised by current.gam existing in the data folder.
bool BackupWritten() { return QFile::exists(dataPath(QStringLiteral("current.gam"))); }

}  // namespace

TEST_F(StationScreen, EarthAsTheCommanderSeesIt)
{
    // Half a tank, a damaged hull and a part-empty magazine make F1, F2 and F3 appear; with
    // nothing aboard F6 stays hidden.
    Ful = 0.5f;
    Str = 80;
    Amm = 60;
    // The handler runs while the station screen is up; the checks read the screen as the commander
    // sees it.
    support::Dock(Earth, [&](frmFrdOpt& s) {
        EXPECT_EQ(s.size(), QSize(512, 384));
        EXPECT_EQ(s.BackColor(), rgb(0x0000AA));
        EXPECT_EQ(s.lblObjNam.Caption(), "Planet Earth");
        EXPECT_EQ(s.lblObjNam.BackColor(), rgb(0x0000FF));
        EXPECT_EQ(s.lblObjNam.ForeColor(), QColor(Qt::black));
        EXPECT_EQ(s.lblObjNam.geometry(), QRect(0, 0, 512, 41));
        EXPECT_EQ(s.lblObjNam.font().pixelSize(), fontPixels(24));
        // The block's lines are separated by "\r\n".
        EXPECT_EQ(s.lblInf.Caption(), "Space sector 74\r\nCoordinates 0.0 \\ 0.0\r\n"
                                      "Extremely strong defense\r\nVery much resources");
        EXPECT_EQ(s.lblInf.geometry().top(), 48);
        // right() is the last pixel, so the block ends at x 505, 7 pixels from the form's right
        // edge.
        EXPECT_EQ(s.lblInf.geometry().right() + 1, 505);
        EXPECT_EQ(s.lblInf.ForeColor(), rgb(0xC0C0C0));
        EXPECT_EQ(Offered(s), "F1 F2 F3 F5 F9 F10 F12 Esc");
        // Entries of a group start farther to the right: 24, 72, 120, 168 and 216.
        const struct { Label* entry; QPoint at; QString caption; } places[] = {
            {&s.cmdTnk, {24, 96}, "F1 - Refill fuel tanks"},
            {&s.cmdFix, {24, 120}, "F2 - Repair ship"},
            {&s.cmdWpn, {24, 144}, "F3 - Reload weapon"},
            {&s.cmdWrmAdj, {24, 168}, "F4 - Adjust wormhole generator"},
            {&s.cmdDefTak, {72, 200}, "F5 - Take along defense systems"},
            {&s.cmdDefIns, {72, 224}, "F6 - Install defense systems"},
            {&s.cmdSts, {120, 256}, "F9 - View ship’s state"},
            {&s.cmdLog, {120, 280}, "F10 - View ship’s log"},
            {&s.cmdQut, {168, 312}, "F12 - Quit service at Space Fleet"},
            {&s.cmdLve, {216, 344}, "Esc - Leave Earth"},
        };
        for (const auto& p : places) {
            EXPECT_EQ(p.entry->geometry().topLeft(), p.at) << p.caption.toStdString();
            EXPECT_EQ(p.entry->Caption(), p.caption);
            EXPECT_EQ(p.entry->ForeColor(), QColor(Qt::white));
            EXPECT_EQ(p.entry->font().pixelSize(), fontPixels(FontL));
            EXPECT_TRUE(p.entry->BackStyleTransparent());
        }
        // Converting to RGB32 makes every pixel opaque, so it compares equal to the opaque colours
        // from rgb().
        const QImage shot = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
        support::Shot(shot, QStringLiteral("station-earth"));
        // The band's colour at the top, the form's below it and in the far corner.
        EXPECT_EQ(shot.pixelColor(2, 2), rgb(0x0000FF)) << "the band";
        EXPECT_EQ(shot.pixelColor(2, 60), rgb(0x0000AA)) << "the form";
        EXPECT_EQ(shot.pixelColor(500, 380), rgb(0x0000AA));
    });
}

TEST_F(StationScreen, BandAndScreenTakeTheColoursOfTheObjectsPeople)
{
    ObjCtl[TorvanPlanet] = txt::Humans();   // captured
    ObjCtl[Xroak] = txt::Humans();
    ObjDef[TorvanPlanet] = 800;             // nothing to spare for F5
    ObjDef[Xroak] = 1000;                   // 100 t to spare
    Amm = 10;                               // F3 would be offered by the humans
    WrmGen = True;                          // and F4
    // The colours follow the object's people, not its holder: the captured Torvan planet stays red
    // and Xroak yellow; F3 and F4 appear only at the humans' own Alpha, while F5 follows the
    // defense spare at a planet the humans hold.
    const struct { int obj; uint32_t band, form; const char* offered; } cases[] = {
        {Alpha, 0x0000FF, 0x0000AA, "F3 F4 F9 F10 Esc"},
        {Latalan, 0x00FF00, 0x00AA00, "F9 F10 Esc"},
        {TorvanPlanet, 0xFF0000, 0xAA0000, "F9 F10 Esc"},
        {Xroak, 0xFFFF00, 0xAAAA00, "F5 F9 F10 Esc"},
    };
    for (const auto& c : cases) {
        support::Dock(c.obj, [&](frmFrdOpt& s) {
            EXPECT_EQ(s.lblObjNam.BackColor(), rgb(c.band)) << c.obj;
            EXPECT_EQ(s.BackColor(), rgb(c.form)) << c.obj;
            EXPECT_EQ(s.lblObjNam.Caption(), ObjKnd[c.obj] + " " + ObjNam[c.obj]);
            EXPECT_EQ(s.cmdLve.Caption(), "Esc - Leave " + ObjNam[c.obj]);
            EXPECT_EQ(Offered(s), c.offered) << c.obj;
        });
    }
}

TEST_F(StationScreen, AHumanPlanetHeldByTheApaarsOffersToQuitTheService)
{
    // The holder does not matter for quitting either; Earth stays the humans' planet.
    ObjCtl[Earth] = txt::Apaars();
    support::Dock(Earth, [&](frmFrdOpt& s) { EXPECT_TRUE(s.cmdQut.Visible()); });
}

TEST_F(StationScreen, EntriesTurnYellowUnderTheMouseAndWhiteOverTheBareScreen)
{
    support::Dock(Earth, [&](frmFrdOpt& s) {
        // Moving onto one entry after another leaves both yellow; only a move over the bare form
        // turns them all white again.
        MoveMouse(s.cmdLog, {3, 3});
        MoveMouse(s.cmdLve, {3, 3});
        EXPECT_EQ(s.cmdLog.ForeColor(), rgb(0xFFFF00));
        EXPECT_EQ(s.cmdLve.ForeColor(), rgb(0xFFFF00));
        EXPECT_EQ(s.cmdSts.ForeColor(), QColor(Qt::white));
        MoveMouse(s, {5, 380});
        for (Label* e : Entries(s)) EXPECT_EQ(e->ForeColor(), QColor(Qt::white));
    });
}

TEST_F(StationScreen, KeysOfHiddenEntriesDoNothing)
{
    DefLod = 50;   // F6 is offered at Alpha, F5 is not
    const int32_t day = GamDat;
    support::Dock(Alpha, [&](frmFrdOpt& s) {
        EXPECT_EQ(Offered(s), "F6 F9 F10 Esc");
        // The offers are fixed on arrival, so these changes give F1 and F3 nothing to do, and F7
        // and A have no entry at all.
        Amm = 10;    // F3 would reload now, but it was not offered on arrival
        Ful = 0.5f;
        for (int key : {vk::F1, vk::F2, vk::F3, vk::F4, vk::F5, vk::F12, vk::F7, vk::A})
            sendKeyToActive(key);
        EXPECT_EQ(Amm, 10);
        EXPECT_EQ(Ful, 0.5f);
        EXPECT_EQ(DefLod, 50);
        // A key that does nothing lets no day pass and keeps the station open.
        EXPECT_EQ(GamDat, day);
        EXPECT_TRUE(Forms::loaded<frmFrdOpt>());
    });
}

TEST_F(StationScreen, RefuelFillsTheTanksAndEndsTheFuelWarningInADay)
{
    Ful = 0.2f;
    // A fifth of a tank sets the fuel warning blinking, so the refuel can be seen ending it.
    ShwFul();
    ASSERT_TRUE(Gam().tmrFulBlk.Enabled());
    const int32_t day = GamDat;
    support::Dock(Alpha, [&](frmFrdOpt& s) {
        sendKeyToActive(vk::F1);
        EXPECT_EQ(Ful, 1.0f);
        // Refuelling takes one day.
        EXPECT_EQ(GamDat, day + 1);
        EXPECT_FALSE(s.cmdTnk.Visible());
        EXPECT_EQ(Gam().lblMsg.Caption(), "“Fuel tanks have been refilled.”");
        // A full tank draws the bar 1000 wide.
        EXPECT_EQ(Gam().shpFul.Width(), 1000);
        EXPECT_EQ(Gam().shpFul.FillColor(), rgb(0x00FF00));
        EXPECT_FALSE(Gam().tmrFulBlk.Enabled());
        EXPECT_EQ(Gam().Label7.ForeColor(), rgb(0xC06000));
        EXPECT_TRUE(Gam().Label7.Visible());
        // While docked the engines show as unavailable with no course set.
        EXPECT_EQ(Gam().lblEngSts.Caption(), "Propulsion not available\r\nNo course set");
    });
}

TEST_F(StationScreen, HumanRepairFrom60To90PercentTakesTenDays)
{
    Str = 60;
    StrRep = 90;
    const int32_t day = GamDat;
    support::Dock(Alpha, [&](frmFrdOpt& s) {
        // Clearing the information block first shows that the repair writes it again.
        s.ShwInf(QString());
        // The click handler is called directly; the key F2 is used for the same entry elsewhere.
        s.cmdFix_Click();
        EXPECT_EQ(Str, 90);
        // 30 points repaired by the humans: 9 days, plus one.
        EXPECT_EQ(GamDat, day + 10);
        EXPECT_FALSE(s.cmdFix.Visible());
        EXPECT_TRUE(Gam().lblMsg.Caption().endsWith("90 percent.”"));
        EXPECT_EQ(Gam().lblMsg.Caption(),
                  "“The repair is finished. The ship’s structure is now intact at 90 percent.”");
        EXPECT_FALSE(s.lblInf.Caption().isEmpty()) << "the block refreshed";
    });
}

TEST_F(StationScreen, ApaarRepairDrawsFromTheClockAndMayBeRefusedWithoutADay)
{
    // The repair target is drawn from the clock, so pinning it and seeding from it makes t the
    // target the station will reach, between 80 and 100 percent.
    pinClock(QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53)));
    RandomizeNow();
    const float t = float(0.8 + 0.2 * Rnd());
    // a hull a little above what the Apa'ars reach: refused, no day passes
    Str = std::min(100.0f, 100 * t + 1);
    StrRep = 100;
    int32_t day = GamDat;
    support::Dock(Latalan, [&](frmFrdOpt& s) {
        sendKeyToActive(vk::F2);
        EXPECT_EQ(GamDat, day);
        // A refusal also hides F2 for the rest of the stay.
        EXPECT_FALSE(s.cmdFix.Visible());
        EXPECT_EQ(Gam().lblMsg.Caption(), "“This station is not able to repair the ship.”");
    });
    // from half a hull the same clock reaches exactly t
    Str = 50;
    day = GamDat;
    support::Dock(Latalan, [&](frmFrdOpt&) {
        sendKeyToActive(vk::F2);
        EXPECT_FLOAT_EQ(Str, 100 * t);
        // The days come from the points gained, 100t − 50.
        EXPECT_EQ(GamDat, day + FixDay(100 * t - 50));
        EXPECT_EQ(Gam().lblMsg.Caption(), "“The Apa’ars have finished the repair. The ship’s structure is now "
                                          "intact at " + QString::number(qRound(100 * t)) + " percent.”");
    });
}

TEST_F(StationScreen, ReloadAndGeneratorAdjustmentTakeADayEach)
{
    Amm = 3;
    WrmGen = True;
    const int32_t day = GamDat;
    support::Dock(Alpha, [&](frmFrdOpt& s) {
        sendKeyToActive(vk::F3);
        EXPECT_EQ(Amm, AmmMax);
        EXPECT_FALSE(s.cmdWpn.Visible());
        EXPECT_EQ(Gam().lblMsg.Caption(), "“The weapons have completely been reloaded.”");
        sendKeyToActive(vk::F4);
        EXPECT_EQ(WrmSts, True);
        EXPECT_FALSE(s.cmdWrmAdj.Visible());
        EXPECT_EQ(Gam().lblWrmSts.Caption(), "Generator not available\r\nNo course set");
        EXPECT_EQ(Gam().lblMsg.Caption(), "“The adjustment of the wormhole generator has been finished.”");
        // The reload and the adjustment take one day each.
        EXPECT_EQ(GamDat, day + 2);
    });
}

TEST_F(StationScreen, DefenseSystemsMoveIn50TonStepsADayEach)
{
    Rnk = 8;
    // At rank 8 one take of 50 t lowers 880 to 830, below 850.
    ObjDef[Earth] = 880;
    support::Dock(Earth, [&](frmFrdOpt& s) {
        ASSERT_TRUE(s.cmdDefTak.Visible());
        const int32_t day = GamDat;
        sendKeyToActive(vk::F5);
        EXPECT_EQ(DefLod, 50);
        EXPECT_EQ(GamDat, day + 1);
        EXPECT_EQ(Gam().lblMsg.Caption(),
                  "“A part of the defense systems has been removed and brought to our cargo hold.”");
        EXPECT_LT(ObjDef[Earth], 850);
        EXPECT_FALSE(s.cmdDefTak.Visible()) << "below 850 whatever the rank";
        EXPECT_TRUE(s.cmdDefIns.Visible()) << "the refresh offers to put them back";
        sendKeyToActive(vk::F6);
        EXPECT_EQ(DefLod, 0);
        EXPECT_EQ(GamDat, day + 2);
        EXPECT_FALSE(s.cmdDefIns.Visible()) << "the last 50 t are installed";
        EXPECT_EQ(Gam().lblMsg.Caption(), "“The defense systems’ installation has been finished.”");
    });
}

TEST_F(StationScreen, TheLogOpensOverTheStation)
{
    support::Dock(Earth, [&](frmFrdOpt& s) {
        bool logShown = false;
        // The timer fires once the log is up in its own modal loop; F10 only returns after the Esc
        // sent there closes it.
        QTimer::singleShot(0, [&] {
            logShown = Forms::active() == &Forms::get<frmLog>();
            sendKeyToActive(vk::Esc);   // any key closes the log
        });
        sendKeyToActive(vk::F10);
        EXPECT_TRUE(logShown);
        EXPECT_EQ(Forms::active(), &s) << "back at the station";
    });
}

TEST_F(StationScreen, LeavingReleasesTheShipLogsAndSaves)
{
    // Music on, so the change of tune on leaving is recorded in MusFil.
    MusOn = True;
    support::Dock(Earth, [&](frmFrdOpt&) {
        sendKeyToActive(vk::Esc);
        EXPECT_FALSE(Forms::loaded<frmFrdOpt>());
    });
    EXPECT_EQ(Gam().lblMsg.Caption(), "“The ship has been released from the station.”");
    const QString log = LogTxt();
    // The entry for leaving comes before the entry for the stay in the text.
    EXPECT_LT(log.indexOf("Left Planet Earth."), log.indexOf("Stay on Planet Earth."));
    EXPECT_GE(log.indexOf("Left Planet Earth."), 0);
    EXPECT_TRUE(sound::MusFil().endsWith("space.mp3"));
    // Leaving the station writes the autosave.
    EXPECT_TRUE(BackupWritten());
}

TEST_F(StationScreen, NoAutosaveWhenLeavingAfterTheGameEnded)
{
    support::Dock(Alpha, [&](frmFrdOpt&) {
        // With a game-over code set during the stay, leaving writes no autosave.
        GamOvrCod = 1;
        sendKeyToActive(vk::Esc);
    });
    EXPECT_FALSE(BackupWritten());
}

TEST_F(StationScreen, ADayThatEndsTheGameStopsTheRepairAndClosesTheStationForGood)
{
    Str = 10;
    Rep = -24.999f;   // the first day's decay is a mutiny
    const int32_t day = GamDat;
    bool returned = false;
    support::Dock(Alpha, [&](frmFrdOpt& s) {
        // Cleared so no stale information hides what happens after the repair.
        s.ShwInf(QString());
        // The repair is done at once; the first of its days ends the game, and the key returns
        // with the station screen closed.
        sendKeyToActive(vk::F2);
        returned = true;
    });
    EXPECT_TRUE(returned);
    EXPECT_EQ(GamOvrCod, 2);
    // Str had been 10; the hull is restored to 100 even though the game ended on the first day.
    EXPECT_EQ(Str, 100) << "the repair itself stands";
    EXPECT_EQ(GamDat, day + 1) << "no further repair day";
    EXPECT_FALSE(Forms::loaded<frmFrdOpt>()) << "the station screen does not come back";
    ASSERT_TRUE(Forms::loaded<frmGamOvr>());
    EXPECT_TRUE(Forms::get<frmGamOvr>().Visible());
    EXPECT_EQ(Forms::get<frmGamOvr>().Label2.Caption(), txt::EndReason(2));
    // The end of the career is written to the log exactly once.
    EXPECT_EQ(LogTxt().count(" loses command over the SFS "), 1) << "the career closed once";
    // An ended game leaves no autosave.
    EXPECT_FALSE(BackupWritten());
}
