// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/new_career.h"

#include "backup/save_game.h"
#include "career/frmLog.h"
#include "career/frmSts.h"
#include "career/log.h"
#include "combat/frmBat.h"
#include "combat/frmEnmOpt.h"
#include "combat/frmEnt.h"
#include "combat/frmShpFnd.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "shell/frmMnu.h"
#include "state/script.h"
#include "station/frmFrdOpt.h"
#include "text/text.h"

namespace script {

using platform::Forms;

void NewCar()
{
    // every game screen starts from its design state: the markers in their first colours,
    // an empty log
    Forms::unload<frmGam>();
    Forms::unload<frmFrdOpt>();
    Forms::unload<frmEnmOpt>();
    Forms::unload<frmShpFnd>();
    Forms::unload<frmBat>();
    Forms::unload<frmSts>();
    Forms::unload<frmLog>();
    Forms::unload<frmEnt>();
    // the main screen is there before the world is made, so its fleet maps are painted at once
    frmGam& g = Forms::get<frmGam>();
    g.tmrTim_Timer();
    IniWld();
    CalDrg();
    g.FilPnl();
    AddLog(txt::TakesCommandLog(RnkNam[Rnk], PlyFstNam, PlyFamNam, ShpNam));
    AddLog(txt::LeftObject(ObjKnd[ObjCur], ObjNam[ObjCur]));
    ShwMsg(txt::ShipReleased());
    g.Show();
    if (Forms::loaded<frmMnu>()) {
        frmMnu& m = Forms::get<frmMnu>();
        m.Hide();
        m.cmdCntGam.setVisible(true);
        m.lblF1.setVisible(true);
        m.tmrSndChk.setEnabled(false);
    }
    PlyMus(QStringLiteral("space"));
    SavErrTold = false;
    if (GamOvrCod == 0) SavGam();
}

}  // namespace script
