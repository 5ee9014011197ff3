// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// The runs of spaces pad the lines of the left-aligned labels.
QString WarningTalk()
{
    return QStringLiteral("The   ship’s   Second   Commanding  Officer wants to have a talk with you.");
}

QString WarningYear()
{
    return QStringLiteral("“I  hope  you  didn’t  forget  the reason why we’re   out   there.   We   fought  against  the Torvans not once in the last twelve months. You know that, don’t you?”");
}

QString WarningHalfYear()
{
    return QStringLiteral("“I  hope  you didn’t forget our conversation we  had six months ago. Since that time we still have had no fight against the Torvans. I really  don’t  know  how  long the crew puts up with this situation.”");
}

}  // namespace txt
