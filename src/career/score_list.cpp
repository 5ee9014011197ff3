// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/score_list.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>

#include "backup/float_text.h"
#include "career/career_rating.h"
#include "platform/AppFolder.h"
#include "platform/SafeFile.h"
#include "state/code_page.h"
#include "state/rounding.h"
#include "state/script.h"

namespace script {

// A list far longer than any player's is not read into memory.
constexpr qint64 ScrLstMaxSize = qint64(256) << 20;

// A text of the list stays inside its quotes and on its line whatever it holds.
static QString quotable(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

ScrFld ScrFldOf(const QDate& ended)
{
    ScrFld f;
    f.ended = ended;
    f.famNam = quotable(PlyFamNam);
    f.fstNam = quotable(PlyFstNam);
    f.nikNam = quotable(PlyNikNam);
    f.scr = Scr;
    f.shpNam = quotable(ShpNam);
    f.rnk = Rnk;
    f.gamDat = GamDat;
    f.gamOvrCod = GamOvrCod;
    f.mrtPts = MrtPts;
    f.rep = CLng(Rep);
    f.shpDes = ShpDes;
    f.capCnt = CapCnt;
    f.fgtEff = FgtEff();
    f.dff = CLng(Dff * 100.0);
    f.verMajor = NEBRAX_VERSION_MAJOR;
    f.verMinor = NEBRAX_VERSION_MINOR;
    return f;
}

static double lenAndCode(const QString& text)
{
    return double(text.size()) + (text.isEmpty() ? 0 : Asc(text.at(0)));
}

float ChkVal(const ScrFld& f)
{
    const double sum = double(f.ended.year()) + f.ended.month() + f.ended.day() + f.scr +
                       f.rnk + f.gamDat + f.gamOvrCod + f.mrtPts + f.rep + f.shpDes +
                       f.capCnt + f.fgtEff + f.dff + f.verMajor + f.verMinor + f.mark +
                       lenAndCode(f.famNam) + lenAndCode(f.fstNam) + f.nikNam.size() +
                       lenAndCode(f.shpNam);
    return float(std::sqrt(sum));
}

QString ScrLin(const ScrFld& f)
{
    auto quoted = [](const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); };
    auto n = [](auto v) { return QString::number(v); };
    const QStringList fields = {
        n(f.ended.year()), n(f.ended.month()), n(f.ended.day()), quoted(f.famNam),
        quoted(f.fstNam), quoted(f.nikNam), n(f.scr), quoted(f.shpNam), n(f.rnk),
        n(f.gamDat), n(f.gamOvrCod), n(f.mrtPts), n(f.rep), n(f.shpDes), n(f.capCnt),
        n(f.fgtEff), n(f.dff), n(f.verMajor), n(f.verMinor), n(f.mark),
        QString::fromLatin1(FltTxt(ChkVal(f)))};
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString ScrPth() { return platform::appFolder() + QStringLiteral("/scores.txt"); }

platform::WriteError AppScrLin(const QString& line)
{
    // the list is written anew beside the old one and replaces it only when whole, so a full
    // disk or a crash in the middle leaves the old list as it was
    const QString path = ScrPth();
    QByteArray bytes;
    if (QFileInfo::exists(path) && !platform::ReadPlain(path, ScrLstMaxSize, bytes))
        return platform::WriteError::Other;
    // a list edited by hand may lack its last line break: the new line starts a line of its own
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += "\r\n";
    bytes += line.toUtf8();
    return platform::WriteWhole(path, bytes);
}

}  // namespace script
