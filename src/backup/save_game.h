// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autosave: the running game and its log written to the backup.
#include <QString>
#include <functional>

#include "platform/SafeFile.h"

namespace script {

// Writes the backup with the given log text. Nothing is written once the game is over
// (GamOvrCod not 0), nor when the state cannot be written readably; a write that fails
// leaves the previous backup whole, and why it failed goes to `why` when given (None for
// the two cases before). True when the new backup is in place.
bool SavBak(const QString& logText, platform::WriteError* why = nullptr);

// The autosave with the log of the log window. When the disk refuses it the player is told
// once, in red on the message line, with the reason; every later autosave tries again, and
// one that succeeds says nothing. After a success the next failure is told again.
void SavGam();

// Whether the player has been told of a failed autosave that no success has followed yet
// (a new career or a resumed one starts untold).
inline bool SavErrTold = false;

// Called after each backup written, with the state and the log still as they were saved (an
// observer for the long-running checks; none in the game).
inline std::function<void()> BakWritten;

}  // namespace script
