// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sunken.h"

#include <QColor>
#include <QPainter>

namespace platform {

void paintSunken(QPainter& p, int w, int h)
{
    // shadow on the top and left, light on the bottom and right
    auto edge = [&](int x, int y, int ww, int hh, QColor c) { p.fillRect(x, y, ww, hh, c); };
    edge(0, 0, w, 1, QColor(0x80, 0x80, 0x80));
    edge(0, 0, 1, h, QColor(0x80, 0x80, 0x80));
    edge(1, 1, w - 2, 1, QColor(0x40, 0x40, 0x40));
    edge(1, 1, 1, h - 2, QColor(0x40, 0x40, 0x40));
    edge(0, h - 1, w, 1, QColor(0xFF, 0xFF, 0xFF));
    edge(w - 1, 0, 1, h, QColor(0xFF, 0xFF, 0xFF));
    edge(1, h - 2, w - 2, 1, QColor(0xD4, 0xD0, 0xC8));
    edge(w - 2, 1, 1, h - 2, QColor(0xD4, 0xD0, 0xC8));
}

} // namespace platform
