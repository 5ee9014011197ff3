// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sensors: a contact with a Torvan vessel, and after it the discovery of the hidden
// objects within sensor range.

namespace script {

// Chance of a contact this day: the Torvan ships in the ship's sector times the volume of
// the sensor sphere, per 2 × 10^11. Only inside the sector grid.
double CntChn();

// The scan of one flight day or after a wormhole jump. Outside the sector grid and without
// ammunition no vessel is met.
void ScnSek();

// Every hidden object closer than ScnRng is revealed, each with its message and log entry,
// and stops the ship; the course display is cleared, the course itself kept.
void DscRng();

}  // namespace script
