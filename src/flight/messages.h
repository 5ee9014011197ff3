// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main screen's message line and NEWS panel: what ShwMsg and ShwNws show.
#include <QString>

namespace script {

// The text in the typographic quotes of the build on the message line for 5 seconds; a new
// message replaces the one on show and gets its own 5 seconds.
void PntGamMsg(const QString& text);
// A warning in red on the message line, without quotes, for 5 seconds; the next message
// (in the line's own yellow) replaces it.
void PntGamAlm(const QString& text);
// "We have received news." on the message line; the news and its date in the NEWS panel.
void PntGamNws(const QString& text);

}  // namespace script
