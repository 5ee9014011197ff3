// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The galaxy map: 768 x 768 pixels showing 122880 x 122880 ly, 160 ly a pixel, origin top-left.
// Positions have x up the map and y to the left, Earth at (0, 0).

namespace script {

constexpr double MapScale = 122880;        // map units (ly) across the map
constexpr double MarkerSize = 1440;        // a marker is 9 x 9 pixels
constexpr double GalCtrX = 27000, GalCtrY = 0;  // the galaxy's centre
constexpr double WarRadius = 50000;        // the theatre of war around the centre

constexpr double MapX(double y) { return 61440 - y; }   // map-x of a position
constexpr double MapY(double x) { return 88440 - x; }   // map-y of a position
constexpr double PosX(double mapY) { return 88440 - mapY; }
constexpr double PosY(double mapX) { return 61440 - mapX; }
constexpr double MarkerLeft(double y) { return 60720 - y; }  // top-left corner of a marker
constexpr double MarkerTop(double x) { return 87720 - x; }

}  // namespace script
