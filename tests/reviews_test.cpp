// SPDX-License-Identifier: GPL-3.0-or-later
// Fleet Command's reviews at a planet of the humans (promotion, reprimand, retirement as an
// Admiral) and quitting the service, driven through the real arrival and station screen.
#include <QMouseEvent>
#include <QTest>

#include "career/frmGamOvr.h"
#include "career/frmPrm.h"
#include "career/frmQut.h"
#include "career/frmRep.h"
#include "career/log.h"
#include "career/promotion.h"
#include "platform/Colors.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "support/combat.h"
#include "support/fixture.h"
#include "support/modal_watch.h"
#include "support/review_texts.h"
#include "support/station.h"
#include "support/keys.h"
#include "text/text.h"

using namespace platform;
using namespace script;
using support::ExpectPlaces;
using support::ModalWatch;

namespace {

// Indices into the object tables that support::ShipAt and ObjCtl take. Arriving at Earth brings
// the reviews when the career is due one. Arriving at Alpha brings only the station screen, as
// NoReviewAtAHumanPlanetHeldByOthersNorAtAStation checks.
constexpr int Alpha = 0, Earth = 9;

// Each test runs on a freshly started career with music and sound switched on, so sound::MusFil
// and sound::SndFil report which files the review screens chose.
class Reviews : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The career is started only after the base fixture's own setup has run. Tests then
        // overwrite rank, merits, rating and date on this career.
        support::StartCareer();
        MusOn = SndOn = True;
    }
};

// Arrives at object obj with `watch` answering the windows; the station screen, when it
// comes up, is left with Esc after `inside`.
void Arrive(int obj, ModalWatch& watch, std::function<void(frmFrdOpt&)> inside = {})
{
    // The station handler runs `inside` first. It presses Esc only if the station form is still
    // loaded, because `inside` may already have closed it, for instance by quitting the service.
    watch.on<frmFrdOpt>([inside](frmFrdOpt& s) {
        if (inside) inside(s);
        if (Forms::loaded<frmFrdOpt>()) sendKeyToActive(vk::Esc);
    });
    support::ShipAt(obj);
    // ArrObj runs the whole arrival at the object the ship was just placed at: any review window,
    // then the station screen. The watch answers each window as it comes up.
    ArrObj();
}

// An officer with the merits for the next rank but for the points.
void Deserving(int16_t rank, int16_t points)
{
    Rnk = rank;
    MrtPts = points;
    // 366 days is the shortest service the promotion table accepts, since 365 is refused. Any
    // positive courage rating passes, since 0.1 does and 0 does not.
    DayNoPrm = 366;
    Rep = 3;
}

}  // namespace

