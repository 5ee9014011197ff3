// The program: the start-up window first; the menu follows it.
#include <QApplication>

#include "platform/Forms.h"
#include "platform/ScreenSetup.h"
#include "platform/sound.h"
#include "shell/frmInt.h"
#include "shell/screens.h"

int main(int argc, char** argv)
{
    platform::setUpScreen(argc, argv); // before the application: Qt reads its scale then
    QApplication app(argc, argv);
    platform::fitToScreen(); // before the first window
    QApplication::setApplicationName(QStringLiteral("Nebrax"));
    // the game ends the program itself, when the farewell window closes or Esc cancels the start
    QApplication::setQuitOnLastWindowClosed(false);
    sound::Open();
    script::ConnectScreens();
    platform::Forms::get<frmInt>().Show();
    const int rc = QApplication::exec();
    sound::Close();
    return rc;
}
