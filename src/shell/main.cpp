// The program: the black backdrop behind every screen of the game.
#include <QApplication>

#include "platform/Backdrop.h"
#include "shell/sound.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nebrax"));
    sound::Open();
    platform::backdrop()->showFullScreen();
    const int rc = QApplication::exec();
    sound::Close();
    return rc;
}
