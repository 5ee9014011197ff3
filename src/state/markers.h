// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The objects' markers on the galaxy map (they exist while the main screen is loaded).
// A visible marker means that the allies know the object.

namespace script {

// Moves object i's marker so that its centre is the object's position.
void PlcMrk(int i);

// Fill colour of object i's marker from its side in control (ObjCtl) and kind (ObjKnd):
// humans 0000FF / 0000AA, Apa'ars 00FF00 / 00AA00, Torvans FF0000 / AA0000 (planet / station).
void ClrMrk(int i);

// Is object i's marker visible (known to the allies)? False while there is no marker.
bool MrkVis(int i);
// Shows object i's marker: the allies have discovered the object.
void ShwMrk(int i);

}  // namespace script
