#pragma once
// The daily shift of the fleets over the sectors and the five fleet maps that show it.

namespace script {

// Reinforcement and withdrawal, supply, the drain of the galactic centre, rounding to
// 4 decimals and the empty corners; ends with DrwFlt.
void MovFlt();

// Repaints the five fleet maps of the main screen from the grids and the ship's sector.
void DrwFlt();

// The withdrawal factor of a cell that holds `share` of its grid's total at the last
// recount: sqrt(1 - share^2). A cell can outgrow that total between recounts; it then
// counts as the whole grid and empties, as a cell equal to the total does.
double WdrFac(double share);

}  // namespace script
