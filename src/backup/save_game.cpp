#include "backup/save_game.h"

#include "backup/backup_files.h"
#include "backup/backup_format.h"
#include "career/log.h"
#include "state/script.h"

namespace script {

bool SavBak(const QString& logText)
{
    if (GamOvrCod != 0) return false;
    QByteArray gam, log;
    if (!FmtGam(logText.size(), gam) || !FmtLog(logText, log)) return false;
    if (!WrtBak(gam, log)) return false;
    if (BakWritten) BakWritten();
    return true;
}

void SavGam()
{
    SavBak(LogTxt());
}

}  // namespace script
