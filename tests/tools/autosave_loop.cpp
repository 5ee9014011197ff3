// SPDX-License-Identifier: GPL-3.0-or-later
// Plays on from the backup and autosaves as fast as it can, each save one game day later with
// one more log entry, until it is killed. With "once" it makes a new game, saves it and ends.
// The game date and the log always match: the log has one entry per day since the start.
// With "hold" it takes its home as the game does at start, says "held" and waits to be killed.
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstring>
#include <thread>

#include "backup/load_game.h"
#include "backup/save_game.h"
#include "platform/HomeLock.h"
#include "state/random.h"
#include "state/script.h"

using namespace script;

int main(int argc, char** argv)
{
    QString log;
    if (argc > 1 && std::strcmp(argv[1], "once") == 0) {
        Randomize(1);
        Dff = 1;
        IniWld();
        PlyFamNam = "Smith";
        PlyFstNam = "Jane Mary";
        // a log of some size, so that a save takes a while
        log = QString(200000, u'-') + "\r\n";
        return SavBak(log) ? 0 : 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "hold") == 0) {
        QCoreApplication app(argc, argv);   // the lock names the running program
        if (platform::TakeHomeLock() != platform::HomeLock::Taken) return 4;
        std::puts("held");
        std::fflush(stdout);
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (!LodBak(log)) return 2;
    std::puts("saving");  // the parent times its kill from here, not from the process start
    std::fflush(stdout);
    for (;;) {
        GamDat += 1;
        SekMen[GamDat % 10][4] += 0.001f;
        Ful = float(Rnd());
        log = QStringLiteral("     day %1\r\nAutosave.\r\n\r\n").arg(GamDat) + log;
        if (!SavBak(log)) return 3;
    }
}
