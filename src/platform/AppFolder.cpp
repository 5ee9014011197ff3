#include "platform/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Where the installed data and documents lie, relative to the installed program's folder.
#ifndef NEBRAX_DATA_FROM_BIN
#define NEBRAX_DATA_FROM_BIN "../share/games/nebrax"
#endif
#ifndef NEBRAX_DOC_FROM_BIN
#define NEBRAX_DOC_FROM_BIN "../share/doc/nebrax"
#endif

namespace platform {

namespace {
QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString installed(const char* fromProgram)
{
    return QDir::cleanPath(programFolder() + QLatin1Char('/') + QLatin1String(fromProgram));
}

// The first existing file of the two, else the first.
QString either(const QString& own, const QString& shared)
{
    return QFileInfo::exists(own) || !QFileInfo::exists(shared) ? own : shared;
}

QString userFolder()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/nebrax/") + program;
    QDir().mkpath(folder);
    return folder;
}
} // namespace

QString appFolder()
{
    const QString home = qEnvironmentVariable("NEBRAX_HOME");
    if (!home.isEmpty()) return home;
    if (QFileInfo(programFolder() + QStringLiteral("/data")).isDir()) return programFolder();
    return userFolder();
}

QString dataPath(const QString& fileName)
{
    const QString own = appFolder() + QStringLiteral("/data/") + fileName;
    if (fileName.isEmpty()) return own;
    return either(own, installed(NEBRAX_DATA_FROM_BIN) + QLatin1Char('/') + fileName);
}

QString documentPath(const QString& fileName)
{
    return either(programFolder() + QLatin1Char('/') + fileName,
                  installed(NEBRAX_DOC_FROM_BIN) + QLatin1Char('/') + fileName);
}

} // namespace platform
