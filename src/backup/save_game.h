#pragma once
// The autosave: the running game and its log written to the backup.
#include <QString>

namespace script {

// Writes the backup with the given log text. Nothing is written once the game is over
// (GamOvrCod not 0), nor when the state cannot be written readably; a write that fails
// leaves the previous backup whole. True when the new backup is in place.
bool SavBak(const QString& logText);

// The autosave with the log of the log window.
void SavGam();

}  // namespace script
