// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the choice to fight or not does to the courage rating, and a new enemy vessel.

namespace script {

// Attacking with more than 20 rounds raises Rep by 1 + (1 − s)², s = Str / StrMax; above 25
// it is set to 25.
void AttRep();
// Declining a fight (or escaping from one) with more than 20 rounds and a hull above 25 %
// lowers Rep by 2 × s².
void DclRep();

// A new enemy vessel's structure: (Rnd × (100 + days since the war began / 163) + 50) × Dff.
float VslStr();

}  // namespace script
