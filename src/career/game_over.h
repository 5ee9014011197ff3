#pragma once
// The end of the game, from wherever it comes.
#include <cstdint>

namespace script {

// Ends the game for reason code (1..19): switches the propulsion off if the ship is flying,
// closes the station screen if it is open, sets GamOvrCod and shows the game-over screen
// without waiting for it. Only the first code counts: once the game is over this does nothing.
void EndGam(int16_t code);

}  // namespace script
