// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resuming a game from the backup.
#include <QString>

namespace script {

// A new world, then the backup read over it and checked against its checksum: true with the
// saved state in place and the saved log in logText; false when a file is missing or damaged.
// The objects' markers must exist: they keep the visibility the backup restores.
bool LodBak(QString& logText);

}  // namespace script
