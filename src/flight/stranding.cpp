// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight/stranding.h"

#include "career/game_over.h"
#include "state/script.h"
#include "war/sector_strength.h"

namespace script {

void Strand()
{
    // The pair -1, -1 marks a position outside the sector grid.
    if (SekX == -1 && SekY == -1) {
        EndGam(6);   // never found
        return;
    }
    const Sek here{.row = SekX, .col = SekY};
    // A tie counts as a rescue: equal Torvan and allied strength gives 4.
    const bool rescued = TvnStr(here) <= AldStr(here);
    EndGam(rescued ? 4 : 5);
}

}  // namespace script
