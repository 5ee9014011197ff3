#include "backup/resume_game.h"

#include "backup/load_game.h"
#include "backup/restore_game.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "shell/frmMnu.h"
#include "shell/sound.h"
#include "state/number_format.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"
#include "war/fleet_grid.h"

namespace script {

using platform::Forms;
using platform::rgb;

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
    RstGam();
    return true;
}

void RstGam()
{
    frmGam& g = Forms::get<frmGam>();
    RstStt();
    DrwFlt();
    g.PlcShp();
    g.ShwStr();
    g.ShwSek();
    g.shpFul.setWidth(Round(double(Ful) * 1000));
    ShwFul();
    g.lblDrg.setCaption(txt::Percent(Fmt1(double(Drg) * 100)));
    g.ShwPow();
    g.ClrCrs();
    g.FilPnl();
    if (WrmGen == True) {
        g.ShwWrmPnl();
        g.cmdWrm.setEnabled(false);
        g.cmdWrm.setBackColor(rgb(0x800000));
        const QString first = WrmSts == True ? txt::NoCourseSet() : txt::AdjustmentNecessary();
        g.lblWrmSts.setCaption(first + QStringLiteral("\r\n") + txt::GeneratorNotAvailable());
        g.lblWrmSts.setForeColor(rgb(0xFF0000));
    }
    g.Show();
    if (Forms::loaded<frmMnu>()) {
        frmMnu& m = Forms::get<frmMnu>();
        m.Hide();
        m.tmrSndChk.setEnabled(false);
    }
    PlyMus(QStringLiteral("space"));
}

}  // namespace script
