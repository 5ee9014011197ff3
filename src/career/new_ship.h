// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Space Fleet's new ships: after the promotion to Captain the first (frmNewShp1), after the
// promotion to Colonel the second, with a wormhole generator (frmNewShp2).

namespace script {

// Open the dialog of the first or the second new ship modally and return when it is gone.
void ShwNewShp1();
void ShwNewShp2();

// The steps both new ships share.
// The main screen for the new ship: full power, its name, full tanks without a warning.
void NewShpDsp();
// The ship needs no station's fuel, repair or missiles; 15 to 29 days pass while she is
// on her way; then the message and the log entry. False, and nothing after the day, when a
// day ends the game.
bool NewShpArr();

}  // namespace script
