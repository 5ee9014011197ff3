// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmMan.h"

#include "career/review_window.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/sound.h"
#include "shell/shell_look.h"
#include "text/text.h"

using namespace platform;
using shell::Put;
using shell::Txt;

frmMan::frmMan() : Form(528, 368)
{
    setPlace(248, 328);
    shell::DlgFrm(Shape1, 528, 368);
    const QColor white = Qt::white, yellow = rgb(0xFFFF00);
    // the M and S lines are dark grey where those keys do nothing
    const QColor keys = sound::Built() ? white : rgb(0x555555);
    const QString dash = QStringLiteral("-");
    // the section captions end at x 80, right-aligned: from x 8 they are wide enough for
    // "Keyboard:" in the face that stands in for Arial
    const struct {
        Txt at;
        QString text;
    } texts[] = {
        {{16, 16, 496, 25, FontL, white, Align::Center}, txt::BriefManual()},
        {{8, 56, 72, 17, FontM, white, Align::Right}, txt::ManualFlight()},
        {{96, 56, 416, 17, FontM, white}, txt::ManualCourse()},
        {{96, 80, 416, 33, FontM, white}, txt::ManualPropulsion()},
        {{96, 120, 416, 33, FontM, white}, txt::ManualSpeed()},
        {{8, 168, 72, 17, FontM, white, Align::Right}, txt::ManualFight()},
        {{96, 168, 416, 17, FontM, white}, txt::ManualApproach()},
        {{96, 192, 416, 17, FontM, white}, txt::ManualWeapon()},
        {{96, 216, 416, 17, FontM, white}, txt::ManualEscape()},
        {{8, 248, 72, 17, FontM, white, Align::Right}, txt::ManualKeyboard()},
        {{96, 248, 56, 17, FontM, keys, Align::Right}, QStringLiteral("M")},
        {{160, 248, 16, 17, FontM, keys}, dash},
        {{176, 248, 336, 17, FontM, keys}, txt::ManualMusic()},
        {{96, 264, 56, 17, FontM, keys, Align::Right}, QStringLiteral("S")},
        {{160, 264, 16, 17, FontM, keys}, dash},
        {{176, 264, 336, 17, FontM, keys}, txt::ManualSound()},
        {{96, 280, 56, 17, FontM, white, Align::Right}, txt::ManualSpeedKeys()},
        {{160, 280, 16, 17, FontM, white}, dash},
        {{176, 280, 336, 17, FontM, white}, txt::ManualGameSpeed()},
        {{16, 312, 496, 17, FontM, white, Align::Center}, txt::ManualDocument()},
        {{16, 336, 496, 17, FontM, yellow, Align::Center}, txt::ManualFile()},
    };
    for (size_t i = 0; i < lblMan.size(); ++i) {
        lblMan[i] = new Label(this);
        Put(*lblMan[i], texts[i].at, texts[i].text);
    }
    // lblKey[0..5] alias entries 10 to 15 (M, -, music, S, -, effects). Reordering the table means
    // changing the 10.
    for (int i = 0; i < 6; ++i) lblKey[i] = lblMan[10 + i];
    script::RvwBtn(cmdOK, 496, 352);
    // The labels were created after cmdOK, so they would stack above it. The last one ends at y
    // 353, over the button at 352.
    cmdOK.raise();
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmMan::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Any key closes the manual.
    KeyCode = 0;
    cmdOK_Click();
}

void frmMan::cmdOK_Click() { shell::ClsToMnu(*this); }
