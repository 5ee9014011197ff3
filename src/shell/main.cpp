// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the start-up window first; the menu follows it.
#include <QApplication>

#include "platform/Forms.h"
#include "platform/HomeLock.h"
#include "platform/ScreenSetup.h"
#include "platform/sound.h"
#include "shell/frmInt.h"
#include "shell/frmRun.h"
#include "shell/screens.h"

int main(int argc, char** argv)
{
    platform::setUpScreen(argc, argv); // before the application: Qt reads its scale then
    QApplication app(argc, argv);
    // a second copy on the same home says so and ends, having touched no file (the lock names
    // the program by its file, as the system does: taken before the application is named)
    const bool held = platform::TakeHomeLock() == platform::HomeLock::Held;
    platform::fitToScreen(); // before the first window
    QApplication::setApplicationName(QStringLiteral("Nebrax"));
    // the game ends the program itself, when the farewell window closes or Esc cancels the start
    QApplication::setQuitOnLastWindowClosed(false);
    if (held) {
        platform::Forms::get<frmRun>().Show();
        return QApplication::exec();
    }
    sound::Open();
    script::ConnectScreens();
    platform::Forms::get<frmInt>().Show();
    const int rc = QApplication::exec();
    sound::Close();
    return rc;
}
