// SPDX-License-Identifier: GPL-3.0-or-later
// The ship state report: its layout, every value read afresh on each opening, the structure
// bar, and the two ways it opens (main screen and station).
#include <QTest>

#include "career/frmSts.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/sound.h"
#include "support/combat.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/modal_watch.h"
#include "support/station.h"
#include "support/keys.h"

using namespace platform;
using namespace script;
using support::ExpectPlaces;

namespace {

// Every test starts from a new career with effects on, so the report's open and close sounds show
// up in SndFil.
class StateReport : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        support::StartCareer();
        SndOn = True;
    }
    frmGam& Gam() { return Forms::get<frmGam>(); }

    // Opens the report from the main screen with F9 and runs `read` while it is up; then any
    // key closes it.
    void Open(const std::function<void(frmSts&)>& read)
    {
        // The watcher runs the handler while the report sits in its modal loop; the Q sent there
        // closes it, which is what lets the F9 call return.
        support::ModalWatch watch;
        watch.on<frmSts>([&](frmSts& s) {
            read(s);
            sendKeyToActive(vk::Q);
        });
        sendKeyToActive(vk::F9);
        // seen lists the names of the watched forms that came up, in order, separated by spaces.
        EXPECT_EQ(watch.seen, "frmSts");
    }
};

// Grabs the whole widget for every pixel asked, which is why the bar checks below take one shot
// and sample it.
QRgb PixelAt(QWidget& w, int x, int y) { return w.grab().toImage().pixel(x, y); }

}  // namespace

TEST_F(StateReport, ANewCareerAsTheReportShowsIt)
{
    // Hovering over a map pixel shows Earth's information in lblObjSel, so the report can be seen
    // hiding it.
    support::HoverPixel(Gam(), support::PixelX(0), support::PixelY(0));   // Earth's information
    ASSERT_TRUE(Gam().lblObjSel.Visible());
    Open([&](frmSts& s) {
        EXPECT_TRUE(sound::SndFil().endsWith("/open.mp3"));
        EXPECT_FALSE(Gam().lblObjSel.Visible()) << "the map selection is hidden";
        EXPECT_EQ(s.size(), QSize(528, 440));
        EXPECT_EQ(s.lblTtl.Caption(), "SHIP’S STATE");
        EXPECT_EQ(s.lblShpNam.Caption(), "SFS Skyliner");
        EXPECT_EQ(s.lblPly.Caption(), "Smith, John");
        EXPECT_EQ(s.lblRnk.Caption(), "Lieutenant");
        EXPECT_EQ(s.lblAge.Caption(), "25");
        EXPECT_EQ(s.lblShpDes.Caption(), "0/0");
        EXPECT_EQ(s.lblEff.Caption(), "not yet rated");
        EXPECT_EQ(s.lblRep.Caption(), "zealous");
        EXPECT_EQ(s.lblStrInt.Caption(), "100 % intact");
        EXPECT_EQ(s.lblStrDam.Caption(), "0 % damaged, 0 % irreparable");
        EXPECT_EQ(s.lblFul.Caption(), "100 %");
        // The values that come from the ship's limits are built from the same variables the report
        // reads.
        EXPECT_EQ(s.lblTopSpd.Caption(), QString::number(TopSpd) + " lpd");
        EXPECT_EQ(s.lblDstCov.Caption(), "0 ly");
        EXPECT_EQ(s.lblAmm.Caption(), QStringLiteral("%1/%1").arg(AmmMax));
        EXPECT_EQ(s.lblScnRng.Caption(), QString::number(ScnRng) + " ly");
        EXPECT_EQ(s.lblDef.Caption(), QStringLiteral("0/%1 t").arg(DefCap));
        ExpectPlaces({{&s.lblTtl, 24, 8, 481, 17}, {&s.cmdOK, 488, 8, 17, 17}, {&s.lblShpNam, 24, 32, 481, 24},
                      {&s.lblPly, 40, 104, 209, 16}, {&s.lblRnk, 40, 144, 209, 16}, {&s.lblAge, 40, 184, 209, 16},
                      {&s.lblShpDes, 40, 224, 209, 16}, {&s.lblEff, 40, 264, 209, 16},
                      {&s.lblRep, 40, 304, 209, 16}, {&s.shpStr, 40, 360, 219, 17},
                      {&s.lblStrInt, 40, 384, 217, 16}, {&s.lblStrDam, 40, 400, 217, 16},
                      {&s.lblFul, 288, 104, 209, 16}, {&s.lblTopSpd, 288, 144, 209, 16},
                      {&s.lblDstCov, 288, 184, 209, 16}, {&s.lblAmm, 288, 256, 209, 16},
                      {&s.lblScnRng, 288, 328, 209, 16}, {&s.lblDef, 288, 400, 209, 16}});
        EXPECT_EQ(s.lblTtl.ForeColor(), QColor(Qt::black));
        EXPECT_EQ(s.lblTtl.BackColor(), rgb(0xFFFFFF));
        EXPECT_EQ(s.lblAge.Alignment(), Align::Right);
        EXPECT_EQ(s.lblAge.font().pixelSize(), fontPixels(FontM));
        EXPECT_TRUE(s.cmdOK.Hand());
        // the whole bar is green, its frame grey
        EXPECT_EQ(PixelAt(s, 42, 368), rgb(0x00FF00).rgb());
        EXPECT_EQ(PixelAt(s, 256, 368), rgb(0x00FF00).rgb());
        support::Shot(s.grab().toImage(), "state-report");
    });
    EXPECT_TRUE(sound::SndFil().endsWith("/close.mp3"));
    // The report stays loaded after closing, so each opening must read the values again.
    ASSERT_TRUE(Forms::loaded<frmSts>()) << "closing only hides it";
    EXPECT_FALSE(Forms::get<frmSts>().Visible());
}

