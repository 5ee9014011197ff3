// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects of the game.
#pragma once
#include "synth/dsp.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace synth {

// every effect by its file name (without .mp3), p1 … p100 included
std::vector<std::pair<std::string, std::function<Stereo()>>> effectList();

// the engine's rhythm at a power of 1 … 100 percent: pulse rate and pitch rise with it
Stereo engineRhythm(int power);

} // namespace synth
