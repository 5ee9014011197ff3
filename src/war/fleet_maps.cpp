#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "war/fleet_grid.h"
#include "war/fleet_maps.h"

namespace script {

// The maps live on the main screen; without it there is nothing to paint.
void DrwFlt()
{
    if (!platform::Forms::loaded<frmGam>()) return;
    frmGam& g = platform::Forms::get<frmGam>();
    PntFltMap({&g.picFltMen, &g.picFltApr, &g.picFltAld, &g.picFltTvn, &g.picFltAll});
}

}  // namespace script
