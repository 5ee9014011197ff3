// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmPrm.h"

#include "career/frmRep.h"
#include "career/log.h"
#include "career/new_ship.h"
#include "career/promotion.h"
#include "career/review_window.h"
#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

using platform::Align;
using platform::rgb;
using namespace script;

frmPrm::frmPrm() : Form(357, 224)
{
    RvwOrd(lblDat, shpDat, lblTlk, shpTlk);
    RvwTxt(lblPrm, shpPrm, {16, 136, 325, 73}, {8, 128, 341, 89}, rgb(0xFFFF00), Align::Center);
    RvwBtn(cmdOK, 325, 208);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmPrm::Form_Load()
{
    PlyMus(QStringLiteral("victory"));   // plays on for the rest of the stay
    Rnk = int16_t(Rnk + 1);
    DayNoPrm = 0;
    lblDat.setCaption(LngDat(GamDat));
    lblPrm.setCaption(txt::PromotionSpeech(RnkNam[Rnk]));
    AddLog(txt::LogPromoted(PlyFstNam, PlyFamNam, RnkNam[Rnk]));
    platform::Forms::get<frmGam>().lblPly.setCaption(txt::Commander(RnkNam[Rnk], PlyFstNam, PlyFamNam));
}

void frmPrm::Form_KeyDown(int& KeyCode, int)
{
    KeyCode = 0;
    cmdOK_Click();
}

void frmPrm::cmdOK_Click()
{
    RvwCls(*this);
    if (Rnk == 3) ShwNewShp1();        // a Captain gets a new ship
    else if (Rnk == 6) ShwNewShp2();   // a Colonel one with a wormhole generator
}

void script::RvwChk()
{
    if (PrmDue()) platform::Forms::get<frmPrm>().ShowModal();
    if (GamOvrCod != 0) return;   // a day of the new ship's voyage ended the career
    if (RepDue() != 0) platform::Forms::get<frmRep>().ShowModal();
}
