// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmRep.h"

#include <algorithm>

#include "career/promotion.h"
#include "career/review_window.h"
#include "platform/Colors.h"
#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

using platform::Align;
using platform::rgb;
using namespace script;

frmRep::frmRep() : Form(357, 280)
{
    // The date and speech parts are laid out the same way as in frmPrm.
    RvwOrd(lblDat, shpDat, lblTlk, shpTlk);
    RvwTxt(lblRep, shpRep, {16, 136, 325, 129}, {8, 128, 341, 145}, rgb(0xFFFF00), Align::Center);
    RvwBtn(cmdOK, 325, 264);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmRep::Form_Load()
{
    lblDat.setCaption(LngDat(GamDat));
    // The rank is clamped to 0..8, so an out-of-range rank reads a valid name; Rnk 9 reads
    // RnkNam[8].
    const QString& rank = RnkNam[std::clamp<int>(Rnk, 0, 8)];
    // A RepDue of 1 gives the mild text and any other value the harsh one; RvwChk opens this
    // window only when RepDue is nonzero.
    lblRep.setCaption(RepDue() == 1 ? txt::ReprimandMild(rank) : txt::ReprimandHarsh(rank));
}

void frmRep::Form_KeyDown(int& KeyCode, int)
{
    KeyCode = 0;
    cmdOK_Click();
}

// RvwCls closes the window as frmPrm does.
void frmRep::cmdOK_Click() { RvwCls(*this); }
