// SPDX-License-Identifier: GPL-3.0-or-later
// German texts of the new-game dialog and of the new ships.
#include "text/text.h"

namespace txt {

QString YourName() { return QStringLiteral("Ihr Name:"); }
QString SurnameCaption() { return QStringLiteral("Nachname"); }
QString FirstNamesCaption() { return QStringLiteral("Vorname(n)"); }
QString NicknameCaption() { return QStringLiteral("Spitzname (optional)"); }
QString DifficultyCaption() { return QStringLiteral("Schwierigkeitsgrad:"); }
QString CurrentGameLost() { return QStringLiteral("Das aktuelle Spiel wird verloren gehen!"); }
QString OkCaption() { return QStringLiteral("OK"); }
QString CancelCaption() { return QStringLiteral("Abbrechen"); }

// Log line with rank and full names: "<rank> <first> <family> erhält das Kommando über die SFS
// <ship>."
QString TakesCommandLog(const QString& rank, const QString& first, const QString& family,
                        const QString& ship)
{
    return rank + QStringLiteral(" ") + first + QStringLiteral(" ") + family +
           QStringLiteral(" erhält das Kommando über die SFS ") + ship + QStringLiteral(".");
}

// Puts the feminine article "Die" before the ship name, as the combat texts do.
QString ShipReadyForAction(const QString& ship)
{
    return QStringLiteral("Die ") + ship + QStringLiteral(" ist jetzt vollständig einsatzbereit.");
}

// Names the incoming ship and refers to the Skyliner, the ship from the story, in fixed text.
QString NewShip1Letter(const QString& ship)
{
    return QStringLiteral("„Außerdem halten wir es für an der Zeit, Ihnen ein anderes Schiff zu geben. In "
                          "wenigen Tagen trifft die SFS ") +
           ship +
           QStringLiteral(" hier ein, deren Kommando Sie übernehmen. Sie werden mit ihr sicher so "
                          "gute Arbeit leisten wie mit der Skyliner.“");
}

// Gives no ship name; NameNewShip asks the player for one. It also warns that the wormhole
// generator must be readjusted at a station after each use.
QString NewShip2Letter()
{
    return QStringLiteral(
        "„Außerdem halten wir es für an der Zeit, Ihnen ein anderes Schiff zu geben. In wenigen Tagen "
        "trifft hier ein brandneues Schiff ein, dessen Kommando Sie übernehmen. Es ist eines der "
        "wenigen, die schon einen Wurmlochgenerator besitzen. Beachten Sie aber, dass der Generator "
        "nach jedem Einsatz auf einer Station neu eingestellt werden muss. Zu lange Wurmlöcher "
        "können das Schiff außerdem schwer beschädigen.“");
}

QString NameNewShip() { return QStringLiteral("Sie dürfen Ihrem neuen Schiff einen Namen geben. Wie soll es heißen?"); }
QString SfsCaption() { return QStringLiteral("SFS"); }

}  // namespace txt
