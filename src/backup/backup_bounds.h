// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game itself can write into a backup. A loaded game uses many of its values as an
// index, a divisor, a count, a size or a position; a backup whose values lie outside these
// bounds was not written by the game (an edited or damaged file) and is refused.
#include <cstdint>

#include "state/galaxy_map.h"
#include "state/game_date.h"

namespace script {

// The three ships of a career: the Skyliner, the ship assigned to a Captain (drawn from these
// ranges) and the generator ship assigned to a Colonel (the top of each range).
constexpr float BndStrMaxLo = 100, BndStrMaxHi = 200;
constexpr int16_t BndAmmMaxLo = 100, BndAmmMaxHi = 200;
constexpr int16_t BndDefCapLo = 1000, BndDefCapHi = 5000;
constexpr int16_t BndTopSpdLo = 360, BndTopSpdHi = 520;
constexpr int16_t BndScnRngLo = 400, BndScnRngHi = 500;
constexpr int16_t BndFirIntLo = 3000, BndFirIntHi = 5000;
constexpr float BndWpnFacLo = 0.95f, BndWpnFacHi = 0.97f;

// The engine power setting in percent.
constexpr float BndEngPowLo = 1, BndEngPowHi = 100;

// The names the dialogs accept.
constexpr int BndNamLen = 20;

// The last day of a career; a new ship's 15 to 29 days of waiting run the days of war without
// stopping, so a game may go on a few days past it.
constexpr int32_t BndLastDay = LastDay + 29;

// The highest rank index and the resources of all objects together.
constexpr int16_t BndRnkHi = 8;
constexpr int16_t BndResHi = 100;

// The ship flies only to points of the galaxy map; a marker's width of slack on each side.
constexpr double BndPosXLo = PosX(MapScale) - MarkerSize, BndPosXHi = PosX(0) + MarkerSize;
constexpr double BndPosYLo = PosY(MapScale) - MarkerSize, BndPosYHi = PosY(0) + MarkerSize;
// The longest course: the map's diagonal (122880 x 1.4142136) with the same slack.
constexpr double BndDstHi = 173777 + 2 * MarkerSize;

// A saved Float keeps seven significant digits: a Torvan object placed just inside its area
// may read back a little outside it.
constexpr double BndObjTol = 1;

// Whether every value of the loaded state lies within the bounds above (and the side strings
// are this build's).
bool InBnd();

}  // namespace script
