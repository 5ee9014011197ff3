#pragma once
// The objects' markers on the galaxy map (they exist while the main screen is loaded).

namespace script {

// Moves object i's marker so that its centre is the object's position.
void PlcMrk(int i);

}  // namespace script
