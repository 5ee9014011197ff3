// SPDX-License-Identifier: GPL-3.0-or-later
#include "flight/messages.h"

#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

using platform::Forms;

// the line's own colour is yellow
static void ShowLine(const QString& caption, uint32_t colour)
{
    if (!Forms::loaded<frmGam>()) return;   // a late message after the screens are gone
    frmGam& gam = Forms::get<frmGam>();
    gam.tmrMsg.setEnabled(false);
    gam.lblMsg.setCaption(caption);
    gam.lblMsg.setForeColor(platform::rgb(colour));
    gam.lblMsg.setVisible(true);
    gam.tmrMsg.setEnabled(true);
}

void PntGamMsg(const QString& text) { ShowLine(txt::Quoted(text), 0xFFFF00); }

void PntGamAlm(const QString& text) { ShowLine(text, 0xFF0000); }

void PntGamNws(const QString& text)
{
    if (!Forms::loaded<frmGam>()) return;   // a day of war without the main screen
    PntGamMsg(txt::NewsReceived());
    frmGam& gam = Forms::get<frmGam>();
    gam.lblNwsDat.setCaption(LngDat(GamDat) + QStringLiteral(" "));
    gam.lblNws.setCaption(text);
}

}  // namespace script