TEST_F(Reviews, PromotionTableAndReprimandBands)
{
    // Each case gives rank, merit points, days since the last promotion, courage rating, game
    // date, and whether PrmDue should report a promotion.
    struct Case {
        int16_t rnk, mrt, days;
        float rep;
        int32_t date;
        bool due;
    };
    // Read from the table: rank 0 needs 100 points, rank 1 needs 300, rank 2 needs 600, rank 4
    // needs 1500, rank 5 needs 2100 and rank 6 needs 2800. Rank 7 with 3600 points is promoted the
    // day before AgeOfRetirement but not on it. Rank 8 is never promoted, even with 30000 points.
    const Case promotions[] = {
        {0, 100, 366, 3, StartDate, true},   {0, 99, 366, 3, StartDate, false},
        {0, 350, 365, 3, StartDate, false},  {0, 350, 366, 0, StartDate, false},
        {1, 299, 999, 3, StartDate, false},  {1, 300, 999, 0.1f, StartDate, true},
        {2, 600, 366, 3, StartDate, true},   {3, 999, 366, 3, StartDate, false},
        {4, 1500, 366, 3, StartDate, true},  {5, 2100, 366, 3, StartDate, true},
        {6, 2799, 366, 3, StartDate, false}, {6, 2800, 366, 3, AgeOfRetirement, true},
        {7, 3600, 366, 3, AgeOfRetirement - 1, true}, {7, 3600, 366, 3, AgeOfRetirement, false},
        {8, 30000, 9999, 30, StartDate, false},
    };
    for (const Case& c : promotions) {
        // Every input is set afresh for each case, so no value carries over from the previous row.
        Rnk = c.rnk, MrtPts = c.mrt, DayNoPrm = c.days, Rep = c.rep, GamDat = c.date;
        EXPECT_EQ(PrmDue(), c.due) << "rank " << c.rnk << ", " << c.mrt << " points, " << c.days << " days";
    }
    // The bands as the cases define them: 0 above -5, 1 from -5 down to above -10, 2 from -10 down
    // to above -20, and 0 again from -20 on. For example, -9.99 gives band 1 and -10 gives band 2.
    const std::pair<float, int> reprimands[] = {{-4.99f, 0}, {-5, 1}, {-9.99f, 1}, {-10, 2},
                                                {-19.99f, 2}, {-20, 0}, {-30, 0}, {3, 0}};
    for (auto [rep, band] : reprimands) {
        Rep = rep;
        EXPECT_EQ(RepDue(), band) << rep;
    }
}

TEST_F(Reviews, EveryTextFitsItsWindow)
{
    support::ExpectReviewTextsFit();
}

TEST_F(Reviews, ALieutenantIsPromotedOncePerVisitAndAgainAYearLater)
{
    Deserving(0, 350);
    ModalWatch watch;
    int promotions = 0;
    QString musicAtStation;
    // The handler counts the promotions and checks the window while it is showing, before the
    // station screen is built.
    watch.on<frmPrm>([&](frmPrm& p) {
        ++promotions;
        EXPECT_EQ(p.size(), QSize(357, 224));
        EXPECT_EQ(p.lblDat.Caption(), LngDat(GamDat));
        EXPECT_EQ(p.lblTlk.Caption(), "Immediately after the ship has been docked on  the  planet’s  station, "
                                      "you are ordered to Space Fleet Command.");
        EXPECT_EQ(p.lblPrm.Caption(), "“You’re doing a good job out there. Therefore I may inform you of being "
                                      "promoted to the rank of a " + RnkNam[Rnk] +
                                          ". Congratulations! Keep up the good work!”");
        EXPECT_EQ(p.lblPrm.ForeColor(), rgb(0xFFFF00));
        EXPECT_EQ(p.lblTlk.ForeColor(), QColor(Qt::white));
        EXPECT_EQ(p.lblTlk.Alignment(), Align::Left);
        EXPECT_EQ(p.lblPrm.Alignment(), Align::Center);
        EXPECT_EQ(p.shpPrm.BorderColor(), rgb(0xFFFF00));
        ExpectPlaces({{&p.lblDat, 16, 16, 325, 25}, {&p.shpDat, 8, 8, 341, 33},
                      {&p.lblTlk, 16, 56, 325, 57}, {&p.shpTlk, 8, 48, 341, 73},
                      {&p.lblPrm, 16, 136, 325, 73}, {&p.shpPrm, 8, 128, 341, 89},
                      {&p.cmdOK, 325, 208, 32, 16}});
        EXPECT_TRUE(p.cmdOK.Hand());
        // Checking loaded first keeps Forms::get from being called on a form that was never
        // created.
        EXPECT_FALSE(Forms::loaded<frmFrdOpt>() && Forms::get<frmFrdOpt>().Visible())
            << "the review comes before the station screen";
        support::Shot(p.grab().toImage(), "promotion");
        // The click lands inside the 32×16 OK button. It closes the window and lets the arrival go
        // on to the station.
        QTest::mouseClick(&p.cmdOK, Qt::LeftButton, {}, QPoint(8, 8));
    });
    // The music is read inside the station handler, before Esc leaves the station.
    Arrive(Earth, watch, [&](frmFrdOpt&) { musicAtStation = sound::MusFil(); });
    EXPECT_EQ(watch.seen, "frmPrm frmFrdOpt");
    EXPECT_EQ(promotions, 1);
    EXPECT_EQ(Rnk, 1);
    // The promotion resets the service counter, which is why an immediate second visit brings no
    // second review.
    EXPECT_EQ(DayNoPrm, 0);
    EXPECT_TRUE(musicAtStation.endsWith("/victory.mp3")) << "the victory music plays on at the station";
    EXPECT_TRUE(LogTxt().contains("John Smith is promoted Lt. Commander."));
    EXPECT_EQ(Forms::get<frmGam>().lblPly.Caption(), "Lt. Commander J. Smith");
    EXPECT_FALSE(Forms::loaded<frmPrm>());

    // the merits suffice for Commander too, but not before another year has passed
    Arrive(Earth, watch);
    // 350 points already exceed Commander's 300, so only the day count still holds the promotion
    // back: 365 is one day short.
    DayNoPrm = 365;
    Arrive(Earth, watch);
    EXPECT_EQ(promotions, 1);
    DayNoPrm = 366;
    Arrive(Earth, watch);
    EXPECT_EQ(promotions, 2);
    EXPECT_EQ(Rnk, 2);
    EXPECT_EQ(Forms::get<frmGam>().lblPly.Caption(), "Commander J. Smith");
}

