// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/save_game.h"

#include "backup/backup_files.h"
#include "backup/backup_format.h"
#include "career/log.h"
#include "state/script.h"
#include "text/text.h"

namespace script {

using platform::WriteError;

bool SavBak(const QString& logText, WriteError* why)
{
    // why starts as None, so the early returns report no disk error.
    if (why) *why = WriteError::None;
    if (GamOvrCod != 0) return false;
    QByteArray gam, log;
    // Both texts are formatted before anything is written, so a state that cannot be written
    // leaves the files untouched.
    if (!FmtGam(logText.size(), gam) || !FmtLog(logText, log)) return false;
    const WriteError e = WrtBak(gam, log);
    if (why) *why = e;
    if (e != WriteError::None) return false;
    if (BakWritten) BakWritten();
    return true;
}

void SavGam()
{
    WriteError why = WriteError::None;
    if (SavBak(LogTxt(), &why)) {
        SavErrTold = false;
        return;
    }
    // None means SavBak refused without touching the disk (game over, or a state it cannot write):
    // nothing is told.
    if (why == WriteError::None || SavErrTold) return;
    // The flag is set before the alarm, so later failures stay silent until a success clears it.
    SavErrTold = true;
    ShwAlm(txt::GameNotSaved(int(why)));
}

}  // namespace script
