#pragma once
// Painting the five fleet maps: 10 x 10 cells in a 10 x 10 unit scale, (0, 0) top left.
#include <QColor>

namespace platform { class Picture; }

namespace script {

// Colour intensity of a fleet strength: 255 s / (s + 5), rounded; half at 5 ships.
int FltInt(double strength);

// The Torvans are seen in a sector only where the allies have at least 15 ships (rounded).
bool TvnSeen(int col, int row);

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

}  // namespace script
