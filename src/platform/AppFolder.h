#pragma once
#include <QString>

namespace platform {

// The program's own folder: $NEBRAX_HOME when set and not empty, else the executable's folder.
QString appFolder();

// A file of the data folder below the program's folder.
QString dataPath(const QString& fileName);

} // namespace platform
