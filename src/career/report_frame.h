// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the log window and the state report share: a white stripe down the left edge with
// its end picture, and a black-on-white heading bar between two bevelled ends. The pictures
// are named by the screen (":/frmLog_barLeft.png" …).
#include <QString>

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"

namespace script {

void RptFrm(platform::Shape& stripe, platform::Image& barLeft, platform::Image& barRight,
            platform::Image& stripeEnd, platform::Label& title, const QString& screen,
            int height, int titleHeight, const QString& caption);

}  // namespace script
