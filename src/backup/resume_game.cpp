#include "backup/resume_game.h"

#include "backup/load_game.h"
#include "backup/restore_game.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "shell/sound.h"
#include "state/number_format.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

using platform::Forms;

bool LodGam()
{
    PlySnd(QStringLiteral("click"));
    // The resumed game starts on a fresh main screen, as a new career does: nothing of the
    // game left for the menu (a fuel or drag warning, a generator block) carries over.
    // Its markers are there to take the visibility the backup restores.
    Forms::unload<frmGam>();
    Forms::get<frmGam>();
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
    g.PlcShp();
    g.ShwStr();
    g.ShwSek();
    g.shpFul.setWidth(Round(double(Ful) * 1000));
    ShwFul();
    g.lblDrg.setCaption(txt::Percent(Fmt1(double(Drg) * 100)));
    g.ShwPow();
    g.ClrCrs();
    g.FilPnl();
    if (WrmGen == True)
        g.ShwWrmNotAvl(WrmSts == True ? txt::NoCourseSet() : txt::AdjustmentNecessary());
    g.Show();
    PlyMus(QStringLiteral("space"));
}

}  // namespace script
