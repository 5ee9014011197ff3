#pragma once
// The objects' markers on the galaxy map (they exist while the main screen is loaded).
#include <QColor>

namespace script {

// Moves object i's marker so that its centre is the object's position.
void PlcMrk(int i);

// The colour of object i's marker: its controlling side, darker for a space station.
QColor MrkClr(int i);

// Gives object i's marker the colour of its side and kind.
void ClrMrk(int i);

}  // namespace script
