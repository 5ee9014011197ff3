// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmOut.h"

#include "platform/Fonts.h"
#include "shell/shell_look.h"
#include "text/text.h"

using namespace platform;
using shell::SmallText;

// The three title lines come from SmallWindow. The other three lines are centred on one line each.
frmOut::frmOut() : Form(250, 186, Window::TopLevel)
{
    shell::SmallWindow(*this, Label2, Label3, Label4);
    SmallText(Label1, {8, 16, 240, 17, FontS, {}, Align::Center, false, false}, txt::ThanksForPlaying());
    SmallText(Label5, {8, 136, 240, 17, FontS, {}, Align::Center, false, false}, txt::MoreAt());
    SmallText(Label6, {8, 152, 240, 17, FontS, {}, Align::Center, false, false}, txt::FarewellSmallPrint());
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmOut::Timer1_Timer()
{
    // The window unloads first. Since main turns off quitting on the last window, only EndPrg ends
    // the run.
    Unload();
    shell::EndPrg();   // no window is left
}
