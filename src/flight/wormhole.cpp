// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight/wormhole.h"

#include "state/rounding.h"
#include "state/script.h"

namespace script {

void WrmDmg(double r)
{
    // With Dst 10000 and r 0.5, D = 10000² / 5e7 · 0.5 = 1 point.
    const float D = float(double(Dst) * Dst / 5e7 * r);
    Str = float(double(Str) - D);
    const double damage = 1 - double(Str) / StrMax;
    StrRep = float(double(StrRep) - damage * damage * double(D) * D / 200);
}

// A jump with a Dst of 2500 keeps the wormhole drawn for 26 ms.
int32_t WrmTim() { return CLng(double(Dst) / 100 + 1); }

}  // namespace script
