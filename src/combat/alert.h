// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asked by the main screen's engine rhythm.

namespace script {

// True while the enemy ship alert of frmShpFnd sounds (its timer tmrAlt runs).
bool AltSnd();

}  // namespace script
