// SPDX-License-Identifier: GPL-3.0-or-later
// The daily war turn without a screen: one day, and a whole career of 16,313 days.
#include <benchmark/benchmark.h>

#include "app.h"

#include "state/random.h"
#include "state/script.h"
#include "support/markers.h"
#include "war/day_turn.h"

using namespace script;

namespace {

constexpr int CareerDays = 225173 - 208860;

void NewWar(unsigned seed)
{
    ClrStt();
    Randomize(seed);
    Dff = 1;
    IniWld();
}

// One game day, over whole careers: the world starts afresh when a career is over.
void BM_DayTrn(benchmark::State& state)
{
    NeedApp();   // for the object markers
    NewWar(1);
    auto markers = std::make_unique<MarkerBoard>();
    unsigned seed = 1;
    for (auto _ : state) {
        if (GamDat - 208860 >= CareerDays) {
            state.PauseTiming();
            NewWar(++seed);
            markers = std::make_unique<MarkerBoard>();
            state.ResumeTiming();
        }
        DayNoFgt = 0;   // a commander who fights: Fleet Command has no reason to warn
        DayTrn();
    }
}
BENCHMARK(BM_DayTrn);

// A whole career of war, day after day, from a new world.
void BM_Career(benchmark::State& state)
{
    NeedApp();
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        NewWar(seed++);
        auto markers = std::make_unique<MarkerBoard>();
        state.ResumeTiming();
        for (int day = 0; day < CareerDays; ++day) {
            DayNoFgt = 0;
            DayTrn();
        }
        benchmark::DoNotOptimize(FltTvn);
        state.PauseTiming();
        markers.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Career)->Unit(benchmark::kMillisecond);

}  // namespace
