// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/game_over.h"

#include "state/display.h"
#include "state/script.h"

namespace script {

void EndGam(int16_t code)
{
    // Once a reason code is set, later calls return here, so the first reason stands.
    if (GamOvrCod != 0) return;
    LveGam();
    GamOvrCod = code;
    ShwGamOvr();
}

}  // namespace script
