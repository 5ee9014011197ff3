// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arriving at an object (ObjCur): a station screen where the Torvans do not hold it, the
// enemy object options where they do.

namespace script {

// Handles a pending arrival once (clears ArrFlg) and returns when the screen it opened has
// closed, or at once when the career ended on arrival.
void ArrObj();

// Docking at a friendly object: the station music and log entry, the station screen loaded
// and prepared, the career's end at a planet of the humans, else the screen shown modally.
void DckSta();

}  // namespace script
