#pragma once
// The objects' markers on the galaxy map (they exist while the main screen is loaded).

namespace script {

// Moves object i's marker so that its centre is the object's position.
void PlcMrk(int i);

}  // namespace script

namespace script {

// Fill colour of object i's marker from its side in control (ObjCtl) and kind (ObjKnd):
// humans 0000FF / 0000AA, Apa'ars 00FF00 / 00AA00, Torvans FF0000 / AA0000 (planet / station).
void ClrMrk(int i);

}  // namespace script
