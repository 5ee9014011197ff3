// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/frmEnmOpt.h"

#include "career/log.h"
#include "combat/encounter_rules.h"
#include "combat/frmBat.h"
#include "combat/screen_parts.h"
#include "flight/map_selection.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;
using namespace script;
using namespace combat;

frmEnmOpt::frmEnmOpt() : Form(357, 288)
{
    // The date frame and label sit at the top, then the place and question frames, then the two
    // answers from y 224.
    PutDat(Shape1, lblDat);
    PutFrm(Shape2, 8, 48, 341, 57, 0xFFFFFF);
    PutTxt(lblObj, 16, 56, 325, 41, 0xFFFFFF);
    PutFrm(Shape3, 8, 112, 341, 105, 0xFFFF00);
    PutTxt(Label1, 16, 120, 325, 97, 0xFFFF00);
    PutAnsPair(Shape4, cmdAtt, cmdLve, 224);
    cmdAtt.setCaption(txt::WeAttack());
    cmdLve.setCaption(txt::WeLeave());
    HovSet({&cmdAtt, &cmdLve}, {&lblDat, &lblObj, &Label1});
    cmdAtt.onClick = [this] { cmdAtt_Click(); };
    cmdLve.onClick = [this] { cmdLve_Click(); };
}

void frmEnmOpt::Form_Activate()
{
    PlyMus(QStringLiteral("space"));
    // The map selection is hidden while the dialog asks.
    HidMapSel();
    // The hover state of the two answers is refreshed whenever the dialog activates or the mouse
    // moves.
    HovAns(nullptr, {&cmdAtt, &cmdLve});
}

void frmEnmOpt::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    const int k = KeyCode;
    // KeyCode is cleared so the key goes no further.
    KeyCode = 0;
    if (k == vk::Return || k == vk::Space)
        cmdAtt_Click();
    else if (k == vk::Esc)
        cmdLve_Click();
}

void frmEnmOpt::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
    HovAns(nullptr, {&cmdAtt, &cmdLve});
}

void frmEnmOpt::cmdAtt_Click()
{
    // Courage is counted with the hull and ammunition as they are before the fight.
    AttRep();
    // BatTgt names the object for frmBat, so its outcome applies to this object and not to a
    // vessel.
    BatTgt = ObjCur;
    // The dialog hides before the modal battle opens, and stays loaded for the next arrival.
    Hide();
    Forms::get<frmBat>().ShowModal();
}

void frmEnmOpt::cmdLve_Click()
{
    PlySnd(QStringLiteral("click"));
    Hide();
    // Leaving is logged as a plain arrival, and the courage rating falls as for any declined
    // fight.
    AddLog(txt::ArrivedAtLog(ObjKnd[ObjCur], ObjNam[ObjCur]));
    DclRep();
}
