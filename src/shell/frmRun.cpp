// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmRun.h"

#include "platform/Fonts.h"
#include "shell/shell_look.h"
#include "text/text.h"

using namespace platform;
using shell::SmallText;

frmRun::frmRun() : Form(250, 186, Window::TopLevel)
{
    shell::SmallWindow(*this, Label2, Label3, Label4);
    // The bold argument is set, so this message stands out from the other small lines.
    SmallText(lblRun, {8, 136, 240, 17, FontS, {}, Align::Center, true, false}, txt::AlreadyRunning());
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmRun::Timer1_Timer()
{
    Unload();
    shell::EndPrg();   // no window is left
}

void frmRun::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Clearing KeyCode stops the key from going any further. Any key then ends the copy at once,
    // just as the timer would.
    KeyCode = 0;
    Timer1_Timer();
}
