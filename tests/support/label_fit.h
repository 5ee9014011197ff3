#pragma once
// Whether a text fits a label as the label draws it: its last line stands inside the label.
#include <QString>

#include "platform/Label.h"

namespace support {

// Sets the caption and checks that no line of it is cut off.
bool LabelFits(platform::Label& label, const QString& text);

// Every text the encounter dialogs assemble (each ship name of the table, each object, each
// ship state) fits its label, measured with the dialog's own font: run after NewWorld.
void ExpectEncounterTextsFit();

}  // namespace support