TEST_F(Reviews, NoReviewAtAHumanPlanetHeldByOthersNorAtAStation)
{
    Deserving(0, 350);
    ModalWatch watch;
    // cmdOK_Click is the answer if a promotion window appears. The expected sequences show that
    // none does.
    watch.on<frmPrm>([](frmPrm& p) { p.cmdOK_Click(); });
    // Earth stays a human planet, but another controller now holds it.
    ObjCtl[Earth] = txt::Apaars();
    Arrive(Earth, watch);
    Arrive(Alpha, watch);
    EXPECT_EQ(watch.seen, "frmFrdOpt frmFrdOpt");
    EXPECT_EQ(Rnk, 0);
    // -7 lies in reprimand band 1, yet Alpha still brings no reprimand.
    Rep = -7;
    Arrive(Alpha, watch);
    EXPECT_EQ(watch.seen, "frmFrdOpt frmFrdOpt frmFrdOpt") << "nor a reprimand";
}

TEST_F(Reviews, ReprimandsByTheCourageRating)
{
    // Rank 2 is the Commander whom the speeches address.
    Rnk = 2;
    struct Case {
        float rep;
        QString seen, speechStart;
    };
    // -19.9 still falls in band 2 and gets the same opening as -10. -4.9 gets no reprimand. At -20
    // no window and no station comes, because the career ends with code 8.
    const Case cases[] = {
        {-5, "frmRep frmFrdOpt", "“Why you’re so cautious, Commander? I’m sure"},
        {-10, "frmRep frmFrdOpt", "“What’s the matter with you, Commander? You’re not in Space Fleet"},
        {-19.9f, "frmRep frmFrdOpt", "“What’s the matter with you, Commander?"},
        {-4.9f, "frmFrdOpt", ""},
        {-20, "", ""},   // thrown out instead
    };
    // All cases share one career, so the -20 case must come last, since it ends that career.
    for (const Case& c : cases) {
        Rep = c.rep;
        ModalWatch watch;
        QString speech;
        watch.on<frmRep>([&](frmRep& r) {
            speech = r.lblRep.Caption();
            EXPECT_EQ(r.size(), QSize(357, 280));
            EXPECT_EQ(r.lblDat.Caption(), LngDat(GamDat));
            EXPECT_EQ(r.lblTlk.Caption(), txt::OrderedToCommand());
            EXPECT_EQ(r.lblRep.ForeColor(), rgb(0xFFFF00));
            ExpectPlaces({{&r.lblRep, 16, 136, 325, 129}, {&r.shpRep, 8, 128, 341, 145},
                          {&r.lblTlk, 16, 56, 325, 57}, {&r.cmdOK, 325, 264, 32, 16}});
            if (c.rep == -10) support::Shot(r.grab().toImage(), "reprimand");
            sendKeyToActive(vk::A);   // any key
        });
        Arrive(Earth, watch);
        EXPECT_EQ(watch.seen, c.seen) << c.rep;
        // When no window comes up, both speech and speechStart are empty, so the comparison holds
        // trivially.
        EXPECT_EQ(speech.left(c.speechStart.size()), c.speechStart) << c.rep;
        EXPECT_FALSE(Forms::loaded<frmRep>());
        EXPECT_EQ(Rnk, 2);
        EXPECT_FLOAT_EQ(Rep, c.rep) << "a reprimand changes nothing";
    }
    // This code is the one left by the final -20 case.
    EXPECT_EQ(GamOvrCod, 8);
}

