// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_over.h"

#include <QFile>

#include "backup/backup_files.h"
#include "backup/save_game.h"
#include "career/frmGamOvr.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "support/label_fit.h"
#include "text/text.h"

void GameOverTest::SetUp()
{
    GameTest::SetUp();
    // Pinning happens after the base SetUp; with the clock at ended(), the archive is named
    // log/203105070904.txt and the career ends on that date.
    platform::pinClock(ended());
}

void GameOverTest::writeBackup()
{
    // Either the game file or the log file counts as a backup (see backupExists).
    script::SavGam();
    ASSERT_TRUE(backupExists());
}

bool GameOverTest::backupExists() const
{
    return QFile::exists(script::GamPath()) || QFile::exists(script::LogPath());
}

QByteArray GameOverTest::file(const QString& relativePath) const
{
    // The path is taken relative to the test's app folder; a missing file gives an empty array.
    QFile f(appDir() + "/" + relativePath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GameOverTest::revealAll(frmGamOvr& screen)
{
    // Six Timer1 ticks run the reveal up to the counter; tmrScr then counts until it switches
    // itself off, and one more Timer1 tick shows the button.
    for (int tick = 1; tick <= 6; ++tick) screen.Timer1_Timer();
    while (screen.tmrScr.Enabled()) screen.tmrScr_Timer();
    screen.Timer1_Timer();
}

void GameOverTest::expectEveryTextFits()
{
    // LabelFits sets each caption, so each label is left holding the last text tried.
    frmGamOvr& screen = platform::Forms::get<frmGamOvr>();
    for (int code = 1; code <= 19; ++code)
        EXPECT_TRUE(support::LabelFits(screen.Label2, txt::EndReason(code))) << code;
    // This is 9 ranks × 10 rating bands, every summary at age 70.
    for (int rank = 0; rank < 9; ++rank)
        for (int band = 0; band < 10; ++band)
            EXPECT_TRUE(support::LabelFits(screen.Label4, txt::CareerSummary(70, txt::RankName(rank), band)))
                << rank << " " << band;
    for (int level = 0; level < 5; ++level)
        EXPECT_TRUE(support::LabelFits(screen.Label5, txt::ScoreSentence(level))) << level;
    EXPECT_TRUE(support::LabelFits(screen.lblWrtErr, txt::CareerNotWritten()));
}
