// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an end reason (GamOvrCod, 1..19) brings on the game-over screen besides its text.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace script {

// The music of the game-over screen; "" (none) for a code outside 1..19.
QString EndMus(int16_t code);

// The closing entries of the ship's log, in the order they are written, for the commander
// and ship in the state.
QStringList EndLogEnt(int16_t code);

}  // namespace script
