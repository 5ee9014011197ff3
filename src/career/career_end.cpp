#include "career/career_end.h"

#include "career/career_rating.h"
#include "career/end_reason.h"
#include "career/log.h"
#include "career/log_archive.h"
#include "career/score_list.h"
#include "platform/AppFolder.h"
#include "state/script.h"

#include <QFile>

namespace script {

void FinCar(const QDateTime& ended)
{
    for (const QString& entry : EndLogEnt(GamOvrCod)) AddLog(entry);
    RatCar();
    WrtArc(ended, LogTxt());
    if (Scr > 0) AppScrLin(ScrLin(ScrFldOf(ended.date())));
    for (const char* name : {"current.gam", "current.log"})
        QFile::remove(platform::dataPath(QString::fromLatin1(name)));
}

}  // namespace script
