#pragma once
// Resuming the career from the backup ("Continue current game").

namespace script {

// Loads and checks the backup and, when it is whole, rebuilds the main screen from it and
// shows it (RstGam). False, after the sound "alert", when a file is missing or damaged: the
// caller shows "Invalid game backup".
bool LodGam();

// The main screen rebuilt from the loaded state: markers, ship, badges, sector, fuel, drag,
// power, no course, the panel and the wormhole generator; then the screen is shown.
void RstGam();

}  // namespace script
