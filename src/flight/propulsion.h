#pragma once
// The main screen's display procedures of the propulsion panel.

namespace script {

// Puts the propulsion into the stopped, no-course state (flight timer off) and autosaves.
void ShwEng();
// Colours the fuel gauge for Ful and starts the fuel warning below one third of a tank
// (the caller has set the gauge's width).
void ShwFul();
// Computes Spd from TopSpd, EngPow, Drg and the structure, and shows it.
void CalSpd();
// Draws a new random factor, computes Drg for the ship's position and shows it, with the
// warning from 0.5 on.
void CalDrg();

}  // namespace script
