// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the encounter dialogs describe the ship: one of ten phrases by the hull's state.

namespace script {

// 0 "is completely in order" (above 98 %) .. 9 the wreck (10 % or less), for Str / StrMax
// in single precision; each boundary belongs to the lower band.
int ShpStaBnd();

}  // namespace script
