// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fleet maps show of a sector (the main screen paints them).

namespace script {

// Colour intensity of a fleet strength: 255 s / (s + 5), rounded; half at 5 ships.
int FltInt(double strength);

// The Torvans are seen in a sector only where the allies have at least 15 ships (rounded).
bool TvnSeen(int col, int row);

}  // namespace script
