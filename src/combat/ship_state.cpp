// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/ship_state.h"

#include "state/script.h"

namespace script {

int ShpStaBnd()
{
    static constexpr float Above[] = {0.98f, 0.94f, 0.88f, 0.80f, 0.70f, 0.58f, 0.44f, 0.28f, 0.10f};
    const float s = Str / StrMax;
    // With s equal to 0.88f the loop passes 0.98, 0.94 and 0.88 and stops at band 3; just above
    // it, band 2.
    int band = 0;
    while (band < 9 && !(s > Above[band])) ++band;
    return band;
}

}  // namespace script
