// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the game, from wherever it comes.
#include <cstdint>

namespace script {

// Ends the game for reason code (1..19): leaves the screens of the day (LveGam: the propulsion
// off if the ship is flying, the station screen closed if it is open), sets GamOvrCod and shows
// the game-over screen without waiting for it (ShwGamOvr). Only the first code counts: once the
// game is over this does nothing.
void EndGam(int16_t code);

}  // namespace script
