// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/resume_game.h"

#include "backup/load_game.h"
#include "backup/restore_game.h"
#include "backup/save_game.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "shell/frmMnu.h"
#include "state/display.h"
#include "state/script.h"

namespace script {

using platform::Forms;

bool LodGam()
{
    PlySnd(QStringLiteral("click"));
    // The main screen keeps its own settings (day length, APA, the info toggles, the news);
    // only what belongs to the game left for the menu goes. Its markers are there to take
    // the visibility the backup restores.
    Forms::get<frmGam>().ClrStl();
    QString log;
    if (!LodBak(log)) {
        PlySnd(QStringLiteral("alert"));
        return false;
    }
    SetLogTxt(log);
    SavErrTold = false;
    RstGam();
    return true;
}

void RstGam()
{
    frmGam& g = Forms::get<frmGam>();
    RstStt();
    DrwFlt();
    g.RstScr();
    g.Show();
    if (Forms::loaded<frmMnu>()) {
        frmMnu& m = Forms::get<frmMnu>();
        m.Hide();
        m.tmrSndChk.setEnabled(false);
    }
    PlyMus(QStringLiteral("space"));
}

}  // namespace script
