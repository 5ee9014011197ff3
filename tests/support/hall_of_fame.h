// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Score lists for the hall of fame under test, and the check that its texts fit.
#include <QByteArray>
#include <QString>

#include "career/score_list.h"

namespace support {

// A career as the game writes it to the score list, ended on 7 May 2031.
script::ScrFld Career(int32_t scr, const QString& family, int rnk = 3, int code = 1,
                      const QString& nick = QString());
// Its line, as the game appends it.
QByteArray ScoreLine(const script::ScrFld& f);
// The score list of the app folder, replaced by `text`.
void WriteScores(const QString& appDir, const QByteArray& text);

// The hall of fame of ten careers with the longest ranks, names of 20 characters and scores of
// nine digits: every text shows whole on its one line, and so does every end text and the
// lines under the list at their longest. The full window is saved as the picture `shot`.
void ExpectHallOfFameFits(const QString& appDir, const QString& shot);

}  // namespace support
