#pragma once
// Colours are written as RGB hex, 0xRRGGBB (0xFF00FF is magenta).
#include <QColor>
#include <cstdint>

namespace platform {

inline QColor rgb(uint32_t hex)
{
    return QColor((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
}

} // namespace platform
