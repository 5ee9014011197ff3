#include "platform/AppFolder.h"

#include <QCoreApplication>

namespace platform {

QString appFolder()
{
    const QString home = qEnvironmentVariable("NEBRAX_HOME");
    return home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
}

QString dataPath(const QString& fileName)
{
    return appFolder() + "/data/" + fileName;
}

} // namespace platform
