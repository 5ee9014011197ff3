// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two files of the backup, data/current.gam and data/current.log, and how they are replaced
// as one. Each file is written whole under a pending name first; the pending game file, once
// complete, commits the new pair, and the pending files then take the place of the old ones.
// Whoever finds a committed pair still pending (after a crash) completes the move, so a reader
// always gets either the old pair or the new one, never one file of each.
//
// The end of a career is marked beside them (data/current.end) while it writes its archive
// and its score line; the same recovery finishes or undoes an end that a crash interrupted.
#include <QByteArray>
#include <QString>

#include "platform/SafeFile.h"

namespace script {

QString GamPath();   // data/current.gam
QString LogPath();   // data/current.log
QString EndPath();   // data/current.end, while a career ends

// Replaces both files; the reason, and the old pair untouched, when either cannot be written.
platform::WriteError WrtBak(const QByteArray& gam, const QByteArray& log);

// Completes a pair that a crash left pending, or discards one that was never committed; then
// finishes or undoes an end of a career that was interrupted (below).
void RcvBak();

// Is there a backup to continue? (data/current.gam, once a pending pair is completed)
bool BakExs();

// Reads both files; false when either is missing, unreadable, not a plain file or larger than
// a backup can be.
bool RdBak(QByteArray& gam, QByteArray& log);
// The same with the log file's text read piece by piece (a long log is never held twice over);
// false too when the log file is not one text item.
bool RdBak(QByteArray& gam, QString& logText);

// Deletes the backup, pending files included.
void DelBak();

// What the end of a career writes, in the app folder: its log archive (a path relative to the
// folder) and, when it has one, its score line and the list that takes it.
struct EndMrk {
    QString archive;
    QString list;
    QByteArray line;
};

// Marks the end before anything of it is written.
platform::WriteError WrtEnd(const EndMrk& end);
// Is all of it written: the archive there and the score line in its list?
bool EndWritten(const EndMrk& end);
// Removes the mark (once the backup is deleted, or the end undone).
void DelEnd();
// An end that is marked: all of it written, it is finished (the backup deleted); anything
// less, it is undone (the archive removed, the backup kept, so the career can end again).
void RcvEnd();

}  // namespace script
