// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resuming the career from the backup ("Continue current game"): the backup loaded into the
// state (backup/), the main screen rebuilt from it and shown, the menu left.

namespace script {

// Loads and checks the backup and, when it is whole, rebuilds the main screen from it and
// shows it (RstGam). False, after the sound "alert", when a file is missing or damaged: the
// caller shows "Invalid game backup".
bool LodGam();

// The derived state of the loaded game (RstStt), the fleet maps, the main screen rebuilt
// (frmGam::RstScr: markers, ship, badges, sector, fuel, drag, power, no course, the panel and
// the wormhole generator) and shown; then the menu hides and the music "space" starts.
void RstGam();

}  // namespace script
