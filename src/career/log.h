// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ship's log, the message line and the news.
#include <QString>

namespace script {

// Puts a dated entry in front of the log: five spaces, the long date of GamDat, CR LF,
// the text, CR LF, CR LF. Opens no window.
void AddLog(const QString& text);

// Shows the text in the typographic quotes of the build on the main screen's message line
// for 5 seconds; a new message replaces the one on show and gets its own 5 seconds.
void ShwMsg(const QString& text);

// A warning the player must not miss (a failed autosave): in red on the message line, without
// quotes, for 5 seconds; the next message replaces it.
void ShwAlm(const QString& text);

// "We have received news." on the message line; the news and its date in the NEWS panel.
void ShwNws(const QString& text);

// The whole log text (ShpLog), and replacing it (the backup and the end-of-game archive).
// None of these procedures loads a screen. The new world (IniWld) empties the log.
QString LogTxt();
void SetLogTxt(const QString& text);

}  // namespace script
