// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// Both wormhole texts are fixed and name neither the start nor the destination.
QString WormholeGenerated() { return QStringLiteral("Wormhole has been generated."); }
QString ArrivedThroughWormhole() { return QStringLiteral("We have arrived at our destination through the wormhole."); }

}  // namespace txt
