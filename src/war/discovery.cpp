// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/log.h"
#include "state/markers.h"
#include "state/random.h"
#include "state/script.h"
#include "state/sector.h"
#include "text/text.h"
#include "war/conquest.h"
#include "war/sector_strength.h"

namespace script {

// The more allied ships in its sector, the sooner a hidden object is found.
void DscObj()
{
    for (int i = 0; i < ObjCnt; ++i) {
        if (MrkVis(i)) continue;
        const Sek s = ObjSek(i);
        if (Rnd() < AldStr(s) / 10000.0) {
            ShwMrk(i);
            ShwNws(txt::EnemyObjectDiscovered(SekTxt(int16_t(s.row), int16_t(s.col))));
        }
    }
}

}  // namespace script
