// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "state/display.h"
#include "state/random.h"
#include "state/script.h"
#include "war/drag.h"

namespace script {

void CalDrg()
{
    const double r = Rnd();
    // d is the ship's straight-line distance from the point (33000, 0).
    const double d = std::sqrt(std::pow(double(CrdPosX) - 33000, 2) + std::pow(double(CrdPosY), 2));
    // Drg halves with every 12345.6789 units of d; the random factor runs from 0.9 at r = 0 to 1.3
    // at r = 1.
    Drg = float((0.9 + r / 2.5) * 0.7654321 * std::pow(0.5, d / 12345.6789));
    ShwDrg();
}

}  // namespace script
