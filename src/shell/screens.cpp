#include "shell/screens.h"

#include "career/frmWrn.h"
#include "flight/fleet_map_paint.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "state/display.h"
#include "state/game_date.h"
#include "state/script.h"

namespace script {

using platform::Forms;

// The main screen shows the maps, the date and the drag while it is loaded; the warning comes
// in its own window, main screen or not.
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
}

}  // namespace script