TEST_F(StateReport, TheStructureBarSplitsIntactRepairableAndLost)
{
    // 40 of 100 intact, 70 − 40 = 30 repairable and 100 − 70 = 30 lost.
    Str = 40, StrRep = 70, StrMax = 100;
    Open([&](frmSts& s) {
        EXPECT_EQ(s.lblStrInt.Caption(), "40 % intact");
        EXPECT_EQ(s.lblStrDam.Caption(), "30 % damaged, 30 % irreparable");
        const QImage shot = s.grab().toImage();
        // Samples row 368 at a fraction of the 217 pixels from x 41; for example 0.39 gives 41 +
        // 84 = 125, just before the 40 % border.
        const auto at = [&](double fraction) { return shot.pixel(41 + int(fraction * 217), 368); };
        for (double f : {0.01, 0.2, 0.39}) EXPECT_EQ(at(f), rgb(0x00FF00).rgb()) << f;
        // Dark red marks the repairable share and black the lost one, each sampled just inside its
        // borders at 40 % and 70 %.
        for (double f : {0.41, 0.55, 0.69}) EXPECT_EQ(at(f), rgb(0x800000).rgb()) << f;
        for (double f : {0.71, 0.85, 0.99}) EXPECT_EQ(at(f), rgb(0x000000).rgb()) << f;
        support::Shot(shot, "state-report-damaged");
    });
}

TEST_F(StateReport, CourageEfficiencyAndNamesAreReadAfreshEachTime)
{
    const std::pair<float, const char*> courage[] = {
        {-20, "cowardly"},     {-19.9f, "very timid"}, {-15, "very timid"},      {-10.5f, "timid"},
        {-5, "very cautious"}, {-2.5f, "cautious"},    {0, "cautious"},          {0.01f, "zealous"},
        {7, "very zealous"},   {15, "courageous"},     {15.2f, "very courageous"}, {20.5f, "heroic"},
    };
    // Each value is set before a new opening, so a caption that was only built once would fail
    // from the second case on; the pairs sit on both sides of each word's border.
    for (auto [rep, word] : courage) {
        Rep = rep;
        Open([&](frmSts& s) { EXPECT_EQ(s.lblRep.Caption(), word) << rep; });
    }

    // The enemy's shot count is still 0, and without it no rating is shown.
    ShtCnt = 4, DamDlt = 40;   // own hits 10 on average
    Open([&](frmSts& s) { EXPECT_EQ(s.lblEff.Caption(), "not yet rated") << "the enemy has not fired"; });
    EnmShtCnt = 2, DamRcv = 30;   // theirs 15
    PlyNikNam = "Jack";
    Rnk = 6;
    ShpNam = "Centurion";
    ShpDes = 12, ShpAtt = 15;
    Ful = 0.125f;   // 12.5 % rounds to the even 12
    DstCov = 1234.5f;
    Open([&](frmSts& s) {
        EXPECT_EQ(s.lblEff.Caption(), "25 %");
        EXPECT_EQ(s.lblPly.Caption(), "Smith, John “Jack”");
        EXPECT_EQ(s.lblRnk.Caption(), "Colonel");
        EXPECT_EQ(s.lblShpNam.Caption(), "SFS Centurion");
        EXPECT_EQ(s.lblShpDes.Caption(), "12/15");
        EXPECT_EQ(s.lblFul.Caption(), "12 %");
        EXPECT_EQ(s.lblDstCov.Caption(), "1234 ly") << "no thousands separator, halves to even";
    });
}

TEST_F(StateReport, TheAgeMovesOnlyWhenItsRoundingMoves)
{
    // day 209101 is 572.4996 years, day 209102 is 572.5023 years after day 0
    GamDat = 209101;
    Open([&](frmSts& s) { EXPECT_EQ(s.lblAge.Caption(), "25"); });
    // A second opening on the same day gives the same age.
    Open([&](frmSts& s) { EXPECT_EQ(s.lblAge.Caption(), "25"); });
    GamDat = 209102;
    Open([&](frmSts& s) { EXPECT_EQ(s.lblAge.Caption(), "26"); });
}

TEST_F(StateReport, OpensFromTheMainScreensButtonAndFromTheStation)
{
    support::ModalWatch watch;
    // Clicking OK closes the report, and the same handler serves both openings below.
    watch.on<frmSts>([](frmSts& s) { QTest::mouseClick(&s.cmdOK, Qt::LeftButton, {}, QPoint(8, 8)); });
    QTest::mouseClick(&Gam().cmdSts, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(watch.seen, "frmSts");

    // At the station F9 opens the report over it; after the report closes the station is active
    // again and Esc leaves it.
    watch.on<frmFrdOpt>([](frmFrdOpt& s) {
        sendKeyToActive(vk::F9);
        EXPECT_EQ(Forms::active(), &s) << "back at the station";
        sendKeyToActive(vk::Esc);
    });
    // Putting the ship at object 9 and arriving opens the station screen modally, which is where
    // the second report opens.
    support::ShipAt(9);
    ArrObj();
    EXPECT_EQ(watch.seen, "frmSts frmFrdOpt frmSts");
}