TEST_F(Reviews, AGeneralWithTheAdmiralsMeritsIsPromotedUntilJune2506ThenRetiresAsAdmiral)
{
    // Rank 7 with Admiral's merits, one day before AgeOfRetirement, is still due a promotion
    // according to the table.
    Deserving(7, 3600);
    GamDat = AgeOfRetirement - 1;
    {
        ModalWatch watch;
        watch.on<frmPrm>([](frmPrm& p) { p.cmdOK_Click(); });
        Arrive(Earth, watch);
        EXPECT_EQ(watch.seen, "frmPrm frmFrdOpt");
        EXPECT_EQ(Rnk, 8);
    }

    // Deserving puts the rank back to 7 and the counter back to 366, so the second arrival starts
    // from the same officer on the retirement date.
    Deserving(7, 3600);
    GamDat = AgeOfRetirement;
    ModalWatch later;
    later.on<frmPrm>([](frmPrm& p) { p.cmdOK_Click(); });
    Arrive(Earth, later);
    EXPECT_EQ(later.seen, "") << "no promotion window, no station";
    EXPECT_EQ(Rnk, 8);
    // On that date PrmDue is false for this officer, yet the arrival still ends the career with
    // code 13 and leaves Rnk at 8.
    EXPECT_EQ(GamOvrCod, 13);
    EXPECT_TRUE(LogTxt().contains("John Smith is promoted Admiral."));
    EXPECT_TRUE(LogTxt().contains("Admiral John Smith hands over command of the SFS Skyliner."));
}

