// SPDX-License-Identifier: GPL-3.0-or-later
#include "war/sector_strength.h"

#include "state/script.h"
#include "state/sector.h"

namespace script {

static double Ships(float fleet, float cell, float total)
{
    // For example, fleet 1000, cell 10 and total 1000 give 10 ships.
    return SekShp<double>(fleet, cell, total);
}

double MenStr(Sek s) { return Ships(FltMen, SekMen[s.col][s.row], FltMen0); }
double AprStr(Sek s) { return Ships(FltApr, SekApr[s.col][s.row], FltApr0); }
double TvnStr(Sek s) { return Ships(FltTvn, SekTvn[s.col][s.row], FltTvn0); }

Sek ObjSek(int i)
{
    int16_t first, second;
    SekDigits(ObjX[i], ObjY[i], first, second);
    // The first digit is the row: sector 74 is row 7, column 4, held in grid cell [4][7].
    return Sek{.row = first, .col = second};
}

}  // namespace script
