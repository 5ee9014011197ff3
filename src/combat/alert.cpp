// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/alert.h"

#include "combat/frmShpFnd.h"
#include "platform/Forms.h"

namespace script {

// Asks loaded first, so get is reached only for a form that already exists.
bool AltSnd()
{
    return platform::Forms::loaded<frmShpFnd>() && platform::Forms::get<frmShpFnd>().tmrAlt.Enabled();
}

}  // namespace script
