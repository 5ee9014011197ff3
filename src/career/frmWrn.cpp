// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmWrn.h"

#include "career/review_window.h"
#include "flight/map_selection.h"
#include "platform/Colors.h"
#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

using platform::Align;
using platform::rgb;

// The window is 357 by 224 pixels, and every text sits 8 pixels in from the left, right and top of
// its frame; for example, the date label is at (16, 16) with width 325 inside the frame at (8, 8)
// with width 341.
frmWrn::frmWrn() : Form(357, 224)
{
    script::RvwTxt(lblDat, shpDat, {16, 16, 325, 25}, {8, 8, 341, 33}, rgb(0xFFFFFF), Align::Center);
    script::RvwTxt(lblTlk, shpTlk, {16, 56, 325, 41}, {8, 48, 341, 57}, rgb(0xFFFFFF), Align::Left);
    // The warning is the one text in yellow; the date and the talk are white, and the talk's
    // caption is fixed once here.
    script::RvwTxt(lblWrn, shpWrn, {16, 120, 325, 97}, {8, 112, 341, 105}, rgb(0xFFFF00), Align::Left);
    lblTlk.setCaption(txt::WarningTalk());
    script::RvwBtn(cmdOK, 325, 208);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmWrn::Form_Load()
{
    script::HidMapSel();
    lblDat.setCaption(script::LngDat(script::GamDat));
    // A DayNoFgt of exactly 365 picks the year's warning, and any other count the half-year's;
    // both are read on each load.
    lblWrn.setCaption(script::DayNoFgt == 365 ? txt::WarningYear() : txt::WarningHalfYear());
}

void frmWrn::Form_KeyDown(int& KeyCode, int)
{
    // Any key closes the window just as the button does, and the code passed back is set to 0.
    KeyCode = 0;
    cmdOK_Click();
}

void frmWrn::cmdOK_Click() { script::RvwCls(*this); }
