#include "career/log_archive.h"

#include <QDir>
#include <QSaveFile>

#include "platform/AppFolder.h"
#include "text/text.h"

namespace script {

QString ArcTxt(const QString& log)
{
    return log + QStringLiteral("----------\r\n      ") +
           txt::Version(NEBRAX_VERSION_MAJOR, NEBRAX_VERSION_MINOR) + QStringLiteral("\r\n");
}

QString ArcPth(const QDateTime& ended)
{
    return platform::appFolder() + QStringLiteral("/log/") +
           ended.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".txt");
}

bool WrtArc(const QDateTime& ended, const QString& log)
{
    const QString path = ArcPth(ended);
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(ArcTxt(log).toUtf8());
    return file.commit();
}

}  // namespace script
