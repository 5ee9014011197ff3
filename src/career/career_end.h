#pragma once
// Closing a finished career: what the game-over screen does to the state and the files when
// it loads.
#include <QDateTime>

namespace script {

// For the end reason GamOvrCod, at the real moment `ended`: writes the closing log entries,
// rates the career (RatCar), archives the log, appends the score line when the final score
// is above 0, and deletes the backup. When the archive or the score line cannot be written,
// the backup stays (its log with it) and the result is false.
bool FinCar(const QDateTime& ended);

}  // namespace script
