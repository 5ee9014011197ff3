// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// The runs of spaces pad the lines of the left-aligned label.
QString OrderedToCommand()
{
    return QStringLiteral("Immediately after the ship has been docked on  the  planet’s  station, you are ordered to Space Fleet Command.");
}

// The rank is inserted after "a" as a plain word, for example "...to the rank of a Commander.
// Congratulations!...".
QString PromotionSpeech(const QString& rank)
{
    return QStringLiteral("“You’re doing a good job out there. Therefore I may inform you of being promoted to the rank of a ") +
           rank + QStringLiteral(". Congratulations! Keep up the good work!”");
}

// Logbook form of the promotion. It gives the first name before the family name, unlike the German
// OfficerName.
QString LogPromoted(const QString& first, const QString& family, const QString& rank)
{
    return first + QStringLiteral(" ") + family + QStringLiteral(" is promoted ") + rank + QStringLiteral(".");
}

// Two levels of reprimand. Both are quoted speeches addressed to the player by rank.
QString ReprimandMild(const QString& rank)
{
    return QStringLiteral("“Why you’re so cautious, ") + rank +
           QStringLiteral("? I’m sure that you’re an excellent officer. So why you don’t prove it to us?”");
}

QString ReprimandHarsh(const QString& rank)
{
    return QStringLiteral("“What’s the matter with you, ") + rank +
           QStringLiteral("? You’re not in Space Fleet to twiddle your thumbs! Now go out there and start fighting "
                          "against the Torvans! Otherwise we’ll throw you out here so that you’ll have enough time "
                          "for preparing being the Torvans’ slave!”");
}

// Confirmation dialog for leaving the service. The two answers match the question above.
QString ServiceQuitQuestion() { return QStringLiteral("“Do you really want to quit your service at Space Fleet?”"); }
QString ServiceQuitYes() { return QStringLiteral("“Yes, quit service.”"); }
QString ServiceQuitNo() { return QStringLiteral("“No, continue service.”"); }

}  // namespace txt
