// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours are written as RGB hex, 0xRRGGBB (0xFF00FF is magenta).
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <cstdint>

namespace platform {

inline QColor rgb(uint32_t hex)
{
    return QColor((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}

// The desktop's own dialog colours (face and text), for windows in system colours.
inline QColor systemFace() { return QGuiApplication::palette().color(QPalette::Window); }
inline QColor systemText() { return QGuiApplication::palette().color(QPalette::WindowText); }

} // namespace platform
