// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily shift of the fleets over the sectors (the maps that show it: DrwFlt).
#include "state/display.h"

namespace script {

// Reinforcement and withdrawal, supply, the drain of the galactic centre, rounding to
// 4 decimals and the empty corners; ends with DrwFlt.
void MovFlt();

// The withdrawal factor of a cell that holds `share` of its grid's total at the last
// recount: sqrt(1 - share^2). A cell can outgrow that total between recounts; it then
// counts as the whole grid and empties, as a cell equal to the total does.
double WdrFac(double share);

}  // namespace script
