// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HomeLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

#include "platform/AppFolder.h"

namespace platform {

HomeLock TakeHomeLock()
{
    static std::unique_ptr<QLockFile> lock;
    const QString home = appFolder();
    if (!QFileInfo(home).isDir()) QDir().mkpath(home);
    lock = std::make_unique<QLockFile>(home + QStringLiteral("/nebrax.lock"));
    // held as long as its copy runs, however long: only a dead copy's lock is stale
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return HomeLock::Taken;
    const bool held = lock->error() == QLockFile::LockFailedError;
    lock.reset();
    return held ? HomeLock::Held : HomeLock::Failed;
}

}  // namespace platform
