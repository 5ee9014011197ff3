// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files the game must never lose: written whole beside the old one and put in its place only
// once every byte is on the disk, and read only when they are plain files.
#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Why a write failed, in the words the player is given.
enum class WriteError { None, DiskFull, NoPermission, NoFolder, Other };

// The reason for an errno value.
WriteError WriteErrorOf(int error);

// Writes bytes to path through a temporary file beside it (path + ".part"): every write, the
// flush to the disk and the rename are checked, and the rename comes only when all succeeded.
// On any failure the temporary file is removed and a file already at path stays as it was.
// The folder must exist.
WriteError WriteWhole(const QString& path, const QByteArray& bytes);

// The temporary file WriteWhole writes to (a killed program may leave one behind).
QString PartPath(const QString& path);

// Renames from to to, replacing to; the reason when it fails.
WriteError RenameFile(const QString& from, const QString& to);

// Makes a folder and the folders above it that are missing; the reason when it cannot.
WriteError MakeFolder(const QString& folder);

// Can a file be written in this folder (made when missing)? Writes and removes a small file.
WriteError ProbeFolder(const QString& folder);

// A test seam: the steps of a write where a failure can be injected. The function returns the
// errno a step fails with (0: the step runs as usual).
enum class WriteStep { Open, Write, Sync, Rename };
inline std::function<int(WriteStep, const QString& path)> WriteFault;

// Reads a plain file whole, at most maxSize bytes; false when it is missing, unreadable,
// larger, or not a plain file (a pipe, a device or a folder is refused at once, never waited on).
bool ReadPlain(const QString& path, qint64 maxSize, QByteArray& bytes);

// The same, handing the file over in pieces of at most chunk bytes (the whole file is never in
// memory at once); false when a piece is refused or the file cannot be read.
bool ReadPlainChunks(const QString& path, qint64 maxSize, qint64 chunk,
                     const std::function<bool(const QByteArray&)>& piece);

}  // namespace platform
