// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closing a finished career: what the game-over screen does to the state and the files when
// it loads.
#include <QDateTime>
#include <functional>

namespace script {

// For the end reason GamOvrCod, at the real moment `ended`: writes the closing log entries,
// rates the career (RatCar), archives the log, appends the score line when the final score
// is above 0, and deletes the backup. When the archive or the score line cannot be written,
// neither is kept, the backup stays (its log with it) and the result is false: the career has
// not ended on the disk and ends, once, when it is continued and ends again.
//
// The files change in this order: the end is marked (data/current.end names the archive and
// the score line), the archive, the score line, the backup deleted, the mark removed. A crash
// anywhere leaves the career ended or not ended once the backup's recovery (RcvBak) has run.
bool FinCar(const QDateTime& ended);

// A test seam: called after each step of the end above (1 marked … 5 mark removed); a test
// throws from it to stop the end there as a crash would.
inline std::function<void(int step)> FinCarStep;

}  // namespace script
