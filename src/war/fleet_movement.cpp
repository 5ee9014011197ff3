// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "state/rounding.h"
#include "state/script.h"
#include "state/sector.h"
#include "state/supply.h"
#include "war/fleet_grid.h"
#include "war/sector_strength.h"

namespace script {

double WdrFac(double share)
{
    return std::sqrt(std::max(0.0, 1.0 - share * share));
}

static void Set(float& cell, double v) { cell = float(v); }

// Each side's weight grows slowly where the enemy outnumbers it; a sector that holds a large
// share of a side's weight thins out where the enemy is weak.
static void Reinforce(int col, int row)
{
    const Sek s{.row = row, .col = col};
    const double tvn = TvnStr(s);
    double men = MenStr(s);
    if (men >= 1) {
        Set(SekMen[col][row], SekMen[col][row] + (tvn / men) * (tvn / men) / 1000000.0);
        if (tvn < 5) Set(SekMen[col][row], SekMen[col][row] * WdrFac(double(SekMen[col][row]) / FltMen0));
    }
    double apr = AprStr(s);
    if (apr >= 1) {
        Set(SekApr[col][row], SekApr[col][row] + (tvn / apr) * (tvn / apr) / 1000000.0);
        if (tvn < 5) Set(SekApr[col][row], SekApr[col][row] * WdrFac(double(SekApr[col][row]) / FltApr0));
    }
    if (tvn >= 1) {
        const double ald = AldStr(s);
        Set(SekTvn[col][row], SekTvn[col][row] + (ald / tvn) * (ald / tvn) / 1000000.0);
        if (ald < 5) Set(SekTvn[col][row], SekTvn[col][row] * WdrFac(double(SekTvn[col][row]) / FltTvn0));
    }
}

// Out of supply a cell loses a tenth a day, and is cleared once that leaves 0.001 or less.
static void Starve(float& cell)
{
    Set(cell, cell * 0.9);
    if (cell <= 0.001f) cell = 0;
}

static void Supply(const SupMap& sup, int col, int row)
{
    if (!sup.ald[col][row]) {
        if (SekMen[col][row] > 0) Starve(SekMen[col][row]);
        if (SekApr[col][row] > 0) Starve(SekApr[col][row]);
    }
    if (SekTvn[col][row] > 0 && !sup.tvn[col][row]) Starve(SekTvn[col][row]);
}

template <class Fn>
static void EachCell(Fn fn)
{
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) fn(col, row);
}

void MovFlt()
{
    EachCell(Reinforce);
    const SupMap& sup = CurSup();
    EachCell([&sup](int col, int row) { Supply(sup, col, row); });
    // the black hole at the centre drains every fleet a little
    for (int col = 4; col <= 5; ++col)
        for (int row = 4; row <= 5; ++row)
            for (auto* grid : {SekMen, SekApr, SekTvn}) Set(grid[col][row], grid[col][row] * 0.999);
    EachCell([](int col, int row) {
        for (auto* grid : {SekMen, SekApr, SekTvn}) Set(grid[col][row], Round(grid[col][row], 4));
    });
    ClrCrn();
    DrwFlt();
}

}  // namespace script
