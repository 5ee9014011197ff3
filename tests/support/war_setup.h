// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quiet war to test the rules on: every sector empty, every grid total 1 and every fleet
// 100 ships, so a cell's weight times 100 is its ships.
#include <vector>

#include "state/random.h"
#include "state/script.h"
#include "war/sector_strength.h"

inline void QuietWar()
{
    using namespace script;
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) SekMen[c][r] = SekApr[c][r] = SekTvn[c][r] = 0;
    FltMen0 = FltApr0 = FltTvn0 = 1;
    FltMen = FltApr = FltTvn = 100;
}

// The next DscObj finds hidden object i: 1000 allied ships in its sector, a lucky draw for it
// and unlucky ones for the other hidden objects. Gives the sector.
inline script::Sek FindNext(int i)
{
    using namespace script;
    QuietWar();
    const Sek s = ObjSek(i);
    FltMen = 2000;
    SekMen[s.col][s.row] = 0.5f;
    std::vector<double> draws;
    for (int k : RndObj) draws.push_back(k == i ? 0.0 : 0.999);
    RndFeed(draws);
    return s;
}

// The next AttObj attacks the space station Alpha (object 0) and nothing else: 500 Torvans in
// its sector, half the full damage.
inline void AttackAlphaNext()
{
    using namespace script;
    QuietWar();
    const Sek s = ObjSek(0);
    SekTvn[s.col][s.row] = 0.5f;
    FltTvn = 1000;
    std::vector<double> draws(ObjCnt, 0.99);
    draws[0] = 0.1, draws[1] = 0.5;
    RndFeed(draws);
}
