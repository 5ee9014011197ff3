#pragma once
// A quiet war to test the rules on: every sector empty, every grid total 1 and every fleet
// 100 ships, so a cell's weight times 100 is its ships.
#include "state/script.h"

inline void QuietWar()
{
    using namespace script;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) SekMen[c][r] = SekApr[c][r] = SekTvn[c][r] = 0;
    FltMen0 = FltApr0 = FltTvn0 = 1;
    FltMen = FltApr = FltTvn = 100;
}
