// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// The sector arrives as text and is inserted unchanged before the final period.
QString EnemyObjectDiscovered(const QString& sector)
{
    return QStringLiteral("Enemy object discovered in space sector ") + sector + QStringLiteral(".");
}

QString AttackNews(const QString& kind, const QString& name)
{
    return QStringLiteral("Zuzuzu on ") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}

// The verb "conquer" is plural, so side is a plural people's name such as Humans() returns. For
// example, this gives "Humans conquer Planet Earth."
QString ConquestNews(const QString& side, const QString& kind, const QString& name)
{
    return side + QStringLiteral(" conquer ") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}

}  // namespace txt
