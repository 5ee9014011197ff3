// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common look of Fleet Command's small message windows: texts in Arial 12 pt bold italic,
// each in a 1-pixel frame, and the yellow button picture in the bottom right corner.
#include <QColor>
#include <QRect>

#include "platform/Label.h"

namespace platform {
class Form;
class Image;
class Shape;
}

namespace script {

// Places `label` at `at` in `colour` and its frame `frame` at `around` in the same colour.
void RvwTxt(platform::Label& label, platform::Shape& frame, QRect at, QRect around, QColor colour,
            platform::Align align);

// The top of the promotion and the reprimand: the date, and the order to Fleet Command.
void RvwOrd(platform::Label& lblDat, platform::Shape& shpDat, platform::Label& lblTlk, platform::Shape& shpTlk);

// The button picture at (left, top), 32 x 16, with the hand pointer.
void RvwBtn(platform::Image& button, int left, int top);

// Closing such a window (its button or any key): the sound "click", then the window unloads.
void RvwCls(platform::Form& window);

}  // namespace script
