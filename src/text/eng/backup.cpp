// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

QString InvalidGameBackup() { return QStringLiteral("Invalid game backup"); }

// Codes 1 to 3 name a specific cause. Any other value, including 0 and negatives, falls back to a
// generic disk error.
QString WriteReason(int reason)
{
    switch (reason) {
    case 1: return QStringLiteral("the disk is full");
    case 2: return QStringLiteral("no permission to write");
    case 3: return QStringLiteral("the save folder is missing");
    default: return QStringLiteral("the disk reported an error");
    }
}

// Both messages wrap the same reason. This one reports a single failed save, and the next says
// saving is not possible at all.
QString GameNotSaved(int reason)
{
    return QStringLiteral("The game could not be saved: ") + WriteReason(reason) + QLatin1Char('.');
}

QString CannotSaveGames(int reason)
{
    return QStringLiteral("Games cannot be saved: ") + WriteReason(reason) + QLatin1Char('.');
}

// Product name shown when a second instance is started.
QString AlreadyRunning() { return QStringLiteral("Nebrax is already running."); }

}  // namespace txt
