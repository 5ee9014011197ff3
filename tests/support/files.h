// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files read and written by the tests.
#include <QByteArray>
#include <QString>

namespace support {

// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

// Writes the bytes as the whole file (a test failure when that is not possible).
void WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace support
