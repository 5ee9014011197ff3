// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "state/rounding.h"
#include "state/script.h"
#include "state/supply.h"
#include "text/text.h"
#include "war/conquest.h"

namespace script {

static void Add(float& cell, double delta) { cell = float(double(cell) + delta); }
// Each shift is rounded to 4 decimals, like the cells MovFlt rounds daily.
static double R(double v) { return Round(v, 4); }

// The loser's weight falls off steeply with the distance d in sectors, the winner's gain
// more slowly; an ally of a side shares half of it.
static void Shift(int col, int row, double d, double m, const QString& newSide, const QString& oldSide)
{
    float& men = SekMen[col][row];
    float& apr = SekApr[col][row];
    float& tvn = SekTvn[col][row];
    // At d = 0 both factors are 1; at d = 1 a planet (m = 0.1) costs the loser 0.0125 but gives
    // the winner 0.025; at d = 2 the figures are 0.0015625 and 0.00625.
    const double lose = std::pow(0.125, d), gain = std::pow(0.25, d);
    if (oldSide == txt::Humans()) {
        Add(men, -R(m * lose));
        Add(apr, -R(m / 2 * lose));
    } else if (oldSide == txt::Apaars()) {
        Add(apr, -R(m * lose));
        Add(men, -R(m / 2 * lose));
    } else if (oldSide == txt::Torvans()) {
        Add(tvn, -R(m * lose));
    }
    if (newSide == txt::Humans()) {
        Add(men, R(m * gain));
        // When the humans win, the Apa'ars share the gain only in cells where they already have
        // weight.
        if (apr > 0) Add(apr, R(m / 2 * gain));
    } else if (newSide == txt::Apaars()) {
        Add(apr, R(m * gain));
        Add(men, R(m / 2 * gain));
    } else if (newSide == txt::Torvans()) {
        Add(tvn, R(m * gain));
    }
    // The losses can overshoot a thin cell; the floor keeps every weight at 0 or above.
    for (float* cell : {&men, &apr, &tvn})
        if (*cell < 0) *cell = 0;
}

// Without a friendly object in reach a cell is cleared outright.
static void CutOff(const SupMap& sup, int col, int row)
{
    // The chained assignment clears both allied grids at once, since the allies share one supply
    // map.
    if (!sup.ald[col][row]) SekMen[col][row] = SekApr[col][row] = 0;
    if (!sup.tvn[col][row]) SekTvn[col][row] = 0;
}

static float Recount(const float grid[10][10])
{
    // An empty grid is given the total 0.0001, so later divisions by it, such as the share passed
    // to WdrFac, stay finite.
    const float sum = GrdSum(grid);
    return sum == 0 ? 0.0001f : sum;
}

static void Scale(float& mrl, double factor) { mrl = float(double(mrl) * factor); }

static void Morale(const QString& side, double k)
{
    if (side == txt::Humans()) {
        Scale(MrlMen, 1 + k);
        Scale(MrlApr, 1 + k / 2);
    } else if (side == txt::Apaars()) {
        Scale(MrlApr, 1 + k);
        Scale(MrlMen, 1 + k / 2);
    } else if (side == txt::Torvans()) {
        Scale(MrlTvn, 1 + k);
    }
}

void RclBal(const QString& kind, Sek s, const QString& newSide, const QString& oldSide)
{
    const int row = s.row, col = s.col;
    const bool planet = kind == txt::Planet();
    // A planet moves twice the weight of any other kind of object.
    const double m = planet ? 0.1 : 0.05;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            Shift(c, r, std::sqrt(double((row - r) * (row - r) + (col - c) * (col - c))), m, newSide, oldSide);
    const SupMap& sup = CurSup();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) CutOff(sup, c, r);
    // The totals are recounted only after the shift and the cut-off. From then on, SekShp and the
    // withdrawal shares are measured against the new weights.
    FltMen0 = Recount(SekMen);
    FltApr0 = Recount(SekApr);
    FltTvn0 = Recount(SekTvn);
    // Morale moves by a factor: losing a planet takes a side's morale from 100 to 99.8, and an
    // ally's from 100 to 99.9.
    const double k = planet ? 0.002 : 0.001;
    Morale(oldSide, -k);
    Morale(newSide, k);
}

}  // namespace script
