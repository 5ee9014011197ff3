// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/object_sides.h"
#include "state/script.h"
#include "war/day_turn.h"
#include "war/sector_strength.h"

namespace script {

// The defense climbs towards its target (sinks towards it from above), the faster the more
// resources the holder has and the stronger its fleet is in the object's sector.
void DayObj()
{
    const double ald = double(ObjMen) + ObjApr;
    const double aldRes = ald * ald;
    const double tvnRes = double(ObjTvn) * ObjTvn;
    for (int i = 0; i < ObjCnt; ++i) {
        const Sek s = ObjSek(i);
        const double target = IsPlanet(i) ? 1600.0 : 800.0;
        const double def = ObjDef[i];
        const Ctl side = CtlOf(i);
        double force;
        if (side == Ctl::Men || side == Ctl::Apr)
            force = aldRes * AldStr(s);
        else if (side == Ctl::Tvn)
            force = tvnRes * TvnStr(s);
        else
            continue;
        ObjDef[i] = float(def + (target * target - def * def) * force / 500000000000.0);
    }
}

}  // namespace script
