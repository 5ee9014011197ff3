// The program: the black backdrop behind every screen of the game.
#include <QApplication>

#include "platform/Backdrop.h"
#include "platform/ScreenSetup.h"
#include "shell/screens.h"
#include "shell/sound.h"

int main(int argc, char** argv)
{
    platform::setUpScreen(argc, argv); // before the application: Qt reads its scale then
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nebrax"));
    sound::Open();
    script::ConnectScreens();
    platform::backdrop().Show();
    const int rc = QApplication::exec();
    sound::Close();
    return rc;
}
