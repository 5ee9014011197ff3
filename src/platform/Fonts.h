// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's fonts. Sizes are given in points and drawn at round(pt × 96 / 72) pixels,
// so that every layout is the same whatever the screen's DPI.
#include <QFont>
#include <QString>

namespace platform {

inline constexpr double FontS = 8.25; // small
inline constexpr double FontM = 9.75; // medium
inline constexpr double FontL = 12;   // large

// "Arial" draws with Liberation Sans (same metrics), "Arial Black" with the heaviest
// installed sans face, "Tahoma" with DejaVu Sans; other names are used as given.
QFont gameFont(double pt, bool bold = true, bool italic = true, const QString& family = "Arial");

// The pixel size gameFont uses for a point size.
int fontPixels(double pt);

} // namespace platform
