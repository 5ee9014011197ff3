// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

#include <array>

namespace txt {

// Final message of a game, looked up by a one-based end code.
QString EndReason(int code)
{
    static const std::array<const char*, 19> reasons = {
        "You have quit your service at Space Fleet.",
        "Your crew mutinies. The Second Commanding Officer has taken command of the ship.",
        "You arrived at the galaxy’s center where your ship was engulfed by a supermassive "
        "black hole.",
        "You ran out of fuel. A ship of Space Fleet was able to rescue you. Yet, because of "
        "your failure you lost your command.",
        "You ran out of fuel. Before Space Fleet was able to rescue you, your ship has been "
        "destroyed by the Torvans.",
        "You ran ouf of fuel. Your ship has never been found.",
        "While flying through the wormhole, your heavily damaged ship has been destroyed.",
        "Because of cowardice you have been thrown out of Space Fleet.",
        "Victory! The Torvan fleet has been weakened so badly that the enemy was forced to "
        "surrender. The war is won and mankind remains free!",
        "Victory! The Torvans do not have enough resources to continue war and were forced to "
        "surrender. The war is won and mankind remains free!",
        "Defeat! The Allied Fleet has been weakened so badly that humans and Apa’ars were "
        "forced to surrender. The war is lost and mankind has been enslaved by the Torvans.",
        "Defeat! Humans and Apa’ars do not have enough resources to continue war and were "
        "forced to surrender. The war is lost and mankind has been enslaved by the Torvans.",
        "Because of your excellent work in Space Fleet you were promoted Admiral. Yet, because "
        "of your advanced age, Fleet Command decided not longer to send you to the front.",
        "Because of your advanced age, Fleet Command decided not longer to send you to the "
        "front.",
        "Because of your advanced age, your crew recommended handing over your command.",
        "The station on which your ship has been docked has been conquered by the Torvans. "
        "You are now their prisoner.",
        "In battle against the Torvans, your ship has been destroyed.",
        "Victory! The Torvans paniced by the advance of the Allied Fleet and were forced to "
        "surrender. The war is won and mankind remains free!",
        "Defeat! The humans and Apa’ar paniced by the advance of the Torvan fleet and were "
        "forced to surrender. The war is lost and mankind has been enslaved by the Torvans."};
    // Codes are checked before indexing, so 0 or anything above 19 yields an empty QString. Code 1
    // maps to index 0, the quit-service text.
    if (code < 1 || code > int(reasons.size())) return {};
    return QString::fromUtf8(reasons[code - 1]);
}

// Joins rank, first name and family name with single spaces. The char arguments are converted to
// QChar by QString's operator+.
static QString commander(const QString& rank, const QString& first, const QString& family)
{
    return rank + ' ' + first + ' ' + family;
}

// Each log line starts with the full commander string from the helper above.
QString LogQuitService(const QString& rank, const QString& first, const QString& family)
{
    return commander(rank, first, family) + QStringLiteral(" quits his service at Space Fleet.");
}

QString LogThrownOut(const QString& rank, const QString& first, const QString& family)
{
    return commander(rank, first, family) + QStringLiteral(" is thrown out of Space Fleet.");
}

QString LogLostCommand(const QString& rank, const QString& first, const QString& family,
                       const QString& ship)
{
    return commander(rank, first, family) + QStringLiteral(" loses command over the SFS ") +
           ship + '.';
}

// An Admiral promotion log carries no old rank, so only the names are joined here.
QString LogPromotedAdmiral(const QString& first, const QString& family)
{
    return first + ' ' + family + QStringLiteral(" is promoted Admiral.");
}

QString LogHandOver(const QString& rank, const QString& first, const QString& family,
                    const QString& ship)
{
    return commander(rank, first, family) + QStringLiteral(" hands over command of the SFS ") +
           ship + '.';
}

// Band 0 means a coward and 9 means a hero, the same 0 to 9 scale as ShipState. at() throws
// std::out_of_range outside that range.
QString RatingWord(int band)
{
    static const std::array<const char*, 10> words = {
        "a coward",
        "a very timid officer",
        "a timid officer",
        "a very cautious officer",
        "a cautious officer",
        "a zealous officer",
        "a very zealous officer",
        "a courageous officer",
        "a very courageous officer",
        "a hero"};
    return QString::fromUtf8(words.at(band));
}

// Levels are zero-based, from 0 (very low) to 4 (very high), unlike ResourcesWord, which starts at
// 1.
QString DifficultyLevel(int level)
{
    static const std::array<const char*, 5> levels = {"very low", "low", "average", "high",
                                                      "very high"};
    return QString::fromUtf8(levels.at(level));
}

// Builds the career line from RatingWord, so an out-of-range band throws here too. For example,
// (52, "Captain", 9) gives "...rank of a Captain. In Space Fleet you were in the end known as a
// hero.".
QString CareerSummary(int age, const QString& rank, int band)
{
    return QStringLiteral("Until the age of ") + QString::number(age) +
           QStringLiteral(" you reached the rank of a ") + rank +
           QStringLiteral(". In Space Fleet you were in the end known as ") + RatingWord(band) +
           '.';
}

// The sentence ends without a number, so the caller shows the score after it.
QString ScoreSentence(int level)
{
    return QStringLiteral("Considering the ") + DifficultyLevel(level) +
           QStringLiteral(" difficulty level, this game is rated with a score of");
}

QString CareerNotWritten()
{
    return QStringLiteral("The log or the score could not be saved. The backup has been kept.");
}

}  // namespace txt
