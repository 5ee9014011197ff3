// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen's display procedures of the propulsion panel.
#include "war/drag.h"

namespace script {

// Puts the propulsion into the stopped, no-course state (flight timer off) and autosaves.
void ShwEng();
// Colours the fuel gauge for Ful and starts the fuel warning below one third of a tank
// (the caller has set the gauge's width).
void ShwFul();
// Computes Spd from TopSpd, EngPow, Drg and the structure, and shows it.
void CalSpd();
// Shows Drg, with the warning from 0.5 on (what ShwDrg shows).
void PntGamDrg();

}  // namespace script
