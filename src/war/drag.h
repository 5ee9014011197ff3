// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drag of the space the ship is in.

namespace script {

// Draws a new random factor, computes Drg for the ship's position and shows it (ShwDrg).
void CalDrg();

}  // namespace script
