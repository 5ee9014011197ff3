// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/review_window.h"

#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Shape.h"
#include "platform/sound.h"
#include "text/text.h"

namespace script {

void RvwTxt(platform::Label& label, platform::Shape& frame, QRect at, QRect around, QColor colour,
            platform::Align align)
{
    // Label and frame take separate rectangles; the callers here put the frame 8 pixels outside
    // the label on the left, right and top.
    label.setBounds(at.x(), at.y(), at.width(), at.height());
    label.setFont(platform::gameFont(platform::FontL));
    label.setForeColor(colour);
    label.setAlignment(align);
    // Word wrap lets a long text run onto further lines within the label's height.
    label.setWordWrap(true);
    frame.setBounds(around.x(), around.y(), around.width(), around.height());
    // The frame takes the text's colour, so the yellow warning gets a yellow frame.
    frame.setBorderColor(colour);
}

void RvwOrd(platform::Label& lblDat, platform::Shape& shpDat, platform::Label& lblTlk, platform::Shape& shpTlk)
{
    // This is the same date box as frmWrn's; the order text gets a taller box (57) than the
    // warning window's talk (41).
    RvwTxt(lblDat, shpDat, {16, 16, 325, 25}, {8, 8, 341, 33}, QColor(Qt::white), platform::Align::Center);
    RvwTxt(lblTlk, shpTlk, {16, 56, 325, 57}, {8, 48, 341, 73}, QColor(Qt::white), platform::Align::Left);
    lblTlk.setCaption(txt::OrderedToCommand());
}

void RvwBtn(platform::Image& button, int left, int top)
{
    // With stretch on, the picture is scaled to the 32 by 16 bounds whatever its own size.
    button.setStretch(true);
    button.setPicture(QStringLiteral(":/ok.png"));
    button.setBounds(left, top, 32, 16);
    button.setHand(true);
}

void RvwCls(platform::Form& window)
{
    // The click plays before the unload, which ends the window.
    PlySnd(QStringLiteral("click"));
    window.Unload();
}

}  // namespace script