TEST_F(Reviews, TheQuitQuestionLooksAndHovers)
{
    ModalWatch watch;
    watch.on<frmQut>([](frmQut& q) {
        EXPECT_EQ(q.size(), QSize(272, 136));
        EXPECT_EQ(q.lblQst.Caption(), "“Do you really want to quit your service at Space Fleet?”");
        EXPECT_EQ(q.cmdYes.Caption(), "“Yes, quit service.”");
        EXPECT_EQ(q.cmdNo.Caption(), "“No, continue service.”");
        EXPECT_EQ(q.lblQst.ForeColor(), rgb(0xFFFF00));
        EXPECT_EQ(q.shpAns.BorderColor(), rgb(0xFFFF00));
        ExpectPlaces({{&q.lblQst, 16, 16, 240, 41}, {&q.shpQst, 8, 8, 256, 56},
                      {&q.cmdYes, 16, 80, 240, 18}, {&q.cmdNo, 16, 104, 240, 18},
                      {&q.shpAns, 8, 72, 256, 56}});
        EXPECT_TRUE(q.cmdYes.Hand() && q.cmdNo.Hand());
        support::Shot(q.grab().toImage(), "quit-service");
        // The event is a synthetic mouse move at (3,3) in the widget's own coordinates, sent
        // directly to the widget.
        const auto move = [](QWidget& w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w.mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&w, &e);
        };
        // Hovering turns the pointed-at answer yellow and the other white. Moving onto the form
        // itself turns both back to white.
        move(q.cmdNo);
        EXPECT_EQ(q.cmdNo.ForeColor(), rgb(0xFFFF00));
        EXPECT_EQ(q.cmdYes.ForeColor(), rgb(0xFFFFFF));
        move(q.cmdYes);
        EXPECT_EQ(q.cmdNo.ForeColor(), rgb(0xFFFFFF));
        EXPECT_EQ(q.cmdYes.ForeColor(), rgb(0xFFFF00));
        move(q);
        EXPECT_EQ(q.cmdYes.ForeColor(), rgb(0xFFFFFF));
        // No closes the question, and the station must become the active window again.
        QTest::mouseClick(&q.cmdNo, Qt::LeftButton, {}, QPoint(8, 8));
    });
    Arrive(Earth, watch, [](frmFrdOpt& s) {
        ASSERT_TRUE(s.cmdQut.Visible());
        QTest::mouseClick(&s.cmdQut, Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_EQ(Forms::active(), &s);
    });
    EXPECT_EQ(watch.seen, "frmFrdOpt frmQut");
}

TEST_F(Reviews, YesAndEnterQuitTheServiceNoAndEscReturnToTheStation)
{
    // N and Esc keep the officer in service, while Y and Return quit.
    const std::pair<int, bool> answers[] = {{vk::N, false}, {vk::Esc, false}, {vk::Y, true}, {vk::Return, true}};
    for (auto [key, quits] : answers) {
        // Each answer gets a fresh career, because a quit ends the previous one.
        support::StartCareer();
        MusOn = SndOn = True;
        // Rank 3 gives the score the later check expects: 3000.
        Rnk = 3;   // a Captain who collected no score
        ModalWatch watch;
        bool backAtStation = false;
        QString sound;
        watch.on<frmQut>([key, &sound](frmQut&) {
            // The "open" sound plays first, so SndFil afterwards shows that the key press replaced
            // it with the click.
            PlySnd(QStringLiteral("open"));
            sendKeyToActive(key);
            sound = sound::SndFil();
        });
        Arrive(Earth, watch, [&](frmFrdOpt& s) {
            // F12 at the station opens the quit question. backAtStation is read only after that
            // question has closed.
            sendKeyToActive(vk::F12);
            backAtStation = Forms::loaded<frmFrdOpt>() && Forms::active() == &s;
        });
        EXPECT_EQ(watch.seen, "frmFrdOpt frmQut") << key;
        EXPECT_FALSE(Forms::loaded<frmQut>());
        EXPECT_EQ(backAtStation, !quits) << key;
        EXPECT_TRUE(sound.endsWith("/click.mp3")) << key;
        if (!quits) {
            EXPECT_EQ(GamOvrCod, 0);
            EXPECT_FALSE(Forms::loaded<frmGamOvr>());
            continue;
        }
        EXPECT_EQ(GamOvrCod, 1) << key;
        ASSERT_TRUE(Forms::loaded<frmGamOvr>());
        EXPECT_TRUE(Forms::get<frmGamOvr>().Visible());
        EXPECT_EQ(Forms::get<frmGamOvr>().Label2.Caption(), "You have quit your service at Space Fleet.");
        EXPECT_TRUE(sound::MusFil().endsWith("/station.mp3")) << "the game-over screen's music for quitting";
        EXPECT_EQ(Scr, 3000) << "(0 + 1000 × 3) × 1 × 1";
        EXPECT_TRUE(LogTxt().contains("Captain John Smith quits his service at Space Fleet."));
        // The game-over form is unloaded so the next answer starts without a leftover game-over
        // screen.
        Forms::unload<frmGamOvr>();
    }
}
