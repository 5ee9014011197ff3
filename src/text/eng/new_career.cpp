// SPDX-License-Identifier: GPL-3.0-or-later
// English texts of the new-game dialog and of the new ships.
#include "text/text.h"

namespace txt {

QString YourName() { return QStringLiteral("Your name:"); }
QString SurnameCaption() { return QStringLiteral("Surname"); }
QString FirstNamesCaption() { return QStringLiteral("First name(s)"); }
QString NicknameCaption() { return QStringLiteral("Nickname (optional)"); }
QString DifficultyCaption() { return QStringLiteral("Difficulty level:"); }
QString CurrentGameLost() { return QStringLiteral("The current game will be lost!"); }
QString OkCaption() { return QStringLiteral("OK"); }
QString CancelCaption() { return QStringLiteral("Cancel"); }

// The pieces are joined with single blanks in rank, first, family order. For example,
// "Lieutenant", "John", "Smith", "Skyliner" gives "Lieutenant John Smith takes command over the
// SFS Skyliner." An empty piece still leaves both of its blanks.
QString TakesCommandLog(const QString& rank, const QString& first, const QString& family,
                        const QString& ship)
{
    return rank + QStringLiteral(" ") + first + QStringLiteral(" ") + family +
           QStringLiteral(" takes command over the SFS ") + ship + QStringLiteral(".");
}

// The ship's name is used as given, after "The " and without "SFS". For example, "Skyliner" gives
// "The Skyliner is now completely ready for action."
QString ShipReadyForAction(const QString& ship)
{
    return QStringLiteral("The ") + ship + QStringLiteral(" is now completely ready for action.");
}

// The drawn ship's name goes between the two fixed parts, right after "SFS ". The letter's opening
// and closing quotes are part of the text, and its mention of the Skyliner is fixed.
QString NewShip1Letter(const QString& ship)
{
    return QStringLiteral("“We’ve also the opinion that it’s time to assign you another ship. In a few "
                          "days the SFS ") +
           ship +
           QStringLiteral(" will arrive here on which you’ll take the command. We’re sure that "
                          "you’ll do the same good work with her as you did with the Skyliner in "
                          "the last few years.”");
}

// The runs of blanks and the hyphenations set the lines of the letter.
QString NewShip2Letter()
{
    return QStringLiteral(
        "“We’ve  also the opinion that it’s time to as- sign   you   another  ship.  In  a  few  "
        "days  a brand-new  vessel will arrive here on which you’ll take the command. It’s one of "
        "the few ships   that   are   already   equipped  with  a wormhole propulsion system. But "
        "note that the  generator  has  to  be  re-adjusted  on a station  after  a  single  use  "
        "to  be  available again. Furthermore, the ship can be strong- ly  damaged  when  flying  "
        "through too long wormholes.”");
}

// Unlike NewShip1Letter, the wormhole letter takes no name, and this question asks for one.
QString NameNewShip() { return QStringLiteral("You may give your new ship a name. How shall it be called?"); }
QString SfsCaption() { return QStringLiteral("SFS"); }

}  // namespace txt
