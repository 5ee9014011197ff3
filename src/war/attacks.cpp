// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/log.h"
#include "state/markers.h"
#include "state/random.h"
#include "state/object_sides.h"
#include "state/script.h"
#include "text/text.h"
#include "war/conquest.h"
#include "war/sector_strength.h"

namespace script {

static void Lower(float& def, double by) { def = float(double(def) - by); }

// Only known objects are attacked. Stations are attacked half as often as planets; the
// difficulty makes the Torvans' attacks heavier, not the allies'.
static void Attack(int i, Sek s)
{
    const double w = IsPlanet(i) ? 1000.0 : 2000.0;
    const Ctl side = CtlOf(i);
    if (side == Ctl::Men || side == Ctl::Apr) {
        if (Rnd() < TvnStr(s) / w) {
            const double mrl = side == Ctl::Men ? MrlMen : MrlApr;
            Lower(ObjDef[i], Rnd() * 100 * Dff * MrlTvn / mrl);
            ShwNws(txt::AttackNews(ObjKnd[i], ObjNam[i]));
        }
    } else if (side == Ctl::Tvn) {
        if (Rnd() < AldStr(s) / w)
            Lower(ObjDef[i], Rnd() * 100 * ((double(MrlMen) + MrlApr) / 2) / MrlTvn);
    }
}

void AttObj()
{
    for (int i = 0; i < ObjCnt; ++i) {
        const Sek s = ObjSek(i);
        if (MrkVis(i)) Attack(i, s);
        // a defense never stays between 0 and 50; at 0 or less the object falls
        if (ObjDef[i] > 0 && ObjDef[i] < 50) ObjDef[i] = 50;
        if (ObjDef[i] <= 0) {
            ObjDef[i] = 50;
            CnqObj(int16_t(i), s);
        }
    }
}

}  // namespace script
