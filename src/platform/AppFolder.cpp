// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pwd.h>
#include <unistd.h>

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

// An absolute path from the environment; a relative one counts as not set.
QString absoluteFromEnvironment(const char* name)
{
    const QString path = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(path) ? path : QString();
}

// The player's own data folder: $XDG_DATA_HOME when it is an absolute path, else .local/share in
// the home folder, which comes from $HOME or, when that is unset or relative, from the password
// database (never the root folder).
QString dataHome()
{
    const QString xdg = absoluteFromEnvironment("XDG_DATA_HOME");
    if (!xdg.isEmpty()) return xdg;
    QString home = absoluteFromEnvironment("HOME");
    if (home.isEmpty())
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
            home = QFile::decodeName(user->pw_dir);
    return home + QStringLiteral("/.local/share");
}

QString userFolder()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString folder = dataHome() + QStringLiteral("/nebrax/") + program;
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
