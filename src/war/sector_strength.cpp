#include "war/sector_strength.h"

#include "state/script.h"
#include "state/sector.h"

namespace script {

static double Ships(float fleet, float cell, float total)
{
    // a grid whose total is 0 holds no weight anywhere
    return total > 0 ? double(fleet) * double(cell) / double(total) : 0.0;
}

double MenStr(int col, int row) { return Ships(FltMen, SekMen[col][row], FltMen0); }
double AprStr(int col, int row) { return Ships(FltApr, SekApr[col][row], FltApr0); }
double TvnStr(int col, int row) { return Ships(FltTvn, SekTvn[col][row], FltTvn0); }

void ObjSek(int i, int& col, int& row)
{
    int16_t first, second;
    SekDigits(ObjX[i], ObjY[i], first, second);
    row = first;
    col = second;
}

}  // namespace script
