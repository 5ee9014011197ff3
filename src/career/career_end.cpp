#include "career/career_end.h"

#include "backup/backup_files.h"
#include "career/career_rating.h"
#include "career/end_reason.h"
#include "career/log.h"
#include "career/log_archive.h"
#include "career/score_list.h"
#include "state/script.h"

namespace script {

void FinCar(const QDateTime& ended)
{
    for (const QString& entry : EndLogEnt(GamOvrCod)) AddLog(entry);
    RatCar();
    WrtArc(ended, LogTxt());
    if (Scr > 0) AppScrLin(ScrLin(ScrFldOf(ended.date())));
    DelBak();
}

}  // namespace script
