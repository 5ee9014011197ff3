// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Space sectors: a 10 x 10 grid of 10000 ly squares over -23000 < x < 77000, -50000 < y < 50000.
#include <QString>
#include <cstdint>

namespace script {

// A sector of the grids by name: row is the first digit of its number (from x), col the
// second (from y); the grids are indexed [col][row]. Write it Sek{.row = r, .col = c}, so
// that the two cannot be swapped unseen.
struct Sek {
    int row = 0;
    int col = 0;
};

// Digits of the sector of a position; both -1 outside the grid.
void SekOfPos(double x, double y, int16_t& first, int16_t& second);

// Digits of a position by the rounding rule alone, without the range test (objects' own sectors).
void SekDigits(double x, double y, int16_t& first, int16_t& second);

// The sector number as text, e.g. "74"; empty when the digits are -1.
QString SekTxt(int16_t first, int16_t second);

// The main screen's sector caption ("Space sector 74"), empty outside the grid.
QString SekCap(int16_t first, int16_t second);

// Sets the twelve dead corner cells (sectors 00, 01, 08, 09, 10, 19, 80, 89, 90, 91, 98, 99)
// of the three fleet grids to 0.
void ClrCrn();

// The 33 sectors a Torvan object of a new world may lie in (04 to 69, the upper half of the map).
bool AllowedSector(int first, int second);

// The ship's sector digits SekX, SekY from its position CrdPosX, CrdPosY.
void SetShpSek();

}  // namespace script
