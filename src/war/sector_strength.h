// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ships of each fleet in a sector: the fleet's strength times the cell's weight over the
// grid's total at its last recount.
#include "state/sector.h"

namespace script {

// Ships of a fleet in one cell of its grid; none while the grid's total is not above 0 (an
// empty grid, or one not counted yet). The war reckons in double, the map's hover in Float.
template <class T>
T SekShp(T fleet, T cell, T total)
{
    return total > 0 ? fleet * cell / total : T(0);
}

double MenStr(Sek s);
double AprStr(Sek s);
double TvnStr(Sek s);
inline double AldStr(Sek s) { return MenStr(s) + AprStr(s); }

// Sector of object i (all objects lie inside the grid).
Sek ObjSek(int i);

}  // namespace script
