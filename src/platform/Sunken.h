// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sunken 3D edge of a bordered picture box or text box: two pixels all around.
class QPainter;

namespace platform {

inline constexpr int SunkenPixels = 2;

// Draws the edge along the inside of a w × h widget.
void paintSunken(QPainter& p, int w, int h);

} // namespace platform
