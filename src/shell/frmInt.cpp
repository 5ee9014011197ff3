// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmInt.h"

#include "platform/Fonts.h"
#include "platform/Backdrop.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "shell/frmInf.h"
#include "shell/frmMnu.h"
#include "shell/shell_look.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;
using shell::SmallText;

// A top-level window, unlike the other screens here.
frmInt::frmInt() : Form(250, 186, Window::TopLevel)
{
    shell::SmallWindow(*this, Label2, Label3, Label4);
    SmallText(Label1, {8, 16, 240, 17, FontS, {}, Align::Center, false, false}, txt::Enjoy());

    SmallText(Label5, {8, 168, 232, 17, 6, {}, Align::Right, false, false}, txt::EscToCancel());
    // Timer1 is built enabled with 3000 ms, so its count starts when the form is constructed.
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmInt::Form_Load()
{
    // the release date is the info screen's, which stays loaded, unseen, for it
    const QString date = Forms::get<frmInf>().lblRelDat.Caption();
    SmallText(lblVrs, {8, 128, 240, 17, FontS, {}, Align::Center, false, false},
              txt::VersionLine(NEBRAX_VERSION_MAJOR, NEBRAX_VERSION_MINOR, date));
    SmallText(lblLgl, {8, 144, 240, 17, FontS, {}, Align::Center, false, false}, txt::LegalNotice());
    // Music and effects start on only in builds with sound. Without sound both stay off.
    const int16_t on = sound::Built() ? script::True : script::False;
    script::MusOn = on;
    script::SndOn = on;
}

void frmInt::Timer1_Timer()
{
    // The start-up window leaves before the backdrop and menu show.
    Unload();
    backdrop().Show();
    Forms::get<frmMnu>().Show();
}

void frmInt::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Other keys are ignored and passed back unchanged.
    if (KeyCode != vk::Esc) return;
    KeyCode = 0;
    Unload();
    // frmInf was loaded here only for its date, so it goes too before the program ends.
    Forms::unload<frmInf>();
    shell::EndPrg();
}
