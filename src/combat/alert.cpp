#include "combat/alert.h"

namespace script {

// No enemy-ship dialog exists in the game yet, so its alert never sounds.
bool AltSnd()
{
    return false;
}

}  // namespace script
