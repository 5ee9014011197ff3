// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/station_rules.h"

#include "career/promotion.h"
#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

namespace {

bool IsPlanet(int i) { return ObjKnd[i] == txt::Planet(); }
bool HumansOwn(int i) { return ObjOwn[i] == txt::Humans(); }

}  // namespace

int DefBnd(int i)
{
    // Lower bounds per band, rising, so the loop keeps the last bound reached.
    static constexpr float Station[] = {0, 50, 150, 300, 500, 650, 750};
    static constexpr float Planet[] = {0, 100, 300, 600, 1000, 1300, 1500};
    const float* bounds = IsPlanet(i) ? Planet : Station;
    const float d = ObjDef[i];
    int band = -1;
    // A planet at 650 passes 0, 100, 300 and 600, giving band 3; a station at 650 reaches band 5.
    for (int b = 0; b < 7; ++b)
        if (d >= bounds[b]) band = b;
    return band;
}

bool OfrTnk() { return Ful < 1; }
bool OfrFix() { return StrRep > Str; }
bool OfrWpn(int i) { return HumansOwn(i) && Amm < AmmMax; }
bool OfrWrmAdj(int i) { return HumansOwn(i) && WrmGen == True && WrmSts == False; }
bool OfrQut(int i) { return HumansOwn(i) && IsPlanet(i); }

// With limits of 1550 and 750, one install of 50 can lift a planet to at most 1600 and a station
// to 800.
bool OfrDefIns(int i) { return DefLod > 0 && ObjDef[i] <= (IsPlanet(i) ? 1550 : 750); }

bool OfrDefTak(int i)
{
    // The floor falls as the rank rises: at rank 3 it is 600 for a planet and 350 for a station.
    const double floor = IsPlanet(i) ? 900 - 100 * Rnk : 500 - 50 * Rnk;
    return ObjDef[i] > floor && DefLod < DefCap;
}

// The floors after a removal do not depend on the rank.
bool KepDefTak(int i) { return DefLod < DefCap && ObjDef[i] >= (IsPlanet(i) ? 850 : 450); }

void FilTnk() { Ful = 1; }
void LodWpn() { Amm = AmmMax; }
void AdjWrm() { WrmSts = True; }

// Moves exactly 50 from the object to the hold, with no check here; callers gate it with OfrDefTak
// and KepDefTak.
void TakDef(int i)
{
    ObjDef[i] -= 50;
    DefLod += 50;
}

void InsDef(int i)
{
    DefLod -= 50;
    ObjDef[i] += 50;
}

int16_t CarEnd(int i)
{
    // The cowardice test comes before both retirements, and the Admiral's case before the plain
    // retirement, so the first match decides the code.
    if (!HumansOwn(i) || !IsPlanet(i)) return 0;
    if (Rep <= -20) return 8;
    if (Rnk == 7 && PrmMrt() && GamDat >= AgeOfRetirement) return 13;   // the Admiral retires
    if (GamDat >= AgeOfRetirement) return 14;
    return 0;
}

}  // namespace script
