// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scale the whole game is drawn at, set once at the start and changed while the game runs
// (a window resized, full screen switched): every screen, click and picture follows it.
#include <QSize>

class QPainter;
class QScreen;
class QWidget;

namespace platform {

// Draws the game's pixels as `scale` device pixels on this screen, for every window made
// from now on. Only before the first window.
void setGameScale(double scale, const QScreen* screen);

// Scales the game to the window's size in device pixels: the 1024 × 768 game area as large as
// it fits, whole multiples kept on the whole screen. The window and its screens are laid out
// and drawn anew at the new scale.
void fitGameArea(QWidget& window, bool wholeScreen);

// The size of a new window on this screen, in the screen's own units: the game area at the
// whole screen's scale where that leaves room, else at most `share` of the free space (but
// never below the game's own pixels).
QSize newWindowSize(const QScreen& screen, double share);

// Pictures drawn at a scale that is not whole are smoothed; at whole scales every pixel of
// them stays a sharp block.
void smoothWhenScaled(QPainter& painter);

} // namespace platform
