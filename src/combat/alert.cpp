#include "combat/alert.h"

namespace script {

// The encounter issue replaces this with: frmShpFnd is loaded and its tmrAlt is enabled.
bool AltSnd()
{
    return false;
}

}  // namespace script
