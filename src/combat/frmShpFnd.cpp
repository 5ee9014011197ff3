// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/frmShpFnd.h"

#include "combat/encounter_rules.h"
#include "combat/frmBat.h"
#include "combat/screen_parts.h"
#include "combat/ship_state.h"
#include "flight/frmGam.h"
#include "flight/map_selection.h"
#include "flight/propulsion.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;
using namespace script;
using namespace combat;

// The dialog, 357 × 224: the date frame on top, the yellow report frame from y 48 to 153, and the
// answer frame from y 160, whose 57-pixel height ends at 217.
frmShpFnd::frmShpFnd() : Form(357, 224)
{
    PutDat(Shape1, lblDat);
    PutFrm(Shape2, 8, 48, 341, 105, 0xFFFF00);
    PutTxt(Label1, 16, 56, 325, 89, 0xFFFF00);
    PutAnsPair(Shape3, cmdAtt, cmdEsc, 160);
    cmdAtt.setCaption(txt::YesWeAttack());
    cmdEsc.setCaption(txt::NoWeContinue());
    // Moving over the date or the report turns both answers white again; moving over an answer
    // turns only that one yellow.
    HovSet({&cmdAtt, &cmdEsc}, {&lblDat, &Label1});
    cmdAtt.onClick = [this] { cmdAtt_Click(); };
    cmdEsc.onClick = [this] { cmdEsc_Click(); };
    tmrAlt.onTimer = [this] { tmrAlt_Timer(); };
}

void frmShpFnd::Form_Activate()
{
    PlySnd(QStringLiteral("alert"));
    PlyMus(QStringLiteral("space"));
    HidMapSel();
    // Runs on every showing, since the dialog is only hidden: an answer left yellow from the last
    // alert starts white again.
    HovAns(nullptr, {&cmdAtt, &cmdEsc});
    tmrAlt.setEnabled(true);
    lblDat.setCaption(LngDat(GamDat));
    Label1.setCaption(txt::ShipDetected(ShpNam, txt::ShipState(ShpStaBnd())));
}

void frmShpFnd::tmrAlt_Timer()
{
    PlySnd(QStringLiteral("alert"));
}

void frmShpFnd::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // The key is consumed whatever it was; keys other than the five listed do nothing.
    const int k = KeyCode;
    KeyCode = 0;
    if (k == vk::Return || k == vk::Space || k == vk::Y)
        cmdAtt_Click();
    else if (k == vk::Esc || k == vk::N)
        cmdEsc_Click();
}

void frmShpFnd::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
    HovAns(nullptr, {&cmdAtt, &cmdEsc});
}

void frmShpFnd::cmdAtt_Click()
{
    // Stopped before the dialog hides, since a hidden dialog's timer would go on sounding the
    // alert during the battle.
    tmrAlt.setEnabled(false);
    BatTgt = NoObj;
    Hide();
    // the ship stops, ready to fly on to its destination afterwards
    ShwEng();
    frmGam& g = Forms::get<frmGam>();
    g.lblFlyTim.setCaption(txt::CalculationNotPossible());
    g.lblArr.setCaption(QString());
    g.ShwEngRdy();
    ShpAtt = AddSat(ShpAtt, 1);
    AttRep();
    // The enemy starts at full strength: the current and the maximum both come from one VslStr
    // call.
    EnmStr = EnmStrMax = VslStr();
    // Modal: returns when the battle screen closes.
    Forms::get<frmBat>().ShowModal();
}

void frmShpFnd::cmdEsc_Click()
{
    PlySnd(QStringLiteral("click"));
    PlyMus(QStringLiteral("flight"));
    tmrAlt.setEnabled(false);
    Hide();
    DclRep();
}
