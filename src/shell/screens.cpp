// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens.h"

#include "career/frmGamOvr.h"
#include "career/frmLog.h"
#include "career/frmWrn.h"
#include "flight/fleet_map_paint.h"
#include "flight/frmGam.h"
#include "flight/messages.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "state/display.h"
#include "state/game_date.h"
#include "state/script.h"
#include "station/frmFrdOpt.h"

namespace script {

using platform::Forms;

// The main screen shows the maps, the date, the drag, the messages and the news while it is
// loaded; the warning and the end of the game come in their own windows, main screen or not.
void ConnectScreens()
{
    Display& d = Dsp();
    d.fleets = PntGamFlt;
    d.date = [] {
        if (Forms::loaded<frmGam>()) Forms::get<frmGam>().lblDat.setCaption(LngDat(GamDat));
    };
    d.drag = PntGamDrg;
    d.warning = [] { Forms::get<frmWrn>().ShowModal(); };
    d.flying = [] { return Forms::loaded<frmGam>() && Forms::get<frmGam>().tmrFly.Enabled(); };
    d.message = PntGamMsg;
    d.alarm = PntGamAlm;
    d.news = PntGamNws;
    d.log = [] {
        if (Forms::loaded<frmLog>()) Forms::get<frmLog>().ShwLog();
    };
    d.leave = [] {
        // a flying ship stops as if the propulsion button were pressed
        if (Flying()) Forms::get<frmGam>().cmdEng_Click();
        Forms::unload<frmFrdOpt>();   // a stay at a station ends with the career
    };
    // the game-over screen takes the code as it loads and closes the career
    d.gameOver = [] { Forms::get<frmGamOvr>().Show(); };
}

}  // namespace script
