// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/encounter_rules.h"

#include "combat/battle_rules.h"
#include "state/game_date.h"
#include "state/random.h"
#include "state/script.h"

namespace script {

void AttRep()
{
    // With 20 rounds or fewer, attacking earns no courage.
    if (Amm <= 20) return;
    const double s = StrFrc();
    // For example, a hull at half strength adds 1 + 0.25 = 1.25.
    const float rep = float(Rep + 1 + (1 - s) * (1 - s));
    Rep = rep > 25 ? 25.0f : rep;
}

void DclRep()
{
    const float s = StrFrc();
    if (Amm > 20 && s > 0.25f) Rep = float(Rep - 2.0 * s * s);
}

float VslStr()
{
    // The range grows with the war. For example, 326 days after StartDate it is 100 + 2 = 102.
    const double range = 100 + (GamDat - StartDate) / 163.0;
    return float((Rnd() * range + 50) * Dff);
}

}  // namespace script
