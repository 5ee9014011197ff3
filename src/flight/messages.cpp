#include "flight/messages.h"

#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

using platform::Forms;

void PntGamMsg(const QString& text)
{
    if (!Forms::loaded<frmGam>()) return;   // a late message after the screens are gone
    frmGam& gam = Forms::get<frmGam>();
    gam.tmrMsg.setEnabled(false);
    gam.lblMsg.setCaption(txt::Quoted(text));
    gam.lblMsg.setVisible(true);
    gam.tmrMsg.setEnabled(true);
}

void PntGamNws(const QString& text)
{
    if (!Forms::loaded<frmGam>()) return;   // a day of war without the main screen
    PntGamMsg(txt::NewsReceived());
    frmGam& gam = Forms::get<frmGam>();
    gam.lblNwsDat.setCaption(LngDat(GamDat) + QStringLiteral(" "));
    gam.lblNws.setCaption(text);
}

}  // namespace script
