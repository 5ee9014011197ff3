#include "career/career_end.h"

#include "backup/backup_files.h"
#include "career/career_rating.h"
#include "career/end_reason.h"
#include "career/log.h"
#include "career/log_archive.h"
#include "career/score_list.h"
#include "state/script.h"

namespace script {

bool FinCar(const QDateTime& ended)
{
    for (const QString& entry : EndLogEnt(GamOvrCod)) AddLog(entry);
    RatCar();
    bool written = WrtArc(ended, LogTxt());
    if (Scr > 0) written = AppScrLin(ScrLin(ScrFldOf(ended.date()))) && written;
    if (written) DelBak();
    return written;
}

}  // namespace script
