// SPDX-License-Identifier: GPL-3.0-or-later
// Killing the game at random moments while it autosaves never damages the backup.
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include "backup/load_game.h"
#include "state/game_date.h"
#include "state/script.h"
#include "support/fixture.h"

using namespace script;

class BackupKillTest : public GameTest {};

TEST_F(BackupKillTest, EveryLoadAfterAKillIsAWholeBackup)
{
    ASSERT_EQ(QProcess::execute(NEBRAX_AUTOSAVE_LOOP, {"once"}), 0);
    QRandomGenerator random(20240601);
    int32_t previous = StartDate;
    int midSave = 0, progressed = 0;
    const int kills = 200;
    for (int k = 0; k < kills; ++k) {
        QProcess game;
        game.start(NEBRAX_AUTOSAVE_LOOP, {});
        ASSERT_TRUE(game.waitForStarted());
        ASSERT_TRUE(game.waitForReadyRead(30000)) << "kill " << k;
        QThread::usleep(random.bounded(5000, 60000));
        game.kill();
        game.waitForFinished();
        ASSERT_EQ(game.exitStatus(), QProcess::CrashExit) << "the game ended by itself: " << game.exitCode();

        const QDir data(appDir() + "/data");
        if (data.entryList(QDir::Files).size() != 2) ++midSave;
        QString log;
        ASSERT_TRUE(LodBak(log)) << "kill " << k;
        // the pair belongs together: one log entry per day played
        const int days = GamDat - StartDate;
        ASSERT_EQ(log.count(QStringLiteral("Autosave.")), days) << "kill " << k;
        if (days > 0) { ASSERT_TRUE(log.startsWith(QStringLiteral("     day %1\r\n").arg(GamDat))); }
        ASSERT_GE(GamDat, previous) << "kill " << k;
        if (GamDat > previous) ++progressed;
        previous = GamDat;
        // nothing is left over but the backup itself
        ASSERT_EQ(data.entryList(QDir::Files).join(' '), "current.gam current.log");
    }
    std::printf("%d kills: %d during a save (pending files found), %d after progress, "
                "%d days saved in all\n", kills, midSave, progressed, previous - StartDate);
    // most kills land after at least one more save, however busy the machine is
    EXPECT_GT(progressed, kills / 10);
}
