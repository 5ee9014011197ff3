// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/capture_rules.h"

#include "state/markers.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

namespace {

bool Planet(int i)
{
    return ObjKnd[i] == txt::Planet();
}

}  // namespace

double CapChn(int i)
{
    // For example, CapCnt 10 gives 10/30 ≈ 0.33 on a planet and 10/20 = 0.5 on a station. With
    // CapCnt 0 a capture cannot succeed.
    return double(CapCnt) / (CapCnt + (Planet(i) ? 20 : 10));
}

QString CapSid(int i, bool& again)
{
    again = ObjOwn[i] == txt::Humans() || ObjOwn[i] == txt::Apaars();
    return again ? ObjOwn[i] : txt::Humans();
}

void CapObj(int i, const QString& side)
{
    // AddSat with the negated resources takes them off the Torvans' total.
    ObjTvn = AddSat(ObjTvn, -ObjRes[i]);
    if (side == txt::Apaars())
        ObjApr = AddSat(ObjApr, ObjRes[i]);
    else
        ObjMen = AddSat(ObjMen, ObjRes[i]);
    ObjCtl[i] = side;
    // The marker is cleared after ObjCtl changes, so it takes the new side's colour.
    ClrMrk(i);
}

void CapRwd(int i, bool success)
{
    if (!success) {
        MrtPts = AddSat(MrtPts, Planet(i) ? 50 : 20);
        return;
    }
    // Rep rises by 1 but is held at 25.
    Rep = Rep + 1 > 25 ? 25.0f : Rep + 1;
    MrtPts = AddSat(MrtPts, Planet(i) ? 200 : 100);
    Scr += Planet(i) ? 500 : 200;
}

}  // namespace script
