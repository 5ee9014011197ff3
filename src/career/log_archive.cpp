// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/log_archive.h"

#include <QFileInfo>

#include "platform/AppFolder.h"
#include "text/text.h"

namespace script {

QString ArcTxt(const QString& log)
{
    // The log comes first unchanged, then the separator line and the version line indented by six
    // spaces.
    return log + QStringLiteral("----------\r\n      ") +
           txt::Version(NEBRAX_VERSION_MAJOR, NEBRAX_VERSION_MINOR) + QStringLiteral("\r\n");
}

QString ArcNam(const QDateTime& ended)
{
    // The stamp is only as fine as the minute, so two careers ending in the same minute share it.
    const QString stamp = QStringLiteral("log/") + ended.toString(QStringLiteral("yyyyMMddHHmm"));
    const QString home = platform::appFolder() + QLatin1Char('/');
    QString name = stamp + QStringLiteral(".txt");
    // The loop tries -2, -3 and so on until no such file exists; when <stamp>.txt and
    // <stamp>-2.txt exist, it returns <stamp>-3.txt.
    for (int n = 2; QFileInfo::exists(home + name); ++n)
        name = stamp + QStringLiteral("-%1.txt").arg(n);
    return name;
}

QString ArcPth(const QDateTime& ended) { return platform::appFolder() + QLatin1Char('/') + ArcNam(ended); }

platform::WriteError WrtArc(const QString& path, const QString& log)
{
    const platform::WriteError e = platform::MakeFolder(QFileInfo(path).path());
    // The folder is made first; if that fails, its error is returned and nothing is written.
    return e != platform::WriteError::None ? e : platform::WriteWhole(path, ArcTxt(log).toUtf8());
}

}  // namespace script
