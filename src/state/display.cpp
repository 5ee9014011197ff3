// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/display.h"

namespace script {

Display& Dsp()
{
    // There is one Display for the run, created on the first call.
    static Display display;
    return display;
}

void DrwFlt()
{
    // Every wrapper checks its hook first, so a hook left empty does nothing.
    if (Dsp().fleets) Dsp().fleets();
}

void ShwDat()
{
    if (Dsp().date) Dsp().date();
}

void ShwDrg()
{
    if (Dsp().drag) Dsp().drag();
}

void ShwWrn()
{
    if (Dsp().warning) Dsp().warning();
}

bool Flying()
{
    // Flying is false when no flying hook is set.
    return Dsp().flying && Dsp().flying();
}

void LveGam()
{
    if (Dsp().leave) Dsp().leave();
}

void ShwGamOvr()
{
    if (Dsp().gameOver) Dsp().gameOver();
}

}  // namespace script
