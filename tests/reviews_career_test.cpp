// SPDX-License-Identifier: GPL-3.0-or-later
// A whole career up Fleet Command's ladder: from Lieutenant to Colonel by merit points and
// visits to Earth, through the real arrival, station, promotion and new-ship windows.
#include "career/frmGamOvr.h"
#include "career/frmNewShp1.h"
#include "career/frmNewShp2.h"
#include "career/frmPrm.h"
#include "career/log.h"
#include "state/game_date.h"
#include "support/fixture.h"
#include "support/keys.h"
#include "support/modal_watch.h"
#include "support/station.h"

using namespace platform;
using namespace script;

namespace {

class ReviewCareer : public GameTest {};

}  // namespace

TEST_F(ReviewCareer, FromLieutenantToColonelWithTwoNewShips)
{
    frmGam& g = support::StartCareer();
    const int16_t points[] = {100, 300, 600, 1000, 1500, 2100};
    support::ModalWatch watch;
    watch.on<frmPrm>([](frmPrm&) { sendKeyToActive(vk::Space); })
        .on<frmNewShp1>([](frmNewShp1&) { sendKeyToActive(vk::Return); })
        .on<frmNewShp2>([](frmNewShp2& s) {
            EXPECT_FALSE(s.cmdOK.Visible()) << "no name yet";
            s.txtShpNam.setText(QStringLiteral("Nova"));
            sendKeyToActive(vk::Return);
        })
        .on<frmFrdOpt>([](frmFrdOpt&) { sendKeyToActive(vk::Esc); });
    for (int16_t rank = 0; rank < 6; ++rank) {
        // a year of service and a zealous officer; the merits for the next rank are one short
        DayNoPrm = 366, Rep = 3, DayNoFgt = 0;
        MrtPts = int16_t(points[rank] - 1);
        support::ShipAt(9);
        ArrObj();
        EXPECT_EQ(Rnk, rank);
        MrtPts = points[rank];
        support::ShipAt(9);
        ArrObj();
        EXPECT_EQ(Rnk, rank + 1);
        if (rank == 2) { EXPECT_NE(ShpNam, "Skyliner") << "the Captain's new ship"; }
    }
    EXPECT_EQ(watch.seen, "frmFrdOpt frmPrm frmFrdOpt "     // Lt. Commander
                          "frmFrdOpt frmPrm frmFrdOpt "     // Commander
                          "frmFrdOpt frmPrm frmNewShp1 frmFrdOpt "   // Captain and the first new ship
                          "frmFrdOpt frmPrm frmFrdOpt "     // Major
                          "frmFrdOpt frmPrm frmFrdOpt "     // Lt. Colonel
                          "frmFrdOpt frmPrm frmNewShp2 frmFrdOpt");  // Colonel and the second
    EXPECT_EQ(GamOvrCod, 0);
    EXPECT_EQ(ShpNam, "Nova");
    EXPECT_EQ(WrmGen, True);
    EXPECT_EQ(g.lblPly.Caption(), "Colonel J. Smith");
    EXPECT_EQ(g.lblShp.Caption(), "SFS Nova");
    EXPECT_TRUE(g.cmdWrm.isVisibleTo(&g) && g.lblWrmSts.isVisibleTo(&g)) << "the generator block is shown";
    const QString log = LogTxt();
    for (const char* rank : {"Lt. Commander", "Commander", "Captain", "Major", "Lt. Colonel", "Colonel"})
        EXPECT_TRUE(log.contains(QStringLiteral("John Smith is promoted %1.").arg(rank))) << rank;
    EXPECT_TRUE(log.contains("Colonel John Smith takes command over the SFS Nova."));
}

// The war's last day falls while the Captain's new ship is on her way: the career ends there,
// and the station screen of that visit does not come up afterwards.
TEST_F(ReviewCareer, ACareerEndingOnTheNewShipsVoyageShowsNoStationAfterwards)
{
    support::StartCareer();
    Rnk = 2, DayNoPrm = 366, Rep = 3, DayNoFgt = 0, MrtPts = 600;
    GamDat = LastDay - 1;
    support::ModalWatch watch;
    watch.on<frmPrm>([](frmPrm&) { sendKeyToActive(vk::Space); })
        .on<frmNewShp1>([](frmNewShp1&) { sendKeyToActive(vk::Return); })
        .on<frmFrdOpt>([](frmFrdOpt&) { sendKeyToActive(vk::Esc); });
    support::ShipAt(9);
    ArrObj();
    EXPECT_EQ(Rnk, 3);
    EXPECT_EQ(GamOvrCod, 15);
    EXPECT_EQ(watch.seen, "frmPrm frmNewShp1") << "no station after the end";
    EXPECT_FALSE(Forms::loaded<frmFrdOpt>());
    EXPECT_TRUE(Forms::loaded<frmGamOvr>());
}
