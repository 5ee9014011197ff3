// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame opened on a score list of 100,000 careers.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app.h"

#include "career/score_list.h"
#include "platform/Forms.h"
#include "shell/frmHof.h"

using namespace script;

namespace {

// A list of `careers` honest lines of varied names, ranks, ends and scores.
struct LongList {
    QTemporaryDir home;

    explicit LongList(int careers)
    {
        qputenv("NEBRAX_HOME", home.path().toUtf8());
        QByteArray text;
        for (int i = 0; i < careers; ++i) {
            ScrFld f;
            f.ended = QDate(2031, 1 + i % 12, 1 + i % 28);
            f.famNam = QStringLiteral("Smith%1").arg(i);
            f.fstNam = QStringLiteral("John");
            f.nikNam = i % 3 ? QString() : QStringLiteral("Ace");
            f.scr = 50 * (1 + (i * 7919) % 20000);
            f.shpNam = QStringLiteral("Skyliner");
            f.rnk = i % 9;
            f.gamDat = 208860 + i % 16000;
            f.gamOvrCod = 1 + i % 19;
            f.dff = 100;
            f.verMajor = 2;
            text += ScrLin(f).toUtf8();
        }
        QFile file(home.path() + QStringLiteral("/scores.txt"));
        if (file.open(QIODevice::WriteOnly)) file.write(text);
    }
};

// From the key on the menu to the window shown with the ten best (offscreen), and closed again.
void HallOfFame100k(benchmark::State& state)
{
    NeedApp();
    LongList list(100000);
    for (auto _ : state) {
        frmHof& hof = platform::Forms::get<frmHof>();
        hof.Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        hof.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(HallOfFame100k)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();
