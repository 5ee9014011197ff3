// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The galaxy map's hover information.

namespace script {

// Hides the object information (lblObjSel, Line24, Line25) and the navigation information
// (lblPosSel, linSec1 … linSec8) of the main screen's map. Every screen that opens over the
// map calls it.
void HidMapSel();

}  // namespace script
