// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/frmEnt.h"

#include "backup/save_game.h"
#include "career/log.h"
#include "combat/capture_rules.h"
#include "combat/screen_parts.h"
#include "flight/arrival.h"
#include "platform/Fonts.h"
#include "platform/sound.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/script.h"
#include "war/conquest.h"
#include "text/text.h"

using namespace platform;
using namespace script;

frmEnt::frmEnt() : Form(357, 104)
{
    combat::PutFrm(Shape1, 8, 8, 341, 89, 0xFFFFFF);
    combat::PutLbl(Label1, 16, 16, 325, 73, FontL, 0xFFFFFF, Align::Left);
    Label1.setBackStyleTransparent(true);
    // The texts are set in lines that just fill the label (hence their doubled spaces); a
    // hair narrower, they keep those lines and room for the dots of the wait.
    QFont narrow = Label1.font();
    narrow.setStretch(97);
    Label1.setFont(narrow);
    Label1.setCaption(txt::BoardingWait());
    cmdOK.setStretch(true);
    cmdOK.setBounds(325, 88, 32, 16);
    cmdOK.setPicture(QStringLiteral(":/ok.png"));
    cmdOK.setHand(true);
    cmdOK.setVisible(false);
    cmdOK.onClick = [this] { cmdOK_Click(); };
    tmrTim.onTimer = [this] { tmrTim_Timer(); };
    tmrEnt.onTimer = [this] { tmrEnt_Timer(); };
}

// The dialog is loaded afresh for every capture and opens once.
void frmEnt::Form_Load()
{
    cmdOK.setVisible(false);
    tmrEnt.setInterval(CLng(8000 + Rnd() * 8000));
    tmrEnt.setEnabled(true);
    tmrTim.setEnabled(true);
    PlyMus(QString());
}

void frmEnt::tmrTim_Timer()
{
    PlySnd(QStringLiteral("click"));
    Label1.setCaption(Label1.Caption() + QStringLiteral("."));
}

void frmEnt::tmrEnt_Timer()
{
    const int i = BatTgt;
    const QString kind = ObjKnd[i], name = ObjNam[i];
    // success with the chance p exactly: a first attempt (p = 0) never succeeds
    if (!(Rnd() < CapChn(i))) {
        PlyMus(QStringLiteral("intro"));
        Label1.setCaption(txt::CaptureFailed());
        AddLog(txt::CaptureFailedLog(kind, name));
        CapRwd(i, false);
    } else {
        PlyMus(QStringLiteral("victory"));
        AddLog(txt::CapturedLog(kind, name));
        CapRwd(i, true);
        CapCnt = AddSat(CapCnt, 1);
        bool again = false;
        const QString side = CapSid(i, again);
        CapObj(i, side);
        Label1.setCaption(txt::CaptureSuccess(kind, name, side, again));
        // the ship is at the object, so its sector is the object's
        RclBal(kind, Sek{.row = SekX, .col = SekY}, side, txt::Torvans());
    }
    cmdOK.setVisible(true);
    tmrTim.setEnabled(false);
    tmrEnt.setEnabled(false);
    CapCnt = AddSat(CapCnt, 1);
    // saved after every attempt, once the experience has been counted
    if (GamOvrCod == 0) SavGam();
}

void frmEnt::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    KeyCode = 0;
    if (cmdOK.Visible()) cmdOK_Click();
}

void frmEnt::cmdOK_Click()
{
    PlySnd(QStringLiteral("click"));
    Unload();
    // a captured object is a friendly one now: the ship arrives there again
    if (ObjCtl[BatTgt] != txt::Torvans()) ArrObj();
}
