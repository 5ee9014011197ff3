// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the pieces.
#pragma once
#include "synth/song.h"

#include <string>
#include <vector>

namespace music {

using synth::Song;
using synth::Timbre;
using synth::Track;

inline std::vector<std::string> rep(const std::vector<std::string> &v, int times)
{
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), v.begin(), v.end());
    return out;
}

inline std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// a single drum or percussion hit (the pitch only matters for tuned drums)
inline void hit(Track &t, double beat, double vel = 0.9, int midi = 60, double len = 1.0)
{
    t.notes.push_back({beat, len, double(midi), vel});
}

// a roll of even strokes growing from `from` to `to` in velocity
inline void roll(Track &t, double beat, double beats, double step, double from, double to, int midi = 60)
{
    const int n = int(beats / step + 0.5);
    for (int i = 0; i < n; ++i) hit(t, beat + i * step, from + (to - from) * i / std::max(1, n - 1), midi, step);
}

} // namespace music
