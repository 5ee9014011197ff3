// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/career_end.h"

#include <QFile>

#include "backup/backup_files.h"
#include "career/career_rating.h"
#include "career/end_reason.h"
#include "career/log.h"
#include "career/log_archive.h"
#include "career/score_list.h"
#include "platform/AppFolder.h"
#include "state/script.h"

namespace script {

using platform::WriteError;

static void Step(int step)
{
    if (FinCarStep) FinCarStep(step);
}

bool FinCar(const QDateTime& ended)
{
    for (const QString& entry : EndLogEnt(GamOvrCod)) AddLog(entry);
    RatCar();

    EndMrk end;
    end.archive = ArcNam(ended);
    const QString line = Scr > 0 ? ScrLin(ScrFldOf(ended.date())) : QString();
    if (!line.isEmpty()) {
        end.list = QStringLiteral("scores.txt");
        end.line = line.toUtf8();
    }
    // without a backup there is nothing to continue, so an end that cannot be marked is still
    // written; with one, the mark keeps the career from being counted twice
    const bool marked = WrtEnd(end) == WriteError::None;
    if (!marked && QFile::exists(GamPath())) return false;
    Step(1);

    const QString archive = platform::appFolder() + QLatin1Char('/') + end.archive;
    if (WrtArc(archive, LogTxt()) != WriteError::None) {
        DelEnd();
        return false;
    }
    Step(2);
    if (!line.isEmpty() && AppScrLin(line) != WriteError::None) {
        QFile::remove(archive);
        DelEnd();
        return false;
    }
    Step(3);
    DelBak();
    Step(4);
    DelEnd();
    Step(5);
    return true;
}

}  // namespace script
