// SPDX-License-Identifier: GPL-3.0-or-later
// English texts of the sensors.
#include "text/text.h"

namespace txt {

// Each of these four texts is fixed and carries no object name or sector, unlike StayOn or
// EnemyObjectDiscovered.
QString EnemyPlanetDetected() { return QStringLiteral("The sensors have detected an enemy planet."); }
QString EnemyStationDetected() { return QStringLiteral("The sensors have detected an enemy space station."); }
QString EnemyPlanetLog() { return QStringLiteral("Discoverd enemy planet."); }
QString EnemyStationLog() { return QStringLiteral("Discovered enemy space station."); }

}  // namespace txt
