// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a career under test: the files it leaves, and its screen driven to the end.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "support/fixture.h"

class frmGamOvr;

class GameOverTest : public GameTest {
protected:
    // The real moment the careers end in these tests, 7 May 2031, 09:04.
    static QDateTime ended() { return QDateTime(QDate(2031, 5, 7), QTime(9, 4, 30)); }

    void SetUp() override;

    // The autosave of the running game.
    void writeBackup();
    bool backupExists() const;

    QByteArray file(const QString& relativePath) const;   // "" when missing
    QByteArray archive() const { return file("log/203105070904.txt"); }
    QByteArray scores() const { return file("scores.txt"); }

    // Runs the reveal by its handlers up to the counter, counts to the end and shows the button.
    static void revealAll(frmGamOvr& screen);

    // Every reason, every summary (any rank, any rating, age 70) and every difficulty
    // sentence of the build fits its label: no line is cut off.
    void expectEveryTextFits();
};
