#include "career/frmLog.h"

#include "flight/map_selection.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "shell/sound.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;

frmLog::frmLog() : Form(528, 528)
{
    shpStp.setBounds(8, 24, 9, 489);
    shpStp.setFillColor(rgb(0xFFFFFF));
    shpStp.setBorderWidth(0);
    imgBarLft.setStretch(true);
    imgBarLft.setBounds(8, 8, 17, 17);
    imgBarLft.setPicture(QStringLiteral(":/frmLog_barLeft.png"));
    imgBarRgt.setStretch(true);
    imgBarRgt.setBounds(504, 8, 17, 17);
    imgBarRgt.setPicture(QStringLiteral(":/frmLog_barRight.png"));
    imgStpEnd.setStretch(true);
    imgStpEnd.setBounds(8, 512, 8, 8);
    imgStpEnd.setPicture(QStringLiteral(":/frmLog_stripeEnd.png"));

    lblTtl.setBounds(24, 8, 481, 18);
    lblTtl.setFont(gameFont(FontL));
    lblTtl.setForeColor(rgb(0x000000));
    lblTtl.setBackColor(rgb(0xFFFFFF));
    lblTtl.setAlignment(Align::Center);
    lblTtl.setCaption(txt::ShipsLog());

    lblShpNam.setBounds(24, 32, 481, 24);
    lblShpNam.setFont(gameFont(FontL));
    lblShpNam.setAlignment(Align::Center);

    txtLog.setBounds(24, 64, 489, 449);
    txtLog.setFont(gameFont(FontM));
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
    script::HidMapSel();
    lblShpNam.setCaption(txt::ShipCaption(script::ShpNam));
    if (txtLog.Text() != script::ShpLog) txtLog.setText(script::ShpLog);
}

void frmLog::ShwLog()
{
    if (Visible() && txtLog.Text() != script::ShpLog) txtLog.setText(script::ShpLog);
}

void frmLog::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    KeyCode = 0;
    cmdOK_Click();
}

void frmLog::cmdOK_Click()
{
    script::PlySnd(QStringLiteral("close"));
    Hide();
}
