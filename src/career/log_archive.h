#pragma once
// The archive of a finished career's ship's log: log/<yyyymmddhhmm>.txt in the program's folder,
// named by the real date and time the career ended.
#include <QDateTime>
#include <QString>

namespace script {

// The log text followed by "----------" and the program's version, each line ending CR LF.
QString ArcTxt(const QString& log);

// The archive file of a moment; two careers that end in the same minute share it.
QString ArcPth(const QDateTime& ended);

// Writes the archive, replacing a file of the same name and creating the log folder when it
// is missing; false when it cannot be written.
bool WrtArc(const QDateTime& ended, const QString& log);

}  // namespace script
