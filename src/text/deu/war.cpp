// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// The sector text is inserted as given. The caller passes an already formatted sector label, not a
// number.
QString EnemyObjectDiscovered(const QString& sector)
{
    return QStringLiteral("Feindliches Objekt in Raumsektor ") + sector + QStringLiteral(" entdeckt.");
}

QString AttackNews(const QString& kind, const QString& name)
{
    return QStringLiteral("Zuzuzu auf ") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}

// Side comes first and acts as the plural subject of "erobern", so it should be a plural group
// name such as the one Torvans returns.
QString ConquestNews(const QString& side, const QString& kind, const QString& name)
{
    return side + QStringLiteral(" erobern ") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}

}  // namespace txt
