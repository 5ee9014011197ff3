#pragma once
// The game's one random source: uniform over [0, 1).
#include <cstdint>
#include <vector>

namespace script {

double Rnd();
void Randomize(uint32_t seed);   // reseed (the repair service reseeds from the clock)

// For tests: the next draws come from this sequence, then the generator takes over again.
void RndFeed(std::vector<double> sequence);

}  // namespace script
