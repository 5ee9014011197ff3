// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// The first text reports that the wormhole was made, and the second reports arriving through it.
QString WormholeGenerated() { return QStringLiteral("Wurmloch wurde erzeugt."); }
QString ArrivedThroughWormhole() { return QStringLiteral("Wir haben unser Ziel durch das Wurmloch erreicht."); }

}  // namespace txt
