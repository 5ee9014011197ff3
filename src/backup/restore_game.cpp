// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/restore_game.h"

#include "state/markers.h"
#include "state/script.h"
#include "state/sector.h"

namespace script {

void RstStt()
{
    SumGrds();
    for (int i = 0; i < ObjCnt; ++i) {
        // Each marker is cleared, then placed again from the loaded state.
        ClrMrk(i);
        PlcMrk(i);
    }
    SetShpSek();
}

}  // namespace script
