// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the game writes and where it finds its files, one per line: the app folder,
// the picture 01.jpg, the manual Manual_English.pdf. With "save" it first saves a new game.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "backup/save_game.h"
#include "platform/AppFolder.h"
#include "state/random.h"
#include "state/script.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "save") == 0) {
        script::Randomize(1);
        script::Dff = 1;
        script::IniWld();
        if (!script::SavBak(QStringLiteral("Left Planet Earth.\r\n"))) return 1;
    }
    for (const QString& path : {platform::appFolder(), platform::dataPath(QStringLiteral("01.jpg")),
                                platform::documentPath(QStringLiteral("Manual_English.pdf"))})
        std::printf("%s\n", qPrintable(path));
    return 0;
}
