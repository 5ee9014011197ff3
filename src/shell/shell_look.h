// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up window, the menu's dialogs and the farewell window share.
#include <QColor>
#include <QString>

#include "platform/Label.h"

namespace platform {
class Form;
class Shape;
}

namespace shell {

// A fixed text: placed, in its font (points, bold and italic unless told), colour and alignment.
struct Txt {
    double left, top, width, height, pt;
    QColor colour;
    platform::Align align = platform::Align::Left;
    bool bold = true, italic = true;
    const char* family = "Arial";
};
void Put(platform::Label& label, const Txt& at, const QString& caption);

// The small top-level window of the start-up and the farewell: 250 × 186 in the desktop's
// dialog colours with a thin frame; "Vandrel’s", "NEBRAX" and "Torvans Zuzuzu!" in Tahoma.
void SmallWindow(platform::Form& window, platform::Label& vandrels, platform::Label& nebrax,
                 platform::Label& torvans);
// A text of such a window: Tahoma in the desktop's colours.
void SmallText(platform::Label& label, const Txt& at, const QString& caption);

// The thin white frame 8 pixels inside the edge of a menu dialog of width × height.
void DlgFrm(platform::Shape& frame, int width, int height);

// Closing a menu dialog: the sound "click", the dialog unloads, the menu panel shows again.
void ClsToMnu(platform::Form& dialog);

// Is a game saved in the backup?
bool BakExists();

// The program ends once the event loop is back (no window is left by then).
void EndPrg();

}  // namespace shell
