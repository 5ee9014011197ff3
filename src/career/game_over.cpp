#include "career/game_over.h"

#include "flight/flying.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "state/script.h"

namespace script {

void EndGam(int16_t code)
{
    if (GamOvrCod != 0) return;
    // a flying ship stops as if the propulsion button were pressed
    if (Flying()) platform::Forms::get<frmGam>().cmdEng_Click();
    GamOvrCod = code;
}

}  // namespace script
