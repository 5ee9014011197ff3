// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/game_over.h"
#include "career/log.h"
#include "state/display.h"
#include "state/markers.h"
#include "state/random.h"
#include "state/script.h"
#include "state/supply.h"
#include "text/text.h"
#include "war/conquest.h"
#include "war/sector_strength.h"

namespace script {

static int16_t& ResOf(const QString& side)
{
    return side == txt::Humans() ? ObjMen : ObjApr;
}

// The allies take a Torvan-held object: it goes to its own people, and an object of the
// Torvans or the Xroaks to the humans or the Apa'ars in proportion to their ships there.
static QString AllyTakes(int i, Sek s)
{
    if (ObjOwn[i] == txt::Humans() || ObjOwn[i] == txt::Apaars()) return ObjOwn[i];
    const double men = MenStr(s), ald = AldStr(s);
    const double share = ald > 0 ? men / ald : 0.0;
    return Rnd() < share ? txt::Humans() : txt::Apaars();
}

void CnqObj(int16_t i, Sek s)
{
    const QString old = ObjCtl[i];
    QString side;
    if (!IsAld(old)) {
        side = AllyTakes(i, s);
        ObjTvn = int16_t(ObjTvn - ObjRes[i]);
        ResOf(side) = int16_t(ResOf(side) + ObjRes[i]);
        ObjCtl[i] = side;
        const double ald = double(ObjMen) + ObjApr;
        ObjDef[i] = float(double(ObjDef[i]) + ald * ald / 10);
    } else {
        side = txt::Torvans();
        ResOf(old) = int16_t(ResOf(old) - ObjRes[i]);
        ObjTvn = int16_t(ObjTvn + ObjRes[i]);
        ObjCtl[i] = side;
        ObjDef[i] = float(double(ObjDef[i]) + ObjTvn);
    }
    ClrMrk(i);
    RclBal(ObjKnd[i], s, side, old);
    ShwNws(txt::ConquestNews(side, ObjKnd[i], ObjNam[i]));
    // The Torvans take the object where the ship lies docked: its crew are their prisoners.
    // (The allies retaking an enemy object beside which the ship waits frees nobody's ship.)
    if (side == txt::Torvans() && CrdPosX == ObjX[i] && CrdPosY == ObjY[i] && !Flying()) EndGam(16);
}

}  // namespace script
