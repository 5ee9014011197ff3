// SPDX-License-Identifier: GPL-3.0-or-later
// How soon an effect is heard: the time from PlySnd to the first non-silent sample the mixer
// hands to the audio device, with the samples of silence before it in the same buffer counted
// as the time the device takes to play them. Once for an effect never played before (each
// repetition another of the effect files p1, p2, ...), once for an effect played again.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "platform/sound.h"
#include "state/script.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> armed{false};
std::atomic<int64_t> heard{0};   // steady-clock nanoseconds of the first sound handed on
int rate = 44100, channels = 2;

void Probe(void*, Uint8* stream, int len)
{
    if (!armed.load()) return;
    const auto* s = reinterpret_cast<const int16_t*>(stream);
    const int n = len / int(sizeof(int16_t));
    for (int k = 0; k < n; ++k) {
        if (s[k] == 0) continue;
        const int64_t before = int64_t(k / channels) * 1000000000 / rate;
        heard = Clock::now().time_since_epoch().count() + before;
        armed = false;
        return;
    }
}

void Setup()
{
    static bool done = false;
    if (done) return;
    done = true;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    qputenv("NEBRAX_HOME", QByteArray(NEBRAX_SOURCE_DIR));
    script::SndOn = script::True;
    script::MusOn = script::False;
    sound::Open();
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_SetPostMix(Probe, nullptr);
}

// Plays the effect and waits until the probe hears it; the seconds in between.
double Latency(const QString& name)
{
    Mix_HaltChannel(-1);
    heard = 0;
    armed = true;
    const int64_t start = Clock::now().time_since_epoch().count();
    script::PlySnd(name);
    const auto give_up = Clock::now() + std::chrono::seconds(2);
    while (heard.load() == 0 && Clock::now() < give_up) std::this_thread::yield();
    armed = false;
    const int64_t at = heard.load();
    return at == 0 ? 2.0 : double(at - start) / 1e9;
}

void BM_EffectFirstTime(benchmark::State& state)
{
    Setup();
    static int next = 1;   // every repetition an effect the run has not played yet
    for (auto _ : state) state.SetIterationTime(Latency(QStringLiteral("p%1").arg(next++)));
}
BENCHMARK(BM_EffectFirstTime)->UseManualTime()->Iterations(1)->Repetitions(40)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// What the effect cache holds once every effect has been played: each effect decoded (the
// music files, far larger, stream and are never decoded whole).
double DecodedMegabytes()
{
    const QDir data(QStringLiteral(NEBRAX_SOURCE_DIR "/data"));
    double bytes = 0;
    for (const QFileInfo& f : data.entryInfoList({QStringLiteral("*.mp3")}, QDir::Files)) {
        if (f.size() > 100000) continue;   // music
        if (Mix_Chunk* c = Mix_LoadWAV(QFile::encodeName(f.filePath()).constData())) {
            bytes += c->alen;
            Mix_FreeChunk(c);
        }
    }
    return bytes / 1e6;
}

void BM_EffectAgain(benchmark::State& state)
{
    Setup();
    Latency(QStringLiteral("click"));
    for (auto _ : state) state.SetIterationTime(Latency(QStringLiteral("click")));
    state.counters["all_effects_decoded_MB"] = DecodedMegabytes();
}
BENCHMARK(BM_EffectAgain)->UseManualTime()->Iterations(1)->Repetitions(40)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
