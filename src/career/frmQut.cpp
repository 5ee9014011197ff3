// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmQut.h"

#include "career/game_over.h"
#include "combat/screen_parts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/script.h"
#include "station/frmFrdOpt.h"
#include "text/text.h"

using namespace platform;
using namespace combat;

frmQut::frmQut() : Form(272, 136)
{
    PutFrm(shpQst, 8, 8, 256, 56, 0xFFFF00);
    PutTxt(lblQst, 16, 16, 240, 41, 0xFFFF00);
    lblQst.setCaption(txt::ServiceQuitQuestion());
    PutFrm(shpAns, 8, 72, 256, 56, 0xFFFF00);
    PutAns(cmdYes, 16, 80, 240, 18);
    PutAns(cmdNo, 16, 104, 240, 18);
    cmdYes.setCaption(txt::ServiceQuitYes());
    cmdNo.setCaption(txt::ServiceQuitNo());
    HovSet({&cmdYes, &cmdNo}, {&lblQst});
    cmdYes.onClick = [this] { cmdYes_Click(); };
    cmdNo.onClick = [this] { cmdNo_Click(); };
}

void frmQut::Form_KeyDown(int& KeyCode, int)
{
    // AnsYesNo turns the key into one of the two answers.
    AnsYesNo(KeyCode, [this] { cmdYes_Click(); }, [this] { cmdNo_Click(); });
}

// Passing nullptr tells HovAns that neither answer is under the pointer.
void frmQut::Form_MouseMove(int, int, double, double) { HovAns(nullptr, {&cmdYes, &cmdNo}); }

void frmQut::cmdYes_Click()
{
    script::PlySnd(QStringLiteral("click"));
    // The music stops before the career ends.
    script::PlyMus(QString());
    // Both this question and frmFrdOpt are gone before EndGam(1) starts the end of the game.
    Unload();
    Forms::unload<frmFrdOpt>();
    script::EndGam(1);
}

void frmQut::cmdNo_Click()
{
    script::PlySnd(QStringLiteral("click"));
    // "No" only closes the question; nothing else changes.
    Unload();
}
