// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One QApplication, on the offscreen platform, for the benchmarks that need widgets; made by
// the first of them and kept as long as the program runs.
#include <QApplication>

#include "shell/screens.h"

inline void NeedApp()
{
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "nebrax_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    script::ConnectScreens();
}
