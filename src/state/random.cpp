// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/random.h"

#include "platform/Clock.h"

#include <deque>
#include <random>

namespace script {

namespace {
std::mt19937& generator()
{
    // The generator is seeded once from random_device on first use; Randomize reseeds it later.
    static std::mt19937 gen(std::random_device{}());
    return gen;
}
std::deque<double>& fed()
{
    static std::deque<double> seq;
    return seq;
}
}  // namespace

double Rnd()
{
    // Fed values come before the generator and do not advance it.
    if (!fed().empty()) {
        const double v = fed().front();
        fed().pop_front();
        return v;
    }
    // mt19937 yields 0..4294967295, so dividing by 2^32 stays below 1.
    return generator()() / 4294967296.0;
}

void Randomize(uint32_t seed)
{
    generator().seed(seed);
    // Reseeding also drops any fed values that were left.
    fed().clear();
}

void RandomizeNow()
{
    Randomize(uint32_t(platform::now().toMSecsSinceEpoch()));
}

void RndFeed(std::vector<double> sequence)
{
    // The new sequence replaces any values still waiting.
    fed().assign(sequence.begin(), sequence.end());
}

}  // namespace script
