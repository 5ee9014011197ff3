// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

#include <array>

namespace txt {

// Names of the peoples. They are used as the side in news and conquest texts, which is why they
// are plural forms.
QString Humans() { return QStringLiteral("Menschen"); }
QString Apaars() { return QStringLiteral("Apa’ar"); }
QString Torvans() { return QStringLiteral("Torvans"); }
QString Xroaks() { return QStringLiteral("Xroaks"); }
QString Planet() { return QStringLiteral("Planet"); }
QString SpaceStation() { return QStringLiteral("Raumstation"); }
// Unlike Planet and SpaceStation, this one ends in a space, so the sector label can be appended
// directly.
QString SpaceSector() { return QStringLiteral("Raumsektor "); }

// Returns a star or station name by zero-based index.
QString ObjectName(int index)
{
    static const std::array<const char*, 96> names = {
        "Alpha", "Apa’ar", "Beta", "Bright Place", "Chi", "December", "Delta", "Don du Ciel",
        "Epsilon", "Erde", "Eta", "Fortune", "Gamma", "Goldstein", "Homeland", "Jota",
        "Joyet", "KaJayBar", "KaJayLoq", "KaJayQos", "KaJaySeb", "KaKenBar", "KaKenLoq",
        "KaKenQos", "KaKenSeb", "KaMelBar", "KaMelLoq", "KaMelQos", "KaMelSeb", "Kappa",
        "Karon", "KaTinBar", "KaTinLoq", "KaTinQos", "KaTinSeb", "Kennedy", "La’arta",
        "Lambda", "Lanceford", "Lata’alan", "Lokin", "Manhattan", "My", "Nevada", "Ny",
        "Omega", "Omikron", "Pakan", "Palazzo", "Pandorra", "Pe’ishena", "Pesho’ilan", "Phi",
        "Pi", "Psi", "Qalon", "Torvan", "Qilas", "Ra’orena", "Rave’olan", "Rho", "Serej",
        "Shakespeare", "Sigma", "Sörensson", "Taqon", "Tau", "Theta", "Tokyo", "Ulysses",
        "Vesan", "Vi’alan", "Vi’erena", "Wetas", "Xi", "Xroak", "Yajar", "Ypsilon", "Zarop",
        "ZeJayBar", "ZeJayLoq", "ZeJayQos", "ZeJaySeb", "ZeKenBar", "ZeKenLoq", "ZeKenQos",
        "ZeKenSeb", "ZeMelBar", "ZeMelLoq", "ZeMelQos", "ZeMelSeb", "Zeta", "ZeTinBar",
        "ZeTinLoq", "ZeTinQos", "ZeTinSeb"};
    // at() checks the index against the array size of 96 and throws std::out_of_range outside 0 to
    // 95. fromUtf8 keeps the names with typographic apostrophes and umlauts intact.
    return QString::fromUtf8(names.at(index));
}

}  // namespace txt
