#pragma once
// How the game covers the player's screen: the whole-number scale its pixels are drawn at,
// and whether the backdrop covers the screen or is a normal window.
//
//   --scale N      draw every pixel as N × N (also NEBRAX_SCALE=N; the option wins)
//   --window       the backdrop becomes a normal, movable window of the game's size
//
// Without a choice, the game takes the largest whole multiple of 1024 × 768 that the screen
// holds, unless the desktop already scales the program (or QT_SCALE_FACTOR says otherwise).
#include <QSize>
#include <QStringList>

namespace platform {

struct ScreenOptions {
    int scale = 0;       // 0: chosen from the screen
    bool window = false;
};

// The options from the command line and NEBRAX_SCALE; a scale that is not a whole number
// from 1 to 8 counts as not given.
ScreenOptions screenOptions(const QStringList& arguments);

// The largest whole multiple of the game's 1024 × 768 pixels that a screen of this size holds
// (at least 1).
int wholeScale(QSize screen);

// Before the QApplication is made: reads the options and sets Qt's scale factor. Finding the
// scale from the screen opens the window system once for a moment.
void setUpScreen(int argc, char** argv);

// --window was given.
bool windowed();

} // namespace platform
