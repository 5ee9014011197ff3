// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/log.h"

#include "state/display.h"
#include "state/game_date.h"
#include "state/script.h"

namespace script {

void AddLog(const QString& text)
{
    static const QString crlf = QStringLiteral("\r\n");
    // Prepending keeps the newest entry on top, and going through SetLogTxt lets an open log
    // window refresh.
    SetLogTxt(QStringLiteral("     ") + LngDat(GamDat) + crlf + text + crlf + crlf + ShpLog);
}

void ShwMsg(const QString& text)
{
    // Each display hook may be unset; then the call is skipped and the text shows nowhere.
    if (Dsp().message) Dsp().message(text);
}

void ShwAlm(const QString& text)
{
    if (Dsp().alarm) Dsp().alarm(text);
}

void ShwNws(const QString& text)
{
    if (Dsp().news) Dsp().news(text);
}

QString LogTxt()
{
    return ShpLog;
}

void SetLogTxt(const QString& text)
{
    ShpLog = text;
    if (Dsp().log) Dsp().log();   // an open log window shows it
}

}  // namespace script
