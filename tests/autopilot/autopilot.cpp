// SPDX-License-Identifier: GPL-3.0-or-later
// The autopilot: whole careers played headless through the real screens, as fast as the
// machine allows. The screens' timers do not run on the clock; a driver, called afresh from
// whatever event loop is running (the main one or a modal screen's), answers the active
// screen as a player might and fires the timers itself. One seed fixes every decision (its
// own generator) and every draw of the game (Rnd), so a failing career replays exactly.
//
//   nebrax_autopilot [--seed N] [--careers N] [--max-days N] [--from K]
//
// --from K starts with the K-th career of the seed's run (each career has its own seeds), so
// that a faulty career is replayed alone. AUTOPILOT_KIND=1..5 plays every career as one kind
// of officer (fighter, wild, coward, deserter, reckless), AUTOPILOT_VARIANT=patient, careerist,
// survivor, conqueror or jumper every fighter as one variant; AUTOPILOT_TRACE=1 traces each step.
//
// Checked all the time: every day no NaN or infinite number and no negative fleet in the
// state and the grids; at every autosave the backup equals the state that wrote it, reads
// back into the same state item by item, and its log is the log; at every end the score line
// and the log archive are there and the backup is gone; the memory after each career stays
// near that after the first. The first fault ends the run with exit code 1 and the seed.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "backup/backup_files.h"
#include "backup/backup_format.h"
#include "backup/backup_items.h"
#include "backup/save_game.h"
#include "career/frmGamOvr.h"
#include "career/frmLog.h"
#include "career/frmNewShp1.h"
#include "career/frmNewShp2.h"
#include "career/frmPlyNam.h"
#include "career/frmPrm.h"
#include "career/frmQut.h"
#include "career/frmRep.h"
#include "career/frmSts.h"
#include "career/frmWrn.h"
#include "career/log.h"
#include "combat/frmBat.h"
#include "combat/frmEnmOpt.h"
#include "combat/frmEnt.h"
#include "combat/frmShpFnd.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/Timer.h"
#include "state/galaxy_map.h"
#include "state/random.h"
#include "state/script.h"
#include "state/sector.h"
#include "shell/frmInt.h"
#include "shell/frmMnu.h"
#include "shell/resume_game.h"
#include "shell/screens.h"
#include "station/frmFrdOpt.h"
#include "text/text.h"

using namespace script;
using platform::Forms;

namespace {

// The officers who play the careers.
enum class Kind { Veteran, Wild, Coward, Deserter, Reckless };
const char* kindName(Kind k)
{
    static const char* names[] = {"fighter", "wild", "coward", "deserter", "reckless"};
    return names[int(k)];
}

struct Report {
    int kinds[5] = {};
    int careers = 0, battles = 0, captures = 0, promotions = 0, jumps = 0, autosaves = 0,
        resumes = 0, stationVisits = 0;
    long days = 0;
    std::map<int, int> ends;
    int highestRank = 0;
    long peakKb = 0;
};

// The bytes held by live allocations: on the heap, and in blocks mapped on their own (large
// ones; mapped need not mean resident). Neither counts what the allocator keeps back.
long heapKb() { return long(mallinfo2().uordblks / 1024); }
long mappedKb() { return long(mallinfo2().hblkhd / 1024); }

// Under AddressSanitizer freed memory waits in a quarantine of up to 256 MB, so the resident
// memory tells nothing about leaks there; LeakSanitizer checks them at the end instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#else
constexpr bool UnderAddressSanitizer = false;
#endif

long rssKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;   // resident pages of 4 KiB
}

class Autopilot : public QObject {
public:
    Autopilot(uint32_t seed, int careers, int maxDays, int from)
        : seed_(seed), careersWanted_(careers), maxDays_(maxDays), from_(from), pick_(seed) {}

    void start()
    {
        platform::Timer::setClockStopped(true);
        BakWritten = [this] { checkBackup(); };
        clock_.start();
        Forms::get<frmInt>().Show();   // as the program starts: the start-up window, then the menu
        schedule();
    }

    const Report& report() const { return r_; }
    bool failed() const { return failed_; }

private:
    // ---- faults ----
    void fail(const QString& what)
    {
        if (failed_) return;
        failed_ = true;
        std::fprintf(stderr, "AUTOPILOT FAULT (seed %u, career %d, day %d): %s\n", seed_, career() + 1,
                     GamDat, qPrintable(what));
        QTimer::singleShot(0, qApp, [] { QApplication::exit(1); });
    }

