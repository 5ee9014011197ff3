// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score list scores.txt in the program's folder: one line of 21 comma-separated fields
// per finished career with a score above 0, texts in double quotes, ending with CR LF.
#include <QDate>
#include <QString>
#include <cstdint>

#include "platform/SafeFile.h"

namespace script {

// The same in every line of the list.
constexpr int ScrLstMark = 2471;

struct ScrFld {
    QDate ended;          // real date (fields 1 to 3: year, month, day)
    QString famNam, fstNam, nikNam;
    int32_t scr = 0;
    QString shpNam;
    int rnk = 0;
    int32_t gamDat = 0;
    int gamOvrCod = 0;
    int mrtPts = 0;
    int rep = 0;          // rounded
    int shpDes = 0;
    int capCnt = 0;
    int fgtEff = 0;
    int dff = 0;          // the difficulty factor × 100
    int verMajor = 0, verMinor = 0;
    int mark = ScrLstMark;
};

// The fields of the finished career in the state, which has been rated (RatCar).
ScrFld ScrFldOf(const QDate& ended);

// The check value of a line: the square root, as a Float, of the sum of its numbers and of the
// names' lengths and first characters' codes in Windows-1252.
float ChkVal(const ScrFld& f);

// The whole line with its check value and CR LF.
QString ScrLin(const ScrFld& f);

// The score list's path.
QString ScrPth();

// Appends a line to the score list, replacing the file only once the new one is whole (the old
// list stays as it was otherwise); the reason when it cannot be read or written.
platform::WriteError AppScrLin(const QString& line);

}  // namespace script
