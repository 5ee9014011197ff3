// SPDX-License-Identifier: GPL-3.0-or-later
// Test runner: a QApplication on the offscreen platform with SDL's dummy audio,
// so that every suite runs headless.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>

#include "shell/screens.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    script::ConnectScreens();
    return RUN_ALL_TESTS();
}