    // ---- the driver: one action per turn of whichever event loop runs ----
    void schedule()
    {
        if (pending_ || done_ || failed_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            schedule();   // the next action comes even while this one sits in a modal loop
            step();
        });
    }

    int chance(int percent) { return int(pick_() % 100) < percent; }
    int below(int n) { return int(pick_() % uint32_t(n)); }

    void step()
    {
        if (done_ || failed_) return;
        ++depth_;
        struct Leave { int& d; ~Leave() { --d; } } leave{depth_};
        platform::Form* f = Forms::active();
        if (!f) return fail(QStringLiteral("no active screen"));
        if (f->Unloaded()) return fail(QStringLiteral("an unloaded screen is active"));
        moment_ = moment_.addSecs(1);   // the game's clock, the same in every replay
        platform::pinClock(moment_);
        if (trace_) std::fprintf(stderr, "  day %d %s fuel %.2f hull %.1f obj %d\n", GamDat, f->metaObject()->className(), Ful, Str, ObjCur);
        if (auto* s = qobject_cast<frmGamOvr*>(f)) endOfCareer(*s);
        else if (auto* s = qobject_cast<frmGam*>(f)) onMainScreen(*s);
        else if (auto* s = qobject_cast<frmMnu*>(f)) onMenu(*s);
        else if (auto* s = qobject_cast<frmEnmOpt*>(f)) attackObject() ? s->cmdAtt_Click() : s->cmdLve_Click();
        else if (auto* s = qobject_cast<frmShpFnd*>(f)) onShipFound(*s);
        else if (auto* s = qobject_cast<frmBat*>(f)) onBattle(*s);
        else if (qobject_cast<frmEnt*>(f)) onCapture(*f);
        else if (auto* s = qobject_cast<frmFrdOpt*>(f)) onStation(*s);
        else if (auto* s = qobject_cast<frmLog*>(f)) s->cmdOK_Click();
        else if (auto* s = qobject_cast<frmWrn*>(f)) s->cmdOK_Click();
        else if (auto* s = qobject_cast<frmInt*>(f)) s->Timer1.fire();
        else if (auto* s = qobject_cast<frmPlyNam*>(f)) onNewGame(*s);
        else if (auto* s = qobject_cast<frmPrm*>(f)) ++r_.promotions, s->cmdOK_Click();
        else if (auto* s = qobject_cast<frmRep*>(f)) s->cmdOK_Click();
        else if (auto* s = qobject_cast<frmNewShp1*>(f)) s->cmdOK_Click();
        else if (auto* s = qobject_cast<frmNewShp2*>(f)) onSecondShip(*s);
        else if (auto* s = qobject_cast<frmSts*>(f)) s->cmdOK_Click();
        else if (auto* s = qobject_cast<frmQut*>(f)) quits() ? s->cmdYes_Click() : s->cmdNo_Click();
        else return fail(QStringLiteral("no answer for the screen ") + f->metaObject()->className());
        afterAction();
    }

    // Fires the enabled timers of a screen as `ms` milliseconds of its clock would.
    void runClock(platform::Form& f, int ms)
    {
        const QPointer<platform::Form> alive(&f);
        const QList<platform::Timer*> timers = f.findChildren<platform::Timer*>();
        std::vector<QPointer<platform::Timer>> guarded(timers.begin(), timers.end());
        for (const QPointer<platform::Timer>& t : guarded) {
            if (!alive || alive->Unloaded()) return;
            if (!t || !t->Enabled() || t->Interval() <= 0) continue;
            const int due = t->property("autopilotMs").toInt() + ms;
            t->setProperty("autopilotMs", due >= t->Interval() ? 0 : due);
            if (due >= t->Interval()) t->fire();
        }
    }

    // ---- the main screen ----
    void onMainScreen(frmGam& g)
    {
        if (GamOvrCod != 0) return;   // the game-over screen is coming
        if (g.tmrFly.Enabled()) {
            if (kind_ != Kind::Reckless && kind_ != Kind::Veteran && chance(3)) changePower(g);
            // running low far from a friendly destination: stop and turn to a station
            if (kind_ != Kind::Reckless && weak() && !headingFriendly() && !turned_ && chance(80)) {
                turned_ = true;
                return g.cmdEng_Click();
            }
            const int32_t day = GamDat;
            g.tmrFly.fire();
            if (GamDat != day) {
                ++r_.days, ++careerDays_;
                checkState();
            }
            if (careerDays_ > maxDays_) fail(QStringLiteral("the career runs past %1 days").arg(maxDays_));
            return;
        }
        // standing: now and then a look at the log, a resume from the backup
        if (chance(4) && g.cmdLog.Visible()) return g.cmdLog_Click();
        if (chance(3) && BakExs() && g.cmdMnu.Visible()) return toMenu(g);
        turned_ = false;
        switch (kind_) {
        case Kind::Veteran: veteranCourse(g); break;
        case Kind::Reckless: recklessCourse(g); break;
        case Kind::Coward:
            if (Rep <= -20 && seeksDismissal_) clickObject(g, nearest(humanPlanets(false)));
            else setCourse(g, false);
            break;
        case Kind::Deserter:
            if (careerDays_ >= quitDay_ && !weak()) clickObject(g, nearest(humanPlanets(false)));
            else setCourse(g, true);
            break;
        case Kind::Wild: setCourse(g, true); break;
        }
        if (!g.cmdEng.Enabled() && !g.cmdWrm.Enabled()) setCourse(g, false);   // a point in space at least
        if (trace_) std::fprintf(stderr, "  course to %d (%s) dist %.0f fuel %.2f weak %d spd %.0f rep %.1f nofgt %d amm %d mrt %d\n", ObjCur, ObjCur < ObjCnt ? qPrintable(ObjCtl[ObjCur]) : "", Dst, Ful, int(weak()), double(TopSpd), Rep, DayNoFgt, Amm, MrtPts);
        if (WrmSts == True && g.cmdWrm.Enabled() && g.cmdWrm.Visible() && wantsJump()) return jump(g);
        if (!g.cmdEng.Enabled()) return;
        int key = platform::vk::F8;   // the fastest days
        g.Form_KeyDown(key, 0);
        if (kind_ == Kind::Reckless) {
            // the reckless keep full power (the one who flies until the tanks are dry 30 %, which
            // takes him three times as far); only the one heading for the centre lets it follow
            // the fuel
            if (g.ApaOn() != saving_) g.cmdAut_Click();
            int power = recklessGoal_ == 2 ? platform::vk::D3 : platform::vk::D0;
            g.Form_KeyDown(power, 0);
        } else if (kind_ == Kind::Veteran) {
            // fast over long ways while the fuel allows (to a friendly object, where the tanks
            // are filled, down to a small reserve), else slowly: at 30 % the fuel goes three
            // times as far, and a patrol spends more days among the Torvans
            const double fullWay = 0.02 * Dst / (TopSpd * std::max(0.3, 1.0 - Drg));
            const double spare = headingFriendly() ? 0.12 : 0.5;
            int power = Dst > 8000 && Ful - fullWay > spare ? platform::vk::D0 : platform::vk::D3;
            g.Form_KeyDown(power, 0);
        } else if (chance(60)) {
            changePower(g);
        }
        g.cmdEng_Click();
    }

    void jump(frmGam& g)
    {
        ++r_.jumps;
        g.cmdWrm_Click();
        for (int k = 0; k < 3 && Forms::loaded<frmGam>() && g.tmrWrm.Enabled(); ++k) g.tmrWrm.fire();
    }

    // The jumper jumps wherever it can; the others now and then, over short ways.
    bool wantsJump() { return jumper_ ? true : Dst < 20000 && chance(30); }

    void changePower(frmGam& g)
    {
        int key = chance(50) ? (chance(85) ? platform::vk::D3 + below(7) : platform::vk::D0) : (chance(50) ? platform::vk::PageUp : platform::vk::PageDown);
        g.Form_KeyDown(key, 0);
    }

    // Objects a player can click: those with a marker shown.
    static bool onMap(int i) { return i >= 0 && i < ObjCnt && !ObjNam[i].isEmpty() && MrkVisFlg(i) == True; }
    static bool friendlyObject(int i) { return onMap(i) && ObjCtl[i] != txt::Torvans(); }
    static bool humanOwned(int i) { return friendlyObject(i) && ObjOwn[i] == txt::Humans(); }
    static bool humanPlanet(int i) { return humanOwned(i) && ObjKnd[i] == txt::Planet(); }
    static double distTo(int i) { return std::hypot(ObjX[i] - CrdPosX, ObjY[i] - CrdPosY); }
    static bool inWar(double x, double y) { return std::hypot(x - GalCtrX, y - GalCtrY) <= WarRadius; }
    // A point pulled towards the centre to lie within `most` ly of it.
    static void keepWithin(double most, double& x, double& y)
    {
        const double r = std::hypot(x - GalCtrX, y - GalCtrY);
        if (r > most) x = GalCtrX + (x - GalCtrX) * most / r, y = GalCtrY + (y - GalCtrY) * most / r;
    }

    // The fuel the way to the nearest friendly object takes at the pilot's power p: a day
    // takes 0.02 p² of fuel and goes TopSpd p (1 - drag) ly. The fighter flies at 30 %.
    double fuelHome() const
    {
        double best = 1e30;
        for (int i = 0; i < ObjCnt; ++i)
            if (friendlyObject(i) && i != ObjCur) best = std::min(best, distTo(i));
        const double p = kind_ == Kind::Veteran ? 0.3 : 1.0;
        return TopSpd > 0 ? 0.02 * p * best / (TopSpd * std::max(0.1, 1.0 - Drg)) : 1.0;
    }
    bool headingFriendly() const { return ObjCur != NoObj && friendlyObject(ObjCur); }

    bool weak() const
    {
        // the jumper lets the hull go, the patient keeps it worn
        const bool hullLow = Str < (wounded() ? 0.1f : 0.6f) * StrMax && !(jumper_ && WrmGen == True);
        return Ful < 1.4 * fuelHome() + 0.08 || hullLow || Amm < (wounded() ? 22 : AmmMax / 3 + 1);
    }

    template <class Pred>
    static std::vector<int> objects(Pred pred)
    {
        std::vector<int> out;
        for (int i = 0; i < ObjCnt; ++i)
            if (onMap(i) && pred(i)) out.push_back(i);
        return out;
    }
    // Human planets; after the age of retirement only for those who mean to retire there.
    std::vector<int> humanPlanets(bool heldByHumans) const
    {
        return objects([&](int i) { return humanPlanet(i) && (!heldByHumans || ObjCtl[i] == txt::Humans()); });
    }

    // The nearest of the objects other than the one the ship is at, -1 if none. Those more
    // than 50000 ly from the centre count farther: out there the crew loses heart every day.
    int nearest(const std::vector<int>& set)
    {
        int best = -1;
        double bestD = 1e30;
        for (int i : set) {
            if (distTo(i) < 1) continue;
            const double d = distTo(i) + (inWar(ObjX[i], ObjY[i]) ? 0 : 15000);
            if (d < bestD) bestD = d, best = i;
        }
        return best;
    }

    // A course by a click on the object's marker (nothing happens with -1).
    void clickObject(frmGam& g, int i)
    {
        if (i < 0) return;
        clickPoint(g, ObjX[i], ObjY[i]);
    }
    void clickPoint(frmGam& g, double x, double y)
    {
        g.picGalMap_MouseMove(0, 0, MapX(y), MapY(x));
        g.picGalMap_MouseDown(1, 0, MapX(y), MapY(x));
    }

    // Merit points needed to leave each rank.
    static bool promotable()
    {
        static const int need[] = {100, 300, 600, 1000, 1500, 2100, 2800, 3600};
        return Rnk < 8 && MrtPts >= need[Rnk] && DayNoPrm > 365 && Rep > 0;
    }
    static bool retirementAge() { return GamDat >= 221520; }

    // The Torvan ships expected in a sector, and the sector's centre.
    static double ships(int col, int row) { return FltTvn0 > 0 ? FltTvn * SekTvn[col][row] / FltTvn0 : 0; }
    static double sectorX(int row) { return (7.2 - row) * 10000; }
    static double sectorY(int col) { return (4.5 - col) * 10000; }

    // A friendly object beyond the tanks' reach (at 30 % power and the worst drag) is reached
    // by way of the friendly object within reach nearest to it, where the tanks are filled.
    int stopOnTheWay(int target)
    {
        const double reach = 0.8 * TopSpd * 0.3 * 0.3 * std::max(0.0, Ful - 0.05) / (0.02 * 0.09);
        if (distTo(target) <= reach) return target;
        int via = target;
        double best = distTo(target);
        for (int i : objects(friendlyObject)) {
            const double d = std::hypot(ObjX[i] - ObjX[target], ObjY[i] - ObjY[target]);
            if (distTo(i) >= 1 && distTo(i) <= reach && d < best && !keepsOff(i)) best = d, via = i;
        }
        return via;
    }

    // After 60 the stayer keeps off the human planets (arriving at one ends the career), and
    // so does a General who has not yet the merits for Admiral.
    bool goesHome() const
    {
        const bool admiralSoon = careerist_ && Rnk == 7 && !(MrtPts > 3599 && DayNoPrm > 365 && Rep > 0);
        return retirementAge() && retire_ && !admiralSoon;
    }
    // Before 60 a General who means to retire as Admiral keeps off where Command promotes.
    bool waitsForAdmiral() const { return careerist_ && Rnk == 7 && !retirementAge(); }
    bool keepsOff(int i) const
    {
        return (retirementAge() && !goesHome() && humanPlanet(i)) ||
               (waitsForAdmiral() && humanPlanet(i) && ObjCtl[i] == txt::Humans());
    }

    // The fighter: what the ship needs first, a promotion when it is due, then the Torvans.
    void veteranCourse(frmGam& g)
    {
        const bool goHome = goesHome();
        auto allowed = [&](int i) { return !keepsOff(i); };
        // inside the theatre of war if there is one such
        auto pick = [&](auto pred) {
            const int inside = nearest(objects([&](int i) { return pred(i) && allowed(i) && inWar(ObjX[i], ObjY[i]); }));
            return inside >= 0 ? inside : nearest(objects([&](int i) { return pred(i) && allowed(i); }));
        };
        const bool fuelLow = Ful < 1.5 * fuelHome() + 0.15;
        int target = -1;
        if (goHome) target = pick(humanPlanet);
        else if (fuelLow) target = pick(friendlyObject);
        // (with a worn hull the rounds buy courage: an attack earns it only with 21 or more)
        else if (Amm < (wounded() ? 22 : AmmMax / 2)) target = pick(humanOwned);
        else if (Str < (wounded() ? 0.12f : 0.7f) * StrMax && !(jumper_ && WrmGen == True)) target = pick(friendlyObject);
        else if (WrmGen == True && WrmSts == False) target = pick(humanOwned);
        else if (promotable() && !waitsForAdmiral()) target = pick([](int i) { return humanPlanet(i) && ObjCtl[i] == txt::Humans(); });
        if (target >= 0) return clickObject(g, stopOnTheWay(target));
        if (jumper_ && WrmSts == True) {   // far away, as far as the map goes
            const double a = below(360) * M_PI / 180, r = 30000 + below(40000);
            const double x = std::clamp(CrdPosX + r * std::cos(a), -34000.0, 88000.0), y = std::clamp(CrdPosY + r * std::sin(a), -61000.0, 61000.0);
            return clickPoint(g, x, y);
        }
        // a Torvan object within reach, the weakest defenses first; else where their ships are.
        // Long without a fight (the courage rating then falls faster every day), the nearest.
        const bool fightDue = DayNoFgt > 120 || Rep < 4;
        const double reach = TopSpd * (Ful - 0.3) / 0.02;
        int best = -1;
        double bestScore = 1e30;
        for (int i : objects([](int i) { return ObjCtl[i] == txt::Torvans(); })) {
            const double d = distTo(i);
            if (d > reach || (distTo(i) < 1) || wounded()) continue;   // a worn hull meets vessels only
            // (the careerist prefers planets: their capture brings the most merit for the
            // Torvans' morale it costs)
            const double planet = careerist_ && ObjKnd[i] == txt::Planet() ? 500 : 0;
            const double score = fightDue ? d : ObjDef[i] - planet + d / 20 + below(200);
            if (score < bestScore) bestScore = score, best = i;
        }
        if (best >= 0 && (fightDue || chance(90))) return clickObject(g, best);
        patrol(g, fightDue);
    }

    // Torvan vessels are met in proportion to their ships in the ship's sector: a point in
    // the sector within reach where most of them are, crossed slowly.
    void patrol(frmGam& g, bool near)
    {
        double best = -1e300, bx = CrdPosX, by = CrdPosY;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) {
                double x = sectorX(row) + below(8001) - 4000, y = sectorY(col) + below(8001) - 4000;
                // the corners lie beyond 50000 ly from the centre, where the crew loses heart
                keepWithin(0.95 * WarRadius, x, y);
                const double d = std::hypot(x - CrdPosX, y - CrdPosY);
                // in a hurry for a fight: the fewest days to get there and meet a vessel (at
                // about 200 ly a day, and a contact chance of 0.00134 a day per Torvan ship)
                const double score = near ? -(d / 200 + 1 / (0.00134 * std::max(ships(col, row), 1e-3)))
                                          : SekTvn[col][row] / (1 + d / 8000);
                if (score > best) best = score, bx = x, by = y;
            }
        // far away: by way of the friendly object nearest to it within the tank's reach (at
        // 30 % power), filling up there
        const double slowReach = TopSpd * 0.3 * std::max(0.3, 1.0 - Drg) * (Ful - 0.45) / (0.02 * 0.09);
        if (std::hypot(bx - CrdPosX, by - CrdPosY) > 12000) {
            int via = -1;
            double viaD = std::hypot(bx - CrdPosX, by - CrdPosY) - 5000;
            for (int i : objects(friendlyObject)) {
                const double d = std::hypot(bx - ObjX[i], by - ObjY[i]);
                if (distTo(i) >= 1 && distTo(i) < 0.8 * slowReach && d < viaD && !keepsOff(i)) viaD = d, via = i;
            }
            if (via >= 0) return clickObject(g, via);
        }
        // slowly the fuel lasts longer: at 30 % power three times as far
        const double reach = TopSpd * 0.3 * (Ful - 0.3) / (0.02 * 0.09), d = std::hypot(bx - CrdPosX, by - CrdPosY);
        if (d > reach && reach > 500) bx = CrdPosX + (bx - CrdPosX) * reach / d, by = CrdPosY + (by - CrdPosY) * reach / d;
        if (trace_) std::fprintf(stderr, "  patrol to %.0f %.0f (%.4f), here %.4f\n", bx, by, best, SekX >= 0 && SekY >= 0 ? SekTvn[SekY][SekX] : -1.0f);
        clickPoint(g, bx, by);
    }

    // The reckless: to the galaxy's centre, out of the sector grid, or on until the tanks are dry.
    void recklessCourse(frmGam& g)
    {
        saving_ = recklessGoal_ == 0;
        if (recklessGoal_ == 0) {   // the centre, the map's middle pixel
            g.picGalMap_MouseMove(0, 0, 384 * 160, 384 * 160);
            return g.picGalMap_MouseDown(1, 0, 384 * 160, 384 * 160);
        }
        if (recklessGoal_ == 1) {
            // out across the nearest edge of the grid, with just enough fuel to cross it (at
            // full power a tank goes 18000 (1 - drag) ly); with more, first inwards to burn it,
            // for far out beyond the theatre of war the crew soon mutinies
            const double dx[] = {CrdPosX + 23000, 77000 - CrdPosX, CrdPosY + 50000, 50000 - CrdPosY};
            const int side = int(std::min_element(std::begin(dx), std::end(dx)) - std::begin(dx));
            const double ux[] = {-1, 1, 0, 0}, uy[] = {0, 0, -1, 1};
            const double range = 18000 * (1 - Drg) * Ful, spare = range - dx[side] - 1500;
            if (spare < -500) {   // too far: fill up at the friendly object nearest an edge
                int best = -1;
                double bestEdge = 1e30;
                for (int i : objects(friendlyObject)) {
                    const double edge = std::min({ObjX[i] + 23000, 77000 - ObjX[i], ObjY[i] + 50000, 50000 - ObjY[i]});
                    if (edge < bestEdge) bestEdge = edge, best = i;
                }
                if (best >= 0 && !(distTo(best) < 1 && Ful > 0.97f)) {
                    saving_ = true;
                    return clickObject(g, best);
                }
            }
            const double step = spare > 1000 ? -std::min(10000.0, spare / 2) : dx[side] + 8000;
            return clickPoint(g, std::clamp(CrdPosX + ux[side] * step, -34000.0, 88000.0),
                              std::clamp(CrdPosY + uy[side] * step, -61000.0, 61000.0));
        }
        // on and on between random points, never filling up; now and then into the sector
        // where the Torvans are strongest
        if (chance(40)) {
            int bestCol = 0, bestRow = 0;
            for (int row = 0; row < 10; ++row)
                for (int col = 0; col < 10; ++col)
                    if (ships(col, row) > ships(bestCol, bestRow)) bestCol = col, bestRow = row;
            return clickPoint(g, sectorX(bestRow) + below(6001) - 3000, sectorY(bestCol) + below(6001) - 3000);
        }
        clickPoint(g, CrdPosX + below(40001) - 20000, CrdPosY + below(40001) - 20000);
    }

    // A course by a click on the map: a friendly station when weak, a Torvan object when
    // strong (for those who seek fights), now and then a random point.
    void setCourse(frmGam& g, bool torvans)
    {
        std::vector<int> friendly, torvan;
        for (int i = 0; i < ObjCnt; ++i) {
            if (!onMap(i)) continue;
            if (ObjCtl[i] == txt::Torvans()) torvan.push_back(i);
            else if (friendlyObject(i)) friendly.push_back(i);
        }
        auto nearestSome = [&](const std::vector<int>& set) {
            int best = -1;
            double bestD = 1e30;
            for (int i : set) {
                if (i == ObjCur) continue;
                const double d = distTo(i) * (weak() ? 1.0 : 0.5 + (pick_() % 100) / 100.0);
                if (d < bestD) bestD = d, best = i;
            }
            return best;
        };
        int target = -1;
        if (weak()) target = nearestSome(friendly);
        else if (torvans && chance(50)) target = nearestSome(torvan);
        if (target >= 0 && !weak()) {
            // a Torvan object beyond the fuel's reach: a point on the way, where their ships are
            const double d = distTo(target);
            const double reach = TopSpd * (Ful - 0.45) / 0.02;
            if (d > reach && reach > 1000) {
                const double k = reach / d;
                clickPoint(g, CrdPosX + k * (ObjX[target] - CrdPosX), CrdPosY + k * (ObjY[target] - CrdPosY));
                target = -1;
            }
        }
        if (target >= 0) clickObject(g, target);
        if (!g.cmdEng.Enabled()) {   // no object there (or none chosen): a point in space
            // of a few points within reach, the one in the sector with most Torvan ships
            // (where their vessels are met), mostly inside the theatre of war (away from it
            // the courage rating sinks fast)
            const double reach = std::clamp(TopSpd * (Ful - 0.4) / 0.02, 3000.0, 30000.0);
            double x = CrdPosX, y = CrdPosY, best = -1;
            for (int k = 0; k < 8; ++k) {
                double cx = CrdPosX + (below(2001) - 1000) * reach / 1000, cy = CrdPosY + (below(2001) - 1000) * reach / 1000;
                keepWithin(WarRadius * (chance(97) ? 0.9 : 1.2), cx, cy);
                int16_t a = -1, b = -1;
                SekOfPos(cx, cy, a, b);
                const double score = (a >= 0 && b >= 0 ? SekTvn[b][a] : 0) + below(10);
                if (score > best) best = score, x = cx, y = cy;
            }
            clickPoint(g, x, y);
        }
    }
    // To the menu, then "Continue current game": the main screen rebuilt from the backup.
    void toMenu(frmGam& g)
    {
        if (!RdBak(backupBefore_, logBefore_)) return fail(QStringLiteral("the backup cannot be read"));
        continuing_ = true;
        g.cmdMnu_Click();
    }

    void onMenu(frmMnu& m)
    {
        if (!m.picMnu.Visible()) {   // the intro, skipped and run to its end
            int key = platform::vk::Space;
            m.Form_KeyDown(key, 0);
            for (int k = 0; k < 100 && m.tmrAnm.Enabled(); ++k) m.tmrAnm.fire();
            if (!m.picMnu.Visible()) return fail(QStringLiteral("the menu shows no entries"));
        }
        if (!continuing_) {
            if (depth_ > 1) return fail(QStringLiteral("the menu is up while a screen's modal loop still runs"));
            return newCareer(m);
        }
        continuing_ = false;
        if (!m.cmdCntGam.Visible()) return fail(QStringLiteral("no \"Continue current game\" with a backup"));
        int key = platform::vk::F1;
        m.Form_KeyDown(key, 0);
        if (!Forms::loaded<frmGam>() || !Forms::get<frmGam>().Visible())
            return fail(QStringLiteral("the backup does not load"));
        ++r_.resumes;
        QByteArray again;
        if (!FmtGam(LogTxt().size(), again)) return fail(QStringLiteral("the resumed state cannot be saved"));
        compareItems(backupBefore_, again, QStringLiteral("resumed state"));
        QString logText;
        if (!PrsLog(logBefore_, logText) || logText != LogTxt()) return fail(QStringLiteral("the resumed log is not the saved one"));
    }

    // ---- dialogs ----
    // Who fights: the fighter when the ship is fit, the coward never, the others mostly.
    bool attackObject()
    {
        switch (kind_) {
        // the fighter never declines a fight while the hull holds (declining costs courage;
        // with few rounds he fires them all and escapes, which costs nothing); with a worn
        // hull he leaves objects alone
        case Kind::Veteran: return Str >= 0.4f * StrMax && !wounded();
        case Kind::Coward: return false;
        case Kind::Reckless: return chance(30);
        default: return chance(85);
        }
    }
    bool attackVessel()
    {
        switch (kind_) {
        case Kind::Veteran: return Str >= (wounded() ? 0.05f : 0.4f) * StrMax;
        case Kind::Coward: return false;
        case Kind::Reckless: return chance(20);
        default: return chance(85);
        }
    }
    // The survivor holds the war in the balance: a destroyed vessel lowers the Torvans'
    // morale and raises the allies', a capture moves resources to the allies. He spares the
    // Torvans what they cannot afford to lose.
    // (The careerist spares vessels while the Torvans' morale is below 100, whatever the
    // allies' morale: every capture he needs for his merits costs the Torvans some.)
    bool spareVessels() const
    {
        return MrlTvn < (careerist_ ? 100.0f : 98.6f) || (!careerist_ && (MrlMen + MrlApr) / 2 > MrlTvn + 1.5f) ||
               (FltMen + FltApr) / 3.0 / MrlTvn * 100 > 0.8 * FltTvn;
    }
    bool spareObjects() const
    {
        return 25.0 / MrlTvn * 100 > 0.7 * ObjTvn || ObjMen + ObjApr > 1.3 * ObjTvn || (careerist_ && MrlTvn < 97.8f);
    }

    bool quits() { return kind_ == Kind::Deserter || (kind_ == Kind::Wild && chance(50)); }

    void onShipFound(frmShpFnd& s)
    {
        runClock(s, 500);
        if (Forms::active() != &s) return;
        attackVessel() ? s.cmdAtt_Click() : s.cmdEsc_Click();
    }

    void onBattle(frmBat& b)
    {
        if (!inBattle_) {
            inBattle_ = true;
            ++r_.battles;
            repBefore_ = Rep, strBefore_ = Str, ammBefore_ = Amm;
        }
        const QPointer<frmBat> alive(&b);
        // a few 40 ms steps per turn of the event loop, each with its own decision
        for (int step = 0; step < 25 && alive && !alive->Unloaded() && Forms::active() == alive.data(); ++step) {
            const int key = kind_ == Kind::Veteran ? fightWell(b) : fightAnyhow(b);
            if (key) {
                int k = key;
                b.Form_KeyDown(k, 0);
            }
            if (alive && !alive->Unloaded()) runClock(*alive, 40);
        }
        if (!alive || alive->Unloaded()) {
            inBattle_ = false;
            if (trace_) std::fprintf(stderr, "  battle with %d over: rep %.1f -> %.1f, hull %.1f -> %.1f, amm %d, enemy %.1f\n", int(BatTgt), repBefore_, Rep, strBefore_, Str, Amm, EnmStr);
        }
    }

    // Fire when the weapon is ready, dodge meanwhile, withdraw now and then when the hull is
    // low or the ammunition out (the escape may fail).
    int fightAnyhow(frmBat& b)
    {
        const bool low = Str < 0.35f * StrMax || Amm == 0;
        if (low && chance(5)) return platform::vk::Esc;
        if (b.WpnRdy() && Amm > 0 && chance(70)) return platform::vk::Space;
        if (chance(30)) return chance(50) ? platform::vk::Left : platform::vk::Right;
        if (chance(1)) return platform::vk::Esc;
        return 0;
    }

    // The fighter closes in (a missile loses punch with every step), steps through each
    // missile of the opponent just before it would hit, fires whenever the weapon is ready,
    // and withdraws from an object when only the reserve of ammunition is left.
    int fightWell(frmBat& b)
    {
        using namespace platform::vk;
        const long ship = std::lround(b.shpShp.Left());
        const bool incoming = b.tmrEnmMisFly.Enabled() && b.shpEnmMis.Visible() && std::lround(b.shpEnmMis.Left()) < ship;
        const long next = incoming ? std::lround(b.shpEnmMis.Left() + 1) : -100;
        const bool object = BatTgt != 99;
        if (wounded()) return fightPatiently(b, ship, next);
        if (next == ship) return dodge(ship);
        // an object's defense is worn down to the last round (the damage stays after an
        // escape, and with no rounds left no vessel is met on the way back)
        if (Str < 0.3f * StrMax || Amm == 0) return Esc;
        // the survivor keeps the war going: with the Torvans near their end he fights from
        // afar and leaves the opponent alive
        const bool harmless = (survivor_ && (object ? spareObjects() : spareVessels())) || (conqueror_ && !object);
        const long hold = harmless ? 46 : 5;
        // with 20 rounds or fewer an escape costs no courage; with more the careerist rather
        // destroys a vessel that the next hit would destroy, unless the Torvans are near panic
        const bool lastHit = nextHitDestroys(ship);
        if (harmless && (Amm <= 20 || (lastHit && !(careerist_ && !object && MrlTvn >= 99.0f)))) return Esc;
        if (b.WpnRdy() && Amm > 0) return Space;
        if (ship > hold && next != ship - 1) return Left;
        if (ship < hold && next != ship + 1) return Right;
        return 0;
    }

    // The step through the enemy's missile, just before it would hit.
    static int dodge(long ship) { return ship > 4 ? platform::vk::Left : platform::vk::Right; }
    // Whether the next hit from this position may destroy the opponent.
    static bool nextHitDestroys(long ship) { return EnmStr <= 10 * std::pow(WpnFac, double(ship - 2)) + 1; }

    // Who fights with a worn hull: the patient, the jumper once he has a generator, and the
    // careerist once he has the merits for Admiral (he then only waits for the age of 60).
    bool wounded() const { return patient_ || (jumper_ && WrmGen == True) || admiralMerits(); }
    bool admiralMerits() const { return careerist_ && Rnk == 7 && MrtPts > 3599; }

    // The patient destroys nothing and yet keeps his crew's respect: with the hull at a quarter
    // or less, attacking a vessel earns courage and leaving the battle costs none. So he lets
    // the first opponents wear the hull down (close in, no fire, no dodging), then meets each
    // vessel with one hit, which can never destroy it, and escapes.
    int fightPatiently(frmBat& b, long ship, long next)
    {
        using namespace platform::vk;
        if (Str > 0.25f * StrMax) return ship > 5 ? Left : 0;
        if (Amm > 0 && ammBefore_ == Amm && !nextHitDestroys(ship))
            return b.WpnRdy() ? Space : (next == ship ? dodge(ship) : 0);
        if (next == ship) return dodge(ship);
        return b.tmrFrdMisFly.Enabled() ? 0 : Esc;   // away once the hit is made
    }

    void onCapture(platform::Form& f)
    {
        const int16_t target = BatTgt;
        runClock(f, 1000);
        auto* e = qobject_cast<frmEnt*>(Forms::active());
        if (e && e->cmdOK.Visible()) {
            if (ObjCtl[target] != txt::Torvans()) ++r_.captures;
            e->cmdOK_Click();
        }
    }

    void onStation(frmFrdOpt& s)
    {
        if (&s != lastStation_.data()) lastStation_ = &s, ++r_.stationVisits;
        const QPointer<frmFrdOpt> alive(&s);
        // first what the ship needs, then now and then another service (by its key, as a
        // player can only use the entries shown), then away
        using namespace platform::vk;
        static const int services[] = {F1, F2, F3, F4, F5, F6, F9, F10, F12};
        const bool refuels = !(kind_ == Kind::Reckless && recklessGoal_ == 2);
        const bool repairs = !(jumper_ && WrmGen == True) && !(wounded() && Str > 0.1f * StrMax);
        int key = Esc;
        if (kind_ == Kind::Deserter && careerDays_ >= quitDay_ && s.cmdQut.Visible()) key = F12;
        else if (s.cmdTnk.Visible() && Ful < 0.95f && refuels) key = F1;
        else if (s.cmdFix.Visible() && Str < StrMax && repairs && chance(80)) key = F2;
        else if (s.cmdWpn.Visible() && Amm < AmmMax) key = F3;
        else if (s.cmdWrmAdj.Visible() && chance(80)) key = F4;
        else if (chance(40)) key = services[below(kind_ == Kind::Wild ? 9 : 8)];   // F12 only for the wild
        if (!refuels && key == F1) key = Esc;
        s.Form_KeyDown(key, 0);
        if (key != Esc && alive && Forms::active() == alive.data() && chance(5)) {
            int esc = Esc;   // away at once
            s.Form_KeyDown(esc, 0);
        }
    }
    // ---- checks ----
    void afterAction()
    {
        if (failed_ || done_) return;
        if (platform::Timer::destroyedWhileBusy() > 0)
            return fail(QStringLiteral("a screen was deleted while its timer's handler still ran"));
        for (platform::Form* f : Forms::all())
            if (f->Unloaded())
                for (platform::Timer* t : f->findChildren<platform::Timer*>())
                    if (t->Enabled()) return fail(QStringLiteral("a timer runs on an unloaded ") + f->metaObject()->className());
    }

    void checkState()
    {
        if (GamOvrCod != 0) return;   // a destroyed ship's hull may stand below 0 at the end
        for (const BakItm& item : BakItms()) {
            if (auto p = std::get_if<float*>(&item.var); p && !std::isfinite(**p))
                return fail(QStringLiteral("a number of the state is not finite"));
        }
        for (const auto* grid : {&SekMen, &SekApr, &SekTvn})
            for (const auto& row : *grid)
                for (float v : row)
                    if (!std::isfinite(v) || v < 0) return fail(QStringLiteral("a sector grid holds %1").arg(v));
        const std::pair<const char*, float> values[] = {{"FltMen", FltMen}, {"FltApr", FltApr}, {"FltTvn", FltTvn},
                                                        {"Ful", Ful}, {"Str", Str}, {"EngPow", EngPow}, {"Dst", Dst}};
        for (const auto& [name, v] : values)
            if (!std::isfinite(v) || v < 0) return fail(QStringLiteral("%1 is %2").arg(name).arg(v));
        if (Amm < 0 || DefLod < 0) return fail(QStringLiteral("negative ammunition %1 or cargo %2").arg(Amm).arg(DefLod));
        if (Rnk > r_.highestRank) r_.highestRank = Rnk;
    }

    // The items of a game file in file order (a comma inside a quoted text is part of it).
    static QList<QByteArray> items(const QByteArray& gam)
    {
        QList<QByteArray> out;
        QByteArray item;
        bool quoted = false;
        for (char c : gam) {
            if (c == '"') quoted = !quoted;
            if (!quoted && (c == ',' || c == '\n')) {
                out.push_back(item.trimmed());
                item.clear();
            } else {
                item += c;
            }
        }
        if (!item.trimmed().isEmpty()) out.push_back(item.trimmed());
        return out;
    }

    void compareItems(const QByteArray& expected, const QByteArray& actual, const QString& what)
    {
        const QList<QByteArray> a = items(expected), b = items(actual);
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QByteArray x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
            if (x != y)
                return fail(QStringLiteral("%1: item %2 is %3, the backup holds %4")
                                .arg(what).arg(i).arg(QString::fromUtf8(y), QString::fromUtf8(x)));
        }
    }

    // A new backup: it holds the state that wrote it, reads back into the same state, and its
    // log is the log.
    void checkBackup()
    {
        if (failed_) return;
        QByteArray gam, log;
        if (!RdBak(gam, log)) return fail(QStringLiteral("the backup cannot be read"));
        ++r_.autosaves;
        if (trace_) std::fprintf(stderr, "  autosave on day %d\n", GamDat);
        QByteArray now;
        if (!FmtGam(LogTxt().size(), now)) return fail(QStringLiteral("the state cannot be saved"));
        compareItems(gam, now, QStringLiteral("state after the autosave"));
        QString logText;
        if (!PrsLog(log, logText)) return fail(QStringLiteral("the backup's log cannot be read"));
        if (logText != LogTxt()) return fail(QStringLiteral("the backup's log is not the log"));
        int16_t vis[46];
        float chk = 0;
        if (!PrsGam(gam, vis, chk)) return fail(QStringLiteral("the backup does not parse"));
        QByteArray again;
        if (!FmtGam(LogTxt().size(), again)) return fail(QStringLiteral("the read state cannot be saved"));
        compareItems(gam, again, QStringLiteral("state read from the backup"));
    }

    // ---- careers ----
    QString randomName(int most)
    {
        static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßéñøÅ,'- ");
        const int n = 1 + below(most);
        QString s;
        for (int k = 0; k < n; ++k) s += letters[below(int(letters.size()))];
        s = s.trimmed();
        return s.isEmpty() ? QStringLiteral("Ünal") : s;
    }

    // "Start new game" on the menu; the new-game dialog is answered in onNewGame.
    void newCareer(frmMnu& m)
    {
        // every career from its own seed, so that one can be replayed alone (--from)
        Randomize(seed_ * 7919u + uint32_t(career()));
        pick_.seed(seed_ * 104729u + uint32_t(career()));
        drawTemperament();
        int key = platform::vk::F2;
        m.Form_KeyDown(key, 0);
        if (!Forms::loaded<frmGam>() || !Forms::get<frmGam>().Visible())
            return fail(QStringLiteral("the new-game dialog started no career"));
        frmGam& g = Forms::get<frmGam>();
        // most pilots let the power follow the fuel, the fighters all
        if ((kind_ == Kind::Veteran || chance(30)) != g.ApaOn()) g.cmdAut_Click();
        careerDays_ = 0;
        lastBackup_.clear();
        lastStation_ = nullptr;
        inBattle_ = false;
        scoresBefore_ = fileSize(QStringLiteral("scores.txt"));
        archivesBefore_ = QDir(home() + QStringLiteral("/log")).entryList(QDir::Files).size();
    }

    static QString home() { return qEnvironmentVariable("NEBRAX_HOME"); }
    static qint64 fileSize(const QString& rel) { return QFileInfo(home() + QStringLiteral("/") + rel).size(); }

    void endOfCareer(frmGamOvr& s)
    {
        const int code = GamOvrCod;
        if (code < 1 || code > 19) return fail(QStringLiteral("the game is over with code %1").arg(code));
        std::fprintf(stderr, "end %d, score %d\n", code, int(Scr));
        // the counter climbs by 50 a tick
        for (long tick = 0, most = std::max<long>(0, Scr) / 50 + 100; tick < most && !s.cmdOK.Visible(); ++tick) runClock(s, 250);
        if (!s.cmdOK.Visible()) return fail(QStringLiteral("the game-over screen shows no button"));
        if (BakExs()) return fail(QStringLiteral("the backup outlives the career"));
        if (Scr > 0 && fileSize(QStringLiteral("scores.txt")) <= scoresBefore_)
            return fail(QStringLiteral("no score line for a score of %1").arg(Scr));
        if (QDir(home() + QStringLiteral("/log")).entryList(QDir::Files).size() <= archivesBefore_ &&
            archivesBefore_ == 0)
            return fail(QStringLiteral("no log archive"));
        if (Rnk > r_.highestRank) r_.highestRank = Rnk;
        ++r_.ends[code];
        s.cmdOK_Click();
        ++r_.careers;
        const long kb = rssKb();
        r_.peakKb = std::max(r_.peakKb, kb);
        if (r_.careers == 1) firstKb_ = kb;
        else if (kb > firstKb_ + 40 * 1024 && !UnderAddressSanitizer)
            return fail(QStringLiteral("memory grew from %1 kB after the first career to %2 kB").arg(firstKb_).arg(kb));
        std::fprintf(stderr, "career %d: level %.2f, rank %d, merit %d, courage %.1f, capture count %d; fleets %.0f %.0f %.0f, morale %.1f %.1f %.1f, resources %d %d %d\n",
                     career(), double(Dff), int(Rnk), int(MrtPts), double(Rep), int(CapCnt), double(FltMen), double(FltApr), double(FltTvn),
                     double(MrlMen), double(MrlApr), double(MrlTvn), int(ObjMen), int(ObjApr), int(ObjTvn));
        std::fprintf(stderr, "career %d: end %d after %d days, rank %d; memory %ld kB, heap in use %ld kB + %ld kB mapped, %lld widgets\n",
                     career(), code, careerDays_, int(Rnk), kb, heapKb(), mappedKb(), (long long)QApplication::allWidgets().size());
        if (r_.careers >= careersWanted_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
            return;
        }
        if (qobject_cast<frmMnu*>(Forms::active()) == nullptr)
            return fail(QStringLiteral("the game-over screen did not return to the menu"));
    }

    // Each career is played by one kind of officer, drawn from the seed.
    void drawTemperament()
    {
        const int r = below(100);
        if (forcedKind_ >= 0) kind_ = Kind(forcedKind_);
        else kind_ = r < 50 ? Kind::Veteran : r < 65 ? Kind::Wild : r < 75 ? Kind::Coward : r < 83 ? Kind::Deserter : Kind::Reckless;
        const bool veteran = kind_ == Kind::Veteran;
        const int variant = below(100);
        patient_ = veteran && variant < 25;                      // kills nothing, outlasts the war
        careerist_ = veteran && variant >= 25 && variant < 60;   // rises in rank, retires at 60
        survivor_ = patient_ || careerist_ || (veteran && chance(30));
        retire_ = careerist_ || (!patient_ && chance(50));
        jumper_ = veteran && !patient_ && chance(careerist_ ? 40 : 35);
        conqueror_ = veteran && !survivor_ && chance(50);   // takes objects, spares vessels
        if (veteran && !forcedVariant_.isEmpty()) {   // one variant of the fighter for every career
            patient_ = forcedVariant_ == QLatin1String("patient");
            careerist_ = forcedVariant_ == QLatin1String("careerist");
            survivor_ = patient_ || careerist_ || forcedVariant_ == QLatin1String("survivor");
            conqueror_ = forcedVariant_ == QLatin1String("conqueror");
            jumper_ = forcedVariant_ == QLatin1String("jumper") || (careerist_ && jumper_);
            retire_ = careerist_ || (!patient_ && retire_);
        }
        seeksDismissal_ = chance(60);
        recklessGoal_ = below(3);
        quitDay_ = 50 + below(600);
        ++r_.kinds[int(kind_)];
        std::fprintf(stderr, "career %d: %s%s%s\n", career() + 1, kindName(kind_),
                     kind_ != Kind::Veteran ? "" : patient_ ? ", patient" : careerist_ ? ", careerist" : conqueror_ ? ", conqueror" : !survivor_ ? "" : retire_ ? ", survivor, retires at 60" : ", survivor, stays on",
                     jumper_ ? ", jumper" : kind_ == Kind::Reckless ? (recklessGoal_ == 0 ? ", to the centre" : recklessGoal_ == 1 ? ", out of the grid" : ", until the tanks are dry") : "");
    }

    void onNewGame(frmPlyNam& d)
    {
        d.txtPlyFamNam.setText(randomName(20));
        d.txtPlyFstNam.setText(randomName(20));
        d.txtPlyNikNam.setText(chance(50) ? randomName(20) : QString());
        // levels from the hardest (0) to the easiest (4): the patient waits for an easy war to
        // end by itself, the careerist needs a war that lasts and yet offers merit, the conqueror
        // a middling one
        const int level = patient_ ? 3 + below(2) : careerist_ ? 1 + below(2) : conqueror_ && chance(60) ? 3 : below(5);
        d.lblDff_Click(level);
        d.cmdOK_Click();
    }

    void onSecondShip(frmNewShp2& s)
    {
        for (int tries = 0; tries < 10 && !s.cmdOK.Visible(); ++tries) s.txtShpNam.setText(randomName(12));
        if (!s.cmdOK.Visible()) return fail(QStringLiteral("no name for the second ship is taken"));
        s.cmdOK_Click();
    }

