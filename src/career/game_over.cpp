#include "career/game_over.h"

#include "career/frmGamOvr.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "state/display.h"
#include "state/script.h"
#include "station/frmFrdOpt.h"

namespace script {

void EndGam(int16_t code)
{
    if (GamOvrCod != 0) return;
    // a flying ship stops as if the propulsion button were pressed
    if (Flying()) platform::Forms::get<frmGam>().cmdEng_Click();
    platform::Forms::unload<frmFrdOpt>();   // a stay at a station ends with the career
    GamOvrCod = code;
    // the game-over screen takes the code as it loads and closes the career; nobody waits for it
    platform::Forms::get<frmGamOvr>().Show();
}

}  // namespace script
