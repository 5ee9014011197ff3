// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/files.h"

#include <QFile>
#include <gtest/gtest.h>

namespace support {

// A missing or unreadable file gives an empty array, just as an empty file does.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed assertion returns only from this helper; the calling test goes on running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace support
