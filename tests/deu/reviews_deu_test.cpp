// SPDX-License-Identifier: GPL-3.0-or-later
// The state report, Fleet Command's reviews and the quit question in the German build.
#include "career/frmPrm.h"
#include "career/frmQut.h"
#include "career/frmRep.h"
#include "career/frmSts.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/modal_watch.h"
#include "support/review_texts.h"
#include "support/station.h"
#include "support/keys.h"
#include "text/text.h"

using namespace platform;
using namespace script;

namespace {

class GermanReviews : public GameTest {};

// Arrives at Earth; `inside` runs at the station screen, which is then left.
void ArriveAtEarth(support::ModalWatch& watch, std::function<void(frmFrdOpt&)> inside = {})
{
    watch.on<frmFrdOpt>([inside](frmFrdOpt& s) {
        if (inside) inside(s);
        if (Forms::loaded<frmFrdOpt>()) sendKeyToActive(vk::Esc);
    });
    // Object 9 is Earth (see the world test), so ArrObj docks there.
    support::ShipAt(9);
    ArrObj();
}

}  // namespace

TEST_F(GermanReviews, EveryTextFitsItsWindow)
{
    NewWorld();
    support::ExpectReviewTextsFit();
}

TEST_F(GermanReviews, TheStateReportInGerman)
{
    support::StartCareer();
    // With the hull at 40, repairable up to 70 and a maximum of 100, the report reads 40 % intact,
    // 30 % damaged (70 − 40) and 30 % beyond repair (100 − 70).
    Str = 40, StrRep = 70, StrMax = 100;
    PlyNikNam = "Jack";
    support::ModalWatch watch;
    watch.on<frmSts>([](frmSts& s) {
        EXPECT_EQ(s.lblTtl.Caption(), "SCHIFFSSTATUS");
        EXPECT_EQ(s.lblEff.Caption(), "noch nicht bewertet");
        EXPECT_EQ(s.lblRep.Caption(), "engagiert");
        // The career's default names come family name first, followed by the nickname in German
        // quotation marks.
        EXPECT_EQ(s.lblPly.Caption(), "Smith, John „Jack“");
        EXPECT_EQ(s.lblStrInt.Caption(), "40 % intakt");
        EXPECT_EQ(s.lblStrDam.Caption(), "30 % beschädigt, 30 % irreparabel");
        // txt::Lpd is the same unit helper as on the main screen, so both speed captions agree.
        EXPECT_EQ(s.lblTopSpd.Caption(), txt::Lpd(QString::number(TopSpd))) << "the unit of the main screen";
        support::Shot(s.grab().toImage(), "state-report-deu");
        sendKeyToActive(vk::Esc);
    });
    // F9 opens the status window. `seen` records each modal form the watch met, so it must be
    // exactly "frmSts".
    sendKeyToActive(vk::F9);
    EXPECT_EQ(watch.seen, "frmSts");
}

TEST_F(GermanReviews, PromotionReprimandAndQuitInGerman)
{
    frmGam& g = support::StartCareer();
    // Merit points, a year without promotion and reputation 3 make the arrival at Earth show the
    // promotion to Lt. Commander before the station.
    MrtPts = 100, DayNoPrm = 366, Rep = 3;
    {
        support::ModalWatch watch;
        watch.on<frmPrm>([](frmPrm& p) {
            EXPECT_TRUE(p.lblTlk.Caption().startsWith("Unmittelbar nach dem Andocken"));
            EXPECT_TRUE(p.lblPrm.Caption().contains("Ihre Beförderung zum Lt. Commander mitteilen"));
            support::Shot(p.grab().toImage(), "promotion-deu");
            sendKeyToActive(vk::Return);
        });
        ArriveAtEarth(watch);
    }
    // The promotion is written to the log, and the main screen's player label switches to the new
    // rank with the initial.
    EXPECT_TRUE(LogTxt().contains("John Smith wird zum Lt. Commander befördert."));
    EXPECT_EQ(g.lblPly.Caption(), "Lt. Commander J. Smith");

    // A reputation of −12 makes the next arrival open the reprimand, which addresses the player by
    // the new rank.
    Rep = -12;
    support::ModalWatch reprimand;
    reprimand.on<frmRep>([](frmRep& r) {
        EXPECT_TRUE(r.lblRep.Caption().startsWith("„Was ist los mit Ihnen, Lt. Commander?"));
        support::Shot(r.grab().toImage(), "reprimand-deu");
        sendKeyToActive(vk::Space);
    });
    reprimand.on<frmQut>([](frmQut& q) {
        EXPECT_EQ(q.lblQst.Caption(), "„Wollen Sie Ihren Dienst wirklich quittieren?“");
        EXPECT_EQ(q.cmdYes.Caption(), "„Ja, Dienst beenden.“");
        EXPECT_EQ(q.cmdNo.Caption(), "„Nein, Dienst fortsetzen.“");
        support::Shot(q.grab().toImage(), "quit-service-deu");
        sendKeyToActive(vk::N);
    });
    // F12 at the station opens the quit question, and N answers no. The recorded order is
    // reprimand, station, quit, and GamOvrCod stays 0 because the service goes on.
    ArriveAtEarth(reprimand, [](frmFrdOpt&) { sendKeyToActive(vk::F12); });
    EXPECT_EQ(reprimand.seen, "frmRep frmFrdOpt frmQut");
    EXPECT_EQ(GamOvrCod, 0);
}
