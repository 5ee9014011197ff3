// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of a career, once the new-game dialog has taken the names and the difficulty.

namespace script {

// The game screens made afresh, a new world, the ship released from Earth's station with
// its first log entries and message, the main screen shown in place of the menu (whose
// "Continue current game" now has a game to continue), and the first autosave.
void NewCar();

}  // namespace script
