// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start: the plainest Qt program that shows a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Trivial"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
