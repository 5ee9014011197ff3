// SPDX-License-Identifier: GPL-3.0-or-later
// The flight with the main screen loaded and shown: one whole tick with its repaint, and the
// day rate that the shortest day (F8, 16 ms) achieves over 600 days.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "app.h"

#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "state/random.h"
#include "state/script.h"

using namespace script;

namespace {

// A new career on the shown main screen, the fleet maps on, flying towards (x, 0).
frmGam& Fly(float x, float power)
{
    NeedApp();
    platform::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ClrStt();
    Randomize(7);
    Dff = 1;
    PlyFamNam = QStringLiteral("Smith");
    PlyFstNam = QStringLiteral("John");
    frmGam& g = platform::Forms::get<frmGam>();
    IniWld();
    CalDrg();
    g.FilPnl();
    g.Show();
    g.cmdFltInf_Click();
    Amm = 0;   // no enemy vessel meets a ship without ammunition, so no alert holds the flight
    EngPow = power;
    g.ShwPow();
    CrdHovX = x, CrdHovY = 0, ObjHov = NoObj;
    g.picGalMap_MouseDown(platform::LeftButton, 0, 0, 0);
    g.cmdEng_Click();
    QCoreApplication::processEvents();
    return g;
}

void BM_FlightTick(benchmark::State& state)
{
    frmGam* g = &Fly(15000, 100);
    g->tmrFly.setInterval(1000000);   // the benchmark makes the ticks
    for (auto _ : state) {
        if (Ful < 0.05f || Dst < 400 || GamOvrCod != 0) {
            state.PauseTiming();
            g = &Fly(15000, 100);
            g->tmrFly.setInterval(1000000);
            state.ResumeTiming();
        }
        DayNoFgt = 0;
        g->tmrFly_Timer();
        QCoreApplication::processEvents();   // the repaint of the day
    }
    platform::Forms::unloadAll();
}
BENCHMARK(BM_FlightTick)->Unit(benchmark::kMicrosecond);

// 600 days at F8 on the real flight timer: the days a second it keeps.
void BM_DayRateF8(benchmark::State& state)
{
    for (auto _ : state) {
        frmGam& g = Fly(20000, 10);   // slowly: 600 days stay inside the theatre of war
        int f8 = platform::vk::F8;
        g.Form_KeyDown(f8, 0);
        QTimer fights;   // a commander who fights: no warnings hold the flight
        QObject::connect(&fights, &QTimer::timeout, [] { DayNoFgt = 0; });
        fights.start(50);
        const int32_t first = GamDat;
        QElapsedTimer clock;
        clock.start();
        while (GamDat < first + 600 && g.tmrFly.Enabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        state.counters["days"] = GamDat - first;
        state.counters["days_per_s"] = (GamDat - first) / seconds;
        platform::Forms::unloadAll();
    }
}
BENCHMARK(BM_DayRateF8)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
