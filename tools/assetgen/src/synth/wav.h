// SPDX-License-Identifier: GPL-3.0-or-later
// 16-bit PCM WAV files.
#pragma once
#include "synth/dsp.h"

#include <string>

namespace synth {

// Writes 44.1 kHz stereo 16-bit PCM with a little triangular dither (fixed seed).
// Returns false when the file cannot be written.
bool writeWav(const std::string &path, const Stereo &s, uint64_t ditherSeed);

// Reads back what writeWav wrote (16-bit PCM, any channel count folded to stereo).
bool readWav(const std::string &path, Stereo &out, int *channels = nullptr, int *rate = nullptr);

} // namespace synth
