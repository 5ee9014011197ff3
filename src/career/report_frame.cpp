// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/report_frame.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"

namespace script {

using namespace platform;

void RptFrm(Shape& stripe, Image& barLeft, Image& barRight, Image& stripeEnd, Label& title,
            const QString& screen, int height, int titleHeight, const QString& caption)
{
    // The stripe runs from y 24 to height - 15; for a window 400 high, that is 24 to 385, with the
    // end picture at 384.
    stripe.setBounds(8, 24, 9, height - 39);
    stripe.setFillColor(rgb(0xFFFFFF));
    stripe.setBorderWidth(0);
    // Both bar ends are 17-pixel squares at the top (x 8 and 504), and the stripe end is an
    // 8-pixel square; stretching scales each picture to that size.
    const struct { Image& image; int x, y, size; const char* name; } pictures[] = {
        {barLeft, 8, 8, 17, "barLeft"},
        {barRight, 504, 8, 17, "barRight"},
        {stripeEnd, 8, height - 16, 8, "stripeEnd"},
    };
    for (const auto& p : pictures) {
        p.image.setStretch(true);
        p.image.setBounds(p.x, p.y, p.size, p.size);
        // For example, screen "frmLog" and the entry "barLeft" load ":/frmLog_barLeft.png".
        p.image.setPicture(QStringLiteral(":/%1_%2.png").arg(screen, QLatin1String(p.name)));
    }
    // The title spans x 24 to 505, meeting the right bar end at 504; only its height differs
    // between screens.
    title.setBounds(24, 8, 481, titleHeight);
    title.setFont(gameFont(FontL));
    title.setForeColor(Qt::black);
    title.setBackColor(rgb(0xFFFFFF));
    title.setAlignment(Align::Center);
    title.setCaption(caption);
}

}  // namespace script
