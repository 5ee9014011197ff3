// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/name_box.h"

#include "platform/Fonts.h"
#include "platform/TextBox.h"

namespace script {

void NamBox(platform::TextBox& box, int left, int top, int width)
{
    // Only position and width come from the caller; the 26-pixel height, font, colours, border,
    // 20-character limit and refused quote are the same for every name box.
    box.setBounds(left, top, width, 26);
    box.setFont(platform::gameFont(platform::FontL));
    box.setForeColor(Qt::white);
    box.setBackColor(Qt::black);
    box.setBorder(true);
    box.setMaxLength(20);
    box.setRefused(QStringLiteral("\""));
}

}  // namespace script
