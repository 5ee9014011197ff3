// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/encounters.h"

#include "combat/frmEnmOpt.h"
#include "combat/frmShpFnd.h"
#include "combat/ship_state.h"
#include "platform/Forms.h"
#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

using platform::Forms;

void ShwShpFnd()
{
    Forms::get<frmShpFnd>().ShowModal();
}

void ShwEnmOpt()
{
    frmEnmOpt& d = Forms::get<frmEnmOpt>();
    // Kind and name are read once and used for the caption and the question.
    const QString kind = ObjKnd[ObjCur], name = ObjNam[ObjCur];
    d.lblDat.setCaption(LngDat(GamDat));
    d.lblObj.setCaption(txt::ArrivedAt(kind, name));
    d.Label1.setCaption(txt::AttackOrLeave(ShpNam, txt::ShipState(ShpStaBnd()), kind, name));
    // Both are set from the object's defense, so the opponent's bar in frmBat, EnmStr / EnmStrMax,
    // starts full.
    EnmStrMax = EnmStr = ObjDef[ObjCur];
    d.ShowModal();
}

}  // namespace script
