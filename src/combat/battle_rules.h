// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the tactical battle, apart from its screen: damage, reload and repair times,
// the chances of a weapon failure and of an escape, and what each hit and each outcome does
// to the game state. The screen (frmBat) calls them; tests run them on their own.
#include <cstdint>

namespace script {

// Damage of a missile that hits after `steps` steps, fired with weapon factor `fac`:
// 10 × fac^steps in single precision.
float MisDam(float fac, int steps);
// A hit of 5 or more is a heavy hit.
bool HvyHit(float damage);

// The structure fraction Str / StrMax in single precision.
float StrFrc();

// The opponent's weapon factor: 0.95 for a vessel (BatTgt 99), 0.97 for a planet, 0.96 for
// a space station.
float EnmFac();

// The player's reload time in ms: FirInt × (2 − Str / StrMax), rounded.
int RldInt();
// The opponent's next shot in ms for a draw r in [0, 1): 3000 × (1 + r), rounded.
int EnmFirInt(double r);
// Chance that a heavy hit knocks the weapons out, q = 1 − √(1 − (1 − s)²), and the repair
// time 50000 × q ms that goes with it (at least 1 ms, so a repair always ends).
double FlrChn();
int FixInt(double q);
// Chance that an escape succeeds: 1 − (1 − s)^0.1; an undamaged ship always escapes.
double EscChn();

// The commander's joined names are the hidden name: enemy missiles never hit.
bool Invuln();

// A missile of the player hits: a fight took place; the damage is dealt and counted, and a
// heavy hit scores 5.
void FrdHit(float damage);
// An enemy missile hits: the hull takes the damage, and on a worn hull part of it for good.
void EnmHit(float damage);

// A vessel destroyed: fewer Torvans in the ship's sector and in their fleet, the morale of
// both sides, the count of destroyed vessels, merit points and score.
void VslDes();
// An escape: an object keeps the damage done (at least 50 defense); merit points for the
// fight; the courage rating as for declining a fight.
void EscRwd();

}  // namespace script
