// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "state/random.h"
#include "state/rounding.h"
#include "state/script.h"
#include "war/day_turn.h"
#include "war/sector_strength.h"

namespace script {

// A sector at random: two draws, each Round(Rnd * 9); 0 and 9 come half as often.
static Sek RndSek()
{
    Sek s;
    s.row = CLng(Rnd() * 9);
    s.col = CLng(Rnd() * 9);
    return s;
}

// Does the attacker sink a ship? Only when both sides have at least one ship there; only
// then is the third random number drawn.
static bool Sinks(double attacker, double defender, double force)
{
    return attacker >= 1 && defender >= 1 && Rnd() < force * attacker / std::sqrt(attacker + defender);
}

// A lost ship costs its fleet 1 and its sector a little weight, never below the floor.
static void Lose(float& fleet, float& cell)
{
    fleet = float(double(fleet) - 1);
    if (cell >= 0.0011f) cell = float(double(cell) - 0.001);
}

static void Add(float& v, double delta) { v = float(double(v) + delta); }

void DayFlt()
{
    const double aldMrl = (double(MrlMen) + MrlApr) / 200.0;
    Sek s = RndSek();
    if (Sinks(AldStr(s), TvnStr(s), (1.0 / Dff) * 0.02 * aldMrl)) {
        Lose(FltTvn, SekTvn[s.col][s.row]);
        Add(MrlTvn, -0.01);
        Add(MrlMen, 0.01);
        Add(MrlApr, 0.01);
    }

    s = RndSek();
    if (Sinks(TvnStr(s), AprStr(s), Dff * 0.02 * (double(MrlTvn) / 100.0))) {
        Lose(FltApr, SekApr[s.col][s.row]);
        Add(MrlApr, -0.01);
        Add(MrlTvn, 0.01);
    }

    s = RndSek();
    if (Sinks(TvnStr(s), MenStr(s), Dff * 0.02 * (double(MrlTvn) / 100.0))) {
        Lose(FltMen, SekMen[s.col][s.row]);
        Add(MrlMen, -0.01);
        Add(MrlTvn, 0.01);
    }
}

}  // namespace script