public:
    double seconds() const { return clock_.elapsed() / 1000.0; }

private:
    uint32_t seed_;
    int careersWanted_, maxDays_, from_;
    int career() const { return from_ - 1 + r_.careers; }   // the number of the career, from 0
    std::mt19937 pick_;
    Report r_;
    bool trace_ = qEnvironmentVariableIsSet("AUTOPILOT_TRACE");
    bool turned_ = false, pending_ = false, done_ = false, failed_ = false, inBattle_ = false;
    int careerDays_ = 0;
    long firstKb_ = 0;
    qint64 scoresBefore_ = 0;
    qsizetype archivesBefore_ = 0;
    QByteArray lastBackup_, backupBefore_, logBefore_;
    bool continuing_ = false, saving_ = false;
    float repBefore_ = 0, strBefore_ = 0;
    int ammBefore_ = 0;
    int forcedKind_ = qEnvironmentVariableIntValue("AUTOPILOT_KIND") - 1;
    QString forcedVariant_ = qEnvironmentVariable("AUTOPILOT_VARIANT");
    Kind kind_ = Kind::Wild;
    bool retire_ = false, jumper_ = false, seeksDismissal_ = false, survivor_ = false, conqueror_ = false,
         patient_ = false, careerist_ = false;
    int recklessGoal_ = 0, quitDay_ = 0;
    int depth_ = 0;
    QDateTime moment_{QDate(2031, 5, 7), QTime(9, 0)};
    QPointer<frmFrdOpt> lastStation_;   // (a new screen may be made where an old one was)
    QElapsedTimer clock_;
};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    uint32_t seed = 1;
    int careers = 3, maxDays = 40000, from = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seed") seed = uint32_t(std::strtoul(argv[i + 1], nullptr, 10));
        else if (a == "--careers") careers = std::atoi(argv[i + 1]);
        else if (a == "--max-days") maxDays = std::atoi(argv[i + 1]);
        else if (a == "--from") from = std::max(1, std::atoi(argv[i + 1]));
    }
    // the careers' backups, score list and log archives stay in $NEBRAX_HOME when it is set,
    // else in a temporary folder that goes with the run
    QTemporaryDir home;
    if (qEnvironmentVariable("NEBRAX_HOME").isEmpty()) qputenv("NEBRAX_HOME", home.path().toUtf8());
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    script::ConnectScreens();   // as the program does before its first screen
    Autopilot pilot(seed, careers, maxDays, from);
    pilot.start();
    const int rc = QApplication::exec();
    const Report& r = pilot.report();
    const double secs = pilot.seconds();
    std::printf("autopilot seed %u: %s\n", seed, rc == 0 && !pilot.failed() ? "clean" : "FAULT");
    std::printf("careers %d, game days %ld (%.0f per second), battles %d, captures %d, promotions %d, "
                "jumps %d, station visits %d, resumes %d, autosaves checked %d\n",
                r.careers, r.days, secs > 0 ? r.days / secs : 0.0, r.battles, r.captures, r.promotions, r.jumps,
                r.stationVisits, r.resumes, r.autosaves);
    std::printf("careers by officer:");
    for (int k = 0; k < 5; ++k) std::printf(" %s %d", kindName(Kind(k)), r.kinds[k]);
    std::printf("\nends by code:");
    for (const auto& [code, n] : r.ends) std::printf(" %d×%d", code, n);
    std::printf("\nhighest rank %d, time %.1f s, peak memory %ld kB\n", r.highestRank, secs, std::max(r.peakKb, rssKb()));
    return rc == 0 && !pilot.failed() ? 0 : 1;
}
