// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmInf.h"

#include "career/review_window.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "shell/shell_look.h"
#include "text/text.h"

using namespace platform;
using shell::Put;

namespace {
const QColor Grey = rgb(0xC0C0C0), Yellow = rgb(0xFFFF00);
}

frmInf::frmInf() : Form(528, 456)
{
    // Same size and place as the hall of fame.
    setPlace(248, 284);
    shell::DlgFrm(Shape1, 528, 456);
    Put(Label1, {16, 16, 496, 25, FontL, Qt::white, Align::Center}, txt::InfoCredits());
    Put(Label2, {16, 40, 496, 25, FontL, Yellow, Align::Center}, txt::InfoTitleLine());
    // Left column: grey small captions with white medium values 16 px below them.
    Put(Label3, {16, 80, 240, 17, FontS, Grey}, txt::ProgramVersion());
    Put(lblVrs, {16, 96, 240, 17, FontM, Qt::white}, QString());
    Put(Label4, {16, 128, 240, 17, FontS, Grey}, txt::ReleaseDateCaption());
    Put(lblRelDat, {16, 144, 240, 17, FontM, Qt::white}, txt::ReleaseDate());
    Put(lblLgl, {16, 184, 240, 49, FontS, Grey}, QString());
    // The right column starts at x 272, clear of the 240-wide left column.
    Put(Label5, {272, 152, 240, 17, FontM, Yellow}, txt::ManyThanksTo());
    Put(lblCrd, {272, 176, 240, 65, FontS, Qt::white}, txt::Credits());
    Put(lblDst, {16, 360, 496, 49, FontS, Grey, Align::Center}, txt::DistributionNotice());
    script::RvwBtn(cmdOK, 496, 440);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmInf::Form_Load()
{
    // "MAJOR.MINOR" from the build macros, e.g. 1 and 4 give "1.4".
    lblVrs.setCaption(QStringLiteral("%1.%2").arg(NEBRAX_VERSION_MAJOR).arg(NEBRAX_VERSION_MINOR));
    lblLgl.setCaption(txt::InfoLegalLine());
}

void frmInf::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Any key closes the screen, like the button.
    KeyCode = 0;
    cmdOK_Click();
}

void frmInf::cmdOK_Click() { shell::ClsToMnu(*this); }
