// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The repair of the hull at a friendly object. The humans restore all that can be restored;
// the Apa'ars and the Torvan technology of a captured object reach a random part of it,
// and may reach nothing.
#include <cstdint>

namespace script {

enum class Repairer { Humans, Apaars, Torvans };

struct Repair {
    Repairer by;        // whose repair: the object's own people, Torvan technology for the Xroaks'
    bool able;          // false: the station cannot bring the hull above its present state
    int percent;        // the hull's state afterwards in whole percent (when able)
    float gain;         // structure points gained
};

// Whether a repair at object i depends on chance (then the draw comes from a generator
// reseeded from the clock).
bool FixRnd(int i);

// Repairs the hull at object i; r in [0, 1) is the random draw where the repair depends on it.
Repair FixShp(int i, double r);

// Game days a repair takes: none when nothing was gained, else Round(30 × gain / StrMax) + 1.
int FixDay(float gain);

}  // namespace script
