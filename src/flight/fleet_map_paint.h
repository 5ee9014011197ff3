// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting the five fleet maps: 10 x 10 cells in a 10 x 10 unit scale, (0, 0) top left.

namespace platform { class Picture; }

namespace script {

struct FltMaps {
    platform::Picture* men;   // Space Fleet, blue
    platform::Picture* apr;   // the Apa'ars, green
    platform::Picture* ald;   // both allies
    platform::Picture* tvn;   // the Torvans where seen, red
    platform::Picture* all;   // all three fleets (the large map)
};

// Paints every cell, the grey crosses on the galaxy's centre and the circle round the
// ship's sector (SekX = row, SekY = column).
void PntFltMap(const FltMaps& maps);

// The main screen's maps, when it is loaded (what DrwFlt shows).
void PntGamFlt();

}  // namespace script
