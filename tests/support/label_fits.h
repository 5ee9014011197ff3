#pragma once
// Whether a label's whole text lies inside it, wrapped at its width.
#include <QFontMetrics>

#include "platform/Label.h"

namespace support {

inline bool Fits(const platform::Label& l)
{
    const QFontMetrics fm(l.font());
    return (l.lines().size() - 1) * fm.height() + fm.ascent() <= l.Height();
}

}  // namespace support
