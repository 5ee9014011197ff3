// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a wormhole jump that need no screen.
#include <cstdint>

namespace script {

// The hull's damage of a jump of Dst light years for the random number r (0 ≤ r < 1): up to
// Dst² / 5·10⁷ points off Str, and a part of them off StrRep for good, the more the more
// damaged the ship already is.
void WrmDmg(double r);

// How long the wormhole stays drawn on the map for a jump of Dst light years, in ms.
int32_t WrmTim();

}  // namespace script
