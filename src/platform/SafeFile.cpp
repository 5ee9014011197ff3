// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The errno the test seam gives for this step, or 0 when no WriteFault is set or it lets the step
// run.
int injected(WriteStep step, const QString& path)
{
    return WriteFault ? WriteFault(step, path) : 0;
}

// Writes all bytes, resuming after a short write or a signal; 0 or the errno.
int writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write of no bytes while bytes remain would loop forever, so it is reported as an I/O
        // error.
        if (n == 0) return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

// The folder's entry for the renamed file reaches the disk too (best effort: not every file
// system can sync a folder).
void syncFolder(const QString& path)
{
    const int dir = ::open(native(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // When the folder cannot be opened, the rename stands without the folder sync.
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// Sets size and returns the open descriptor, or returns -1 after closing it when the path is
// missing, is not a regular file, or is larger than maxSize.
int openPlain(const QString& path, qint64 maxSize, qint64& size)
{
    // no waiting on a pipe's writer: non-blocking open, and only a plain file is read
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // The checks use fstat on the opened descriptor, so the file checked is the one read. Blocking
    // is restored afterwards so that reads wait for data as usual.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxSize) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = st.st_size;
    return fd;
}

}  // namespace

// Any errno not listed here, EIO among them, maps to Other.
WriteError WriteErrorOf(int error)
{
    switch (error) {
    case 0: return WriteError::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return WriteError::NoPermission;
    case ENOENT:
    case ENOTDIR: return WriteError::NoFolder;
    default: return WriteError::Other;
    }
}

QString PartPath(const QString& path) { return path + QStringLiteral(".part"); }

WriteError RenameFile(const QString& from, const QString& to)
{
    // An injected fault takes the place of the real rename, and both files stay untouched.
    int error = injected(WriteStep::Rename, to);
    if (!error && ::rename(native(from).constData(), native(to).constData()) != 0) error = errno;
    // The folder is synced only after a successful rename, so that the new name reaches the disk
    // as well.
    if (!error) syncFolder(to);
    return WriteErrorOf(error);
}

WriteError WriteWhole(const QString& path, const QByteArray& bytes)
{
    // The part file lies in the same folder as path, so the POSIX rename replaces path in one
    // step.
    const QString part = PartPath(path);
    int error = injected(WriteStep::Open, path);
    int fd = -1;
    if (!error) {
        // O_TRUNC empties a part file that a killed write left behind.
        fd = ::open(native(part).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) error = errno;
    }
    // An injected Open fault returns before any file is made; EIO covers an open that fails
    // without an errno.
    if (fd < 0) return WriteErrorOf(error ? error : EIO);

    error = injected(WriteStep::Write, path);
    if (!error) error = writeAll(fd, bytes.constData(), bytes.size());
    if (!error) error = injected(WriteStep::Sync, path);
    // The data reaches the disk before the rename can make it visible under path.
    if (!error && ::fdatasync(fd) != 0) error = errno;
    // close always runs, but its error counts only when no earlier step failed, so the first error
    // is the one reported.
    if (::close(fd) != 0 && !error) error = errno;
    if (error) {
        ::unlink(native(part).constData());
        return WriteErrorOf(error);
    }
    const WriteError renamed = RenameFile(part, path);
    // After a failed rename the part file is removed, and path keeps its old content.
    if (renamed != WriteError::None) ::unlink(native(part).constData());
    return renamed;
}

WriteError MakeFolder(const QString& folder)
{
    struct stat st {};
    // Something at that name that is not a folder is reported as NoFolder.
    if (::stat(native(folder).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? WriteError::None : WriteError::NoFolder;
    const QString parent = QFileInfo(folder).absolutePath();
    // The root is its own parent, which ends the recursion. For example, /a/b makes /a first when
    // it is missing, then /a/b.
    if (parent != QFileInfo(folder).absoluteFilePath()) {
        const WriteError e = MakeFolder(parent);
        if (e != WriteError::None) return e;
    }
    // EEXIST is no failure: the folder came into being between the stat and the mkdir.
    if (::mkdir(native(folder).constData(), 0755) != 0 && errno != EEXIST) return WriteErrorOf(errno);
    return WriteError::None;
}

WriteError ProbeFolder(const QString& folder)
{
    WriteError e = MakeFolder(folder);
    if (e != WriteError::None) return e;
    const QString probe = folder + QStringLiteral("/.probe");
    // Going through WriteWhole tries every step (open, write, sync and rename) in this folder, and
    // the probe is then removed whether the write succeeded or not.
    e = WriteWhole(probe, QByteArray("ok\n"));
    ::unlink(native(probe).constData());
    return e;
}

bool ReadPlainChunks(const QString& path, qint64 maxSize, qint64 chunk,
                     const std::function<bool(const QByteArray&)>& piece)
{
    qint64 size = 0;
    const int fd = openPlain(path, maxSize, size);
    if (fd < 0) return false;
    // The buffer is chunk bytes, or the file's size when that is smaller, but at least 1 byte. For
    // example, a 300-byte file read in 1 MiB chunks gets a 300-byte buffer, and an empty file gets
    // a 1-byte buffer.
    QByteArray buffer(qsizetype(std::min(chunk, std::max<qint64>(size, 1))), Qt::Uninitialized);
    qint64 total = 0;
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), size_t(buffer.size()));
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        // End of file: every piece was accepted.
        if (n == 0) break;
        // total counts the bytes actually read, which can grow past the size fstat reported.
        total += n;
        // a file that grows while it is read is no backup either
        if (total > maxSize || !piece(n == buffer.size() ? buffer : buffer.left(n))) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

bool ReadPlain(const QString& path, qint64 maxSize, QByteArray& bytes)
{
    bytes.clear();
    // Pieces of at most 1 MiB are appended. On false, bytes may still hold the part that was read
    // before the failure.
    return ReadPlainChunks(path, maxSize, 1 << 20, [&bytes](const QByteArray& p) {
        bytes += p;
        return true;
    });
}

}  // namespace platform
