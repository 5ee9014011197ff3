// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

// Status messages of the overlightspeed drive.
QString PropulsionEngaged() { return QStringLiteral("Overlightspeed propulsion has been engaged."); }
QString ShipStopped() { return QStringLiteral("Ship has been stopped."); }

QString ArrivedAtDestination()
{
    return QStringLiteral("We have arrived at our destination. Overlightspeed propulsion has been disengaged.");
}

// The first text is a spoken alert and the second is a short logbook entry for the same event.
QString OutOfFuel() { return QStringLiteral("We’re out of fuel!"); }
QString RanOutOfFuel() { return QStringLiteral("Ran out of fuel."); }

}  // namespace txt
