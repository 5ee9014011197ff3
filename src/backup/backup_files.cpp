#include "backup/backup_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <filesystem>

#include "platform/AppFolder.h"

namespace script {

// The game file is one line of a few kilobytes; the log grows by an entry or two a game day.
// Anything larger is not a backup and is not read into memory.
constexpr qint64 GamMaxSize = 1 << 20;
constexpr qint64 LogMaxSize = 64 << 20;

QString GamPath() { return platform::dataPath(QStringLiteral("current.gam")); }
QString LogPath() { return platform::dataPath(QStringLiteral("current.log")); }
static QString Pending(const QString& path) { return path + QStringLiteral(".new"); }

static bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

static bool Replace(const QString& from, const QString& to)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), ec);
    return !ec;
}

void RcvBak()
{
    const QString gamNew = Pending(GamPath()), logNew = Pending(LogPath());
    if (QFile::exists(gamNew)) {
        if (QFile::exists(logNew) && !Replace(logNew, LogPath())) return;
        Replace(gamNew, GamPath());
    } else if (QFile::exists(logNew)) {
        QFile::remove(logNew);
    }
}

bool WrtBak(const QByteArray& gam, const QByteArray& log)
{
    RcvBak();
    QDir().mkpath(platform::dataPath(QString()));
    if (!WriteWhole(Pending(LogPath()), log)) return false;
    if (!WriteWhole(Pending(GamPath()), gam)) {
        QFile::remove(Pending(LogPath()));
        return false;
    }
    RcvBak();
    return true;
}

bool BakExs()
{
    RcvBak();
    return QFile::exists(GamPath());
}

static bool ReadWhole(const QString& path, qint64 maxSize, QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > maxSize) return false;
    bytes = f.read(maxSize + 1);
    return bytes.size() <= maxSize && f.error() == QFileDevice::NoError;
}

bool RdBak(QByteArray& gam, QByteArray& log)
{
    RcvBak();
    return ReadWhole(GamPath(), GamMaxSize, gam) && ReadWhole(LogPath(), LogMaxSize, log);
}

void DelBak()
{
    // the pending game file first: it alone could bring a deleted backup back
    for (const QString& p : {Pending(GamPath()), Pending(LogPath()), GamPath(), LogPath()})
        QFile::remove(p);
}

}  // namespace script
