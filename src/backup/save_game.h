#pragma once
// The autosave: the running game and its log written to the backup.
#include <QString>
#include <functional>

namespace script {

// Writes the backup with the given log text. Nothing is written once the game is over
// (GamOvrCod not 0), nor when the state cannot be written readably; a write that fails
// leaves the previous backup whole. True when the new backup is in place.
bool SavBak(const QString& logText);

// The autosave with the log of the log window.
void SavGam();

// Called after each backup written, with the state and the log still as they were saved (an
// observer for the long-running checks; none in the game).
inline std::function<void()> BakWritten;

}  // namespace script
