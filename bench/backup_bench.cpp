// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave and the loading of a backup with a log of 1 MB.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app.h"

#include "backup/load_game.h"
#include "backup/save_game.h"
#include "platform/Forms.h"
#include "shell/resume_game.h"
#include "state/random.h"
#include "state/script.h"

using namespace script;

namespace {

struct Career {
    QTemporaryDir home;
    QString log;

    Career()
    {
        qputenv("NEBRAX_HOME", home.path().toUtf8());
        ClrStt();
        Randomize(1);
        Dff = 1;
        IniWld();
        PlyFamNam = "Smith";
        PlyFstNam = "Jane Mary";
        const QString entry = QStringLiteral("     Tuesday, 1 November 2471\r\nDeparture from Earth.\r\n\r\n");
        while (log.size() < (1 << 20)) log += entry;
    }
};

void SavGamWith1MBLog(benchmark::State& state)
{
    Career career;
    for (auto _ : state) {
        if (!SavBak(career.log)) state.SkipWithError("the backup was not written");
    }
}

void LoadWith1MBLog(benchmark::State& state)
{
    Career career;
    if (!SavBak(career.log)) state.SkipWithError("the backup was not written");
    QString log;
    for (auto _ : state) {
        if (!LodBak(log)) state.SkipWithError("the backup did not load");
        benchmark::DoNotOptimize(log);
    }
}

// "Continue current game" as the player sees it: the load, the log window's text and the
// main screen rebuilt and shown (offscreen).
void ResumeWith1MBLog(benchmark::State& state)
{
    NeedApp();
    Career career;
    if (!SavBak(career.log)) state.SkipWithError("the backup was not written");
    for (auto _ : state) {
        if (!LodGam()) state.SkipWithError("the backup did not load");
        // what the event loop does next: the screen of the last resume goes, the new one paints
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    platform::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

BENCHMARK(SavGamWith1MBLog)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly();
BENCHMARK(LoadWith1MBLog)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly();
BENCHMARK(ResumeWith1MBLog)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly();
