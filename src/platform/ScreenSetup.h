// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game covers the player's screen: the scale its 1024 × 768 pixels are drawn at, and
// whether the backdrop covers the screen or is a window.
//
//   --scale N       draw every pixel as N × N, always (also NEBRAX_SCALE=N; the option wins)
//   --window        a window this time
//   --fullscreen    the whole screen this time
//
// Without --window or --fullscreen the game opens as the player left it (F11 or Alt+Enter
// switch while playing; the choice is kept in $XDG_CONFIG_HOME/nebrax/nebrax.conf, one file
// for every program of the game). Without --scale the game area fills as much of the screen
// as it can (see gameScale), and in a window it grows and shrinks with the window.
#include <QSizeF>
#include <QStringList>

namespace platform {

struct ScreenOptions {
    int scale = 0;       // 0: chosen from the screen
    bool window = false; // --window (the last of --window and --fullscreen counts)
    bool fullScreen = false;
};

// The options from the command line and NEBRAX_SCALE; a scale that is not a whole number
// from 1 to 8 counts as not given.
ScreenOptions screenOptions(const QStringList& arguments);

// The largest whole multiple of the game's 1024 × 768 pixels that a screen of this size holds
// (at least 1).
int wholeScale(QSizeF screen);

// The largest scale, whole or not, at which 1024 × 768 fits into this many device pixels, but
// never below 1: Qt's painter draws nothing smaller than the device's pixels, so a screen
// lower than 768 or narrower than 1024 pixels shows the game through a view that scales it
// down (see shrinkScale).
double fitScale(QSizeF pixels);

// The scale at which 1024 × 768 fits into this many pixels when that is below 1, else 1.
double shrinkScale(QSizeF pixels);

// The scale of the game's pixels on a whole screen of this many device pixels, on a desktop
// that scales programs by `desktop`: the largest whole multiple that fits when it is at least
// the desktop's own scale (the pictures stay sharp), else the largest scale that fits.
double gameScale(QSizeF pixels, double desktop);

// Before the QApplication is made: reads the options and the remembered choice; a forced
// scale goes to Qt's scale factor.
void setUpScreen(int argc, char** argv);

// After the QApplication is made, before the first window: the game's scale for the screen
// under the mouse.
void fitToScreen();

// The scale follows the screen and the window: no --scale, no QT_SCALE_FACTOR of the
// player's own, and a real window system.
bool scaleFollowsScreen();

// The backdrop is a window rather than the whole screen.
bool windowed();
// Switches between window and full screen and remembers the choice for the next start.
void setWindowed(bool window);

} // namespace platform
