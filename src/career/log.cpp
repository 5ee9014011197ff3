#include "career/log.h"

#include "career/frmLog.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "state/game_date.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

using platform::Forms;

void AddLog(const QString& text)
{
    static const QString crlf = QStringLiteral("\r\n");
    SetLogTxt(QStringLiteral("     ") + LngDat(GamDat) + crlf + text + crlf + crlf + ShpLog);
}

void ShwMsg(const QString& text)
{
    if (!Forms::loaded<frmGam>()) return;   // a late message after the screens are gone
    frmGam& gam = Forms::get<frmGam>();
    gam.tmrMsg.setEnabled(false);
    gam.lblMsg.setCaption(txt::Quoted(text));
    gam.lblMsg.setVisible(true);
    gam.tmrMsg.setEnabled(true);
}

void ShwNws(const QString& text)
{
    if (!Forms::loaded<frmGam>()) return;   // a day of war without the main screen
    ShwMsg(txt::NewsReceived());
    frmGam& gam = Forms::get<frmGam>();
    gam.lblNwsDat.setCaption(LngDat(GamDat) + QStringLiteral(" "));
    gam.lblNws.setCaption(text);
}

QString LogTxt()
{
    return ShpLog;
}

void SetLogTxt(const QString& text)
{
    ShpLog = text;
    if (Forms::loaded<frmLog>()) Forms::get<frmLog>().ShwLog();
}

}  // namespace script
