// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

QString InvalidGameBackup() { return QStringLiteral("Spielsicherung fehlerhaft"); }

// Maps a failure code to a sentence with no final period: 1 is a full disk, 2 is no write
// permission and 3 is a missing backup folder; 0, negative values and every other code fall to the
// generic disk-error text.
QString WriteReason(int reason)
{
    switch (reason) {
    case 1: return QStringLiteral("Der Datenträger ist voll");
    case 2: return QStringLiteral("Keine Schreibberechtigung");
    case 3: return QStringLiteral("Der Ordner für die Sicherung fehlt");
    default: return QStringLiteral("Der Datenträger meldet einen Fehler");
    }
}

// Appends the reason and then the closing period, so reason 2 gives "…gesichert werden. Keine
// Schreibberechtigung."
QString GameNotSaved(int reason)
{
    return QStringLiteral("Das Spiel konnte nicht gesichert werden. ") + WriteReason(reason) +
           QLatin1Char('.');
}

QString CannotSaveGames(int reason)
{
    return QStringLiteral("Spiele können nicht gesichert werden. ") + WriteReason(reason) +
           QLatin1Char('.');
}

QString AlreadyRunning() { return QStringLiteral("Nebrax läuft bereits."); }

}  // namespace txt
