// SPDX-License-Identifier: GPL-3.0-or-later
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

// The texts around the menu fit their labels at their own size: the legal notice of the
// start-up window and of the menu with the small print under it, the info screen's legal line
// and distribution notice, every line of the brief manual, and the farewell's small print.
// They tell one story of the licence, so each of the legal texts names the GNU GPL.
void ExpectShellTextsFit();

}  // namespace support
