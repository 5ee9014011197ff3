// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ship with empty tanks and no way on.

namespace script {

// The career ends where the ship drifts: never found outside the sector grid (6), rescued
// where the Torvans do not outnumber the allies in its sector (4), else destroyed (5).
void Strand();

}  // namespace script
