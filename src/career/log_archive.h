// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive of a finished career's ship's log: log/<yyyymmddhhmm>.txt in the program's folder,
// named by the real date and time the career ended.
#include <QDateTime>
#include <QString>

#include "platform/SafeFile.h"

namespace script {

// The log text followed by "----------" and the program's version, each line ending CR LF.
QString ArcTxt(const QString& log);

// The archive's name for a career that ends at that moment, relative to the program's folder:
// log/<yyyymmddhhmm>.txt, or, when a career that ended in the same minute has that name
// already, log/<yyyymmddhhmm>-2.txt, -3 … (the first name free). No archive is replaced.
QString ArcNam(const QDateTime& ended);
QString ArcPth(const QDateTime& ended);   // the same, the whole path

// Writes the archive to path, creating the log folder when it is missing; the reason when it
// cannot be written (nothing is left at path then).
platform::WriteError WrtArc(const QString& path, const QString& log);

}  // namespace script
