/*
 * Asks whether the main screen is loaded before reading its flight timer.
 */
#include "flight/flying.h"

#include "flight/frmGam.h"
#include "platform/Forms.h"

namespace script {

bool Flying()
{
    return platform::Forms::loaded<frmGam>() && platform::Forms::get<frmGam>().tmrFly.Enabled();
}

}  // namespace script
