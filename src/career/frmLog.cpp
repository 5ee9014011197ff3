// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmLog.h"

#include "career/report_frame.h"
#include "flight/map_selection.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/sound.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;

frmLog::frmLog() : Form(528, 528)
{
    // The same report frame is built for frmSts, with its own height and title.
    script::RptFrm(shpStp, imgBarLft, imgBarRgt, imgStpEnd, lblTtl, QStringLiteral("frmLog"), 528, 18,
                   txt::ShipsLog());

    lblShpNam.setBounds(24, 32, 481, 24);
    lblShpNam.setFont(gameFont(FontL));
    lblShpNam.setAlignment(Align::Center);

    txtLog.setBounds(24, 64, 489, 449);
    txtLog.setFont(gameFont(FontM));
    // The text box is locked, so the log can only be read; its text comes solely from ShpLog.
    txtLog.setLocked(true);

    cmdOK.setBounds(488, 8, 17, 17);
    cmdOK.setFont(gameFont(FontL));
    cmdOK.setForeColor(rgb(0x000000));
    cmdOK.setBackStyleTransparent(true);
    cmdOK.setAlignment(Align::Center);
    cmdOK.setCaption(txt::CloseMark());
    cmdOK.setHand(true);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void frmLog::Form_Activate()
{
    // Any map selection is hidden whenever the window comes up.
    script::HidMapSel();
    lblShpNam.setCaption(txt::ShipCaption(script::ShpNam));
    // The text is replaced only when it differs from ShpLog, so an unchanged log is left as it is.
    if (txtLog.Text() != script::ShpLog) txtLog.setText(script::ShpLog);
}

void frmLog::ShwLog()
{
    // While the window is hidden nothing is done; Form_Activate catches up on the next showing.
    if (Visible() && txtLog.Text() != script::ShpLog) txtLog.setText(script::ShpLog);
}

void frmLog::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    // Every key is swallowed and closes the window.
    KeyCode = 0;
    cmdOK_Click();
}

void frmLog::cmdOK_Click()
{
    script::PlySnd(QStringLiteral("close"));
    Hide();
}
