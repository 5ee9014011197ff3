// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/battle_rules.h"

#include "combat/encounter_rules.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

#include <algorithm>
#include <cmath>

namespace script {

// For example, with fac 0.95 a hit after 10 steps does 10 × 0.5987 ≈ 5.99, a heavy hit, and one
// after 14 steps does about 4.88, a light one.
float MisDam(float fac, int steps)
{
    return 10.0f * std::pow(fac, float(steps));
}

bool HvyHit(float damage)
{
    return damage >= 5.0f;
}

float StrFrc()
{
    // Str can fall to 0 or below after a hit, so the fraction can be 0 or negative.
    return Str / StrMax;
}

float EnmFac()
{
    // A vessel has no object behind it, so BatTgt NoObj picks the vessel's factor.
    if (BatTgt == NoObj) return 0.95f;
    return ObjKnd[BatTgt] == txt::Planet() ? 0.97f : 0.96f;
}

int RldInt()
{
    // For example, a hull at half strength reloads in FirInt × 1.5.
    return CLng(FirInt * (2.0 - StrFrc()));
}

int EnmFirInt(double r)
{
    return CLng(3000 * (1 + r));
}

double FlrChn()
{
    const double s = StrFrc();
    // A full hull (s = 1) gives 0, a wrecked one (s = 0) gives 1, and s = 0.5 gives 1 − √0.75 ≈
    // 0.134.
    return 1 - std::sqrt(1 - (1 - s) * (1 - s));
}

int FixInt(double q)
{
    // For example, q = 0.134 gives a repair of about 6699 ms.
    return std::max(1, CLng(50000 * q));
}

double EscChn()
{
    // For example, s = 0.5 gives 1 − 0.5^0.1 ≈ 0.067, and s = 0 gives 0.
    return 1 - std::pow(1 - double(StrFrc()), 0.1);
}

bool Invuln()
{
    return PlyFstNam + PlyNikNam + PlyFamNam == txt::HiddenName();
}

void FrdHit(float damage)
{
    // Any hit by the player resets the count of days without a fight.
    DayNoFgt = 0;
    DamDlt += damage;
    EnmStr -= damage;
    if (HvyHit(damage)) Scr += 5;
}

void EnmHit(float damage)
{
    DamRcv += damage;
    Str -= damage;
    // The wear is taken from the hull after this hit. For example, s = 0.5 and damage 6 take 0.25
    // × 36 / 100 = 0.09 off StrRep.
    const double worn = 1 - double(StrFrc());
    StrRep = float(StrRep - worn * worn * double(damage) * damage / 100);
}

void VslDes()
{
    // the ship fights inside the sector grid (the sensors find no vessel outside it)
    if (SekX >= 0 && SekY >= 0 && SekTvn[SekY][SekX] >= 0.0011f) SekTvn[SekY][SekX] -= 0.001f;
    FltTvn -= 1;
    MrlTvn -= 0.05f;
    MrlMen += 0.05f;
    MrlApr += 0.05f;
    ShpDes = AddSat(ShpDes, 1);
    MrtPts = AddSat(MrtPts, 10);
    Scr += 100;
}

void EscRwd()
{
    if (BatTgt == NoObj) {
        MrtPts = AddSat(MrtPts, 1);
    } else {
        // The object keeps the defense beaten down in the battle, but never less than 50, for the
        // next fight.
        ObjDef[BatTgt] = std::max(EnmStr, 50.0f);
        MrtPts = AddSat(MrtPts, ObjKnd[BatTgt] == txt::Planet() ? 5 : 2);
    }
    // The courage rating falls only with more than 20 rounds and a hull above 25 %.
    DclRep();
}

}  // namespace script
