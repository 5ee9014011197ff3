#pragma once
// The objects' markers on the galaxy map (they exist while the main screen is loaded).
// A visible marker means that the allies know the object.

namespace script {

// Moves object i's marker so that its centre is the object's position.
void PlcMrk(int i);

// Is object i's marker visible (known to the allies)? False while there is no marker.
bool MrkVis(int i);
// Shows object i's marker: the allies have discovered the object.
void ShwMrk(int i);
// Fills object i's marker in the colour of its side in control and its kind.
void ClrMrk(int i);

}  // namespace script
