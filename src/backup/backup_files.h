#pragma once
// The two files of the backup, data/current.gam and data/current.log, and how they are replaced
// as one. Each file is written whole under a pending name first; the pending game file, once
// complete, commits the new pair, and the pending files then take the place of the old ones.
// Whoever finds a committed pair still pending (after a crash) completes the move, so a reader
// always gets either the old pair or the new one, never one file of each.
#include <QByteArray>
#include <QString>

namespace script {

QString GamPath();   // data/current.gam
QString LogPath();   // data/current.log

// Replaces both files; false (and the old pair untouched) when either cannot be written.
bool WrtBak(const QByteArray& gam, const QByteArray& log);

// Completes a pair that a crash left pending, or discards one that was never committed.
void RcvBak();

// Is there a backup to continue? (data/current.gam, once a pending pair is completed)
bool BakExs();

// Reads both files; false when either is missing, unreadable or larger than a backup can be.
bool RdBak(QByteArray& gam, QByteArray& log);

// Deletes the backup, pending files included.
void DelBak();

}  // namespace script
