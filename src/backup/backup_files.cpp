// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/backup_files.h"

#include <QFile>
#include <QFileInfo>

#include "backup/backup_format.h"
#include "platform/AppFolder.h"

namespace script {

using platform::WriteError;

// The game file is one line of a few kilobytes; the log grows by an entry or two a game day.
// Anything larger is not a backup and is not read into memory.
constexpr qint64 GamMaxSize = 1 << 20;
constexpr qint64 LogMaxSize = 64 << 20;
constexpr qint64 EndMaxSize = 64 << 10;

QString GamPath() { return platform::dataPath(QStringLiteral("current.gam")); }
QString LogPath() { return platform::dataPath(QStringLiteral("current.log")); }
QString EndPath() { return platform::appFolder() + QStringLiteral("/data/current.end"); }
static QString Pending(const QString& path) { return path + QStringLiteral(".new"); }
static QString InHome(const QString& relative)
{
    return platform::appFolder() + QLatin1Char('/') + relative;
}

static void RcvPair()
{
    const QString gamNew = Pending(GamPath()), logNew = Pending(LogPath());
    if (QFile::exists(gamNew)) {
        if (QFile::exists(logNew) && platform::RenameFile(logNew, LogPath()) != WriteError::None)
            return;
        platform::RenameFile(gamNew, GamPath());
    } else if (QFile::exists(logNew)) {
        QFile::remove(logNew);
    }
    // what a killed write left half done
    for (const QString& p : {Pending(GamPath()), Pending(LogPath()), EndPath()})
        QFile::remove(platform::PartPath(p));
}

void RcvBak()
{
    RcvPair();
    RcvEnd();
}

WriteError WrtBak(const QByteArray& gam, const QByteArray& log)
{
    RcvBak();
    WriteError e = platform::MakeFolder(platform::appFolder() + QStringLiteral("/data"));
    if (e == WriteError::None) e = platform::WriteWhole(Pending(LogPath()), log);
    if (e != WriteError::None) return e;
    e = platform::WriteWhole(Pending(GamPath()), gam);
    if (e != WriteError::None) {
        QFile::remove(Pending(LogPath()));
        return e;
    }
    RcvPair();   // committed: the pair counts from here even if a move has to wait
    return WriteError::None;
}

bool BakExs()
{
    RcvBak();
    return QFile::exists(GamPath());
}

bool RdBak(QByteArray& gam, QByteArray& log)
{
    RcvBak();
    return platform::ReadPlain(GamPath(), GamMaxSize, gam) &&
           platform::ReadPlain(LogPath(), LogMaxSize, log);
}

bool RdBak(QByteArray& gam, QString& logText)
{
    RcvBak();
    if (!platform::ReadPlain(GamPath(), GamMaxSize, gam)) return false;
    LogRdr reader(QFileInfo(LogPath()).size());
    return platform::ReadPlainChunks(LogPath(), LogMaxSize, 1 << 20,
                                     [&reader](const QByteArray& p) { return reader.Add(p); }) &&
           reader.End(logText);
}

void DelBak()
{
    // the pending game file first: it alone could bring a deleted backup back
    for (const QString& p : {Pending(GamPath()), Pending(LogPath()), GamPath(), LogPath()})
        QFile::remove(p);
}

// ---- the end of a career ----
// The mark is a few lines: "archive", TAB, the archive's path; "list", TAB, the list's path,
// TAB, the score line without its CR LF.
static const QByteArray Crlf = QByteArrayLiteral("\r\n");

WriteError WrtEnd(const EndMrk& end)
{
    QByteArray mark = "archive\t" + end.archive.toUtf8() + '\n';
    if (!end.line.isEmpty()) {
        const QByteArray line = end.line.endsWith(Crlf) ? end.line.chopped(2) : end.line;
        mark += "list\t" + end.list.toUtf8() + '\t' + line + '\n';
    }
    WriteError e = platform::MakeFolder(platform::appFolder() + QStringLiteral("/data"));
    return e == WriteError::None ? platform::WriteWhole(EndPath(), mark) : e;
}

static bool RdEnd(EndMrk& end)
{
    QByteArray mark;
    if (!platform::ReadPlain(EndPath(), EndMaxSize, mark) || !mark.endsWith('\n')) return false;
    mark.chop(1);
    for (const QByteArray& row : mark.split('\n')) {
        const qsizetype tab = row.indexOf('\t');
        const QByteArray key = row.left(tab), rest = row.mid(tab + 1);
        if (tab < 0) return false;
        if (key == "archive") {
            end.archive = QString::fromUtf8(rest);
        } else if (key == "list") {
            const qsizetype second = rest.indexOf('\t');
            if (second < 0) return false;
            end.list = QString::fromUtf8(rest.left(second));
            end.line = rest.mid(second + 1) + Crlf;
        } else {
            return false;
        }
    }
    return !end.archive.isEmpty();
}

bool EndWritten(const EndMrk& end)
{
    if (!QFileInfo(InHome(end.archive)).isFile()) return false;
    if (end.line.isEmpty()) return true;
    QByteArray list;
    return platform::ReadPlain(InHome(end.list), qint64(1) << 30, list) && list.contains(end.line);
}

void DelEnd() { QFile::remove(EndPath()); }

void RcvEnd()
{
    if (!QFileInfo::exists(EndPath())) return;
    EndMrk end;
    if (RdEnd(end)) {
        if (EndWritten(end)) {
            DelBak();
        } else {
            QFile::remove(InHome(end.archive));
        }
    }
    DelEnd();
}

}  // namespace script
