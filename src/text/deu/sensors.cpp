// SPDX-License-Identifier: GPL-3.0-or-later
// German texts of the sensors.
#include "text/text.h"

namespace txt {

// Each sighting has two texts. The Detected forms are full sentences naming the sensors, and the
// Log forms are short entries for the logbook.
QString EnemyPlanetDetected() { return QStringLiteral("Die Sensoren haben einen feindlichen Planeten aufgespürt."); }
QString EnemyStationDetected() { return QStringLiteral("Die Sensoren haben eine feindliche Raumstation aufgespürt."); }
QString EnemyPlanetLog() { return QStringLiteral("Feindlichen Planeten entdeckt."); }
QString EnemyStationLog() { return QStringLiteral("Feindliche Raumstation entdeckt."); }

}  // namespace txt
