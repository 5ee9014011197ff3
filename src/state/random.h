// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one random source: uniform over [0, 1).
#include <cstdint>
#include <vector>

namespace script {

double Rnd();
void Randomize(uint32_t seed);   // reseed
void RandomizeNow();             // reseed from the clock (platform::now())

// For tests: the next draws come from this sequence, then the generator takes over again.
void RndFeed(std::vector<double> sequence);

}  // namespace script
