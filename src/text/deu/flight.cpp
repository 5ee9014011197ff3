// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/text.h"

namespace txt {

QString PropulsionEngaged() { return QStringLiteral("Überlichtgeschwindigkeitsantrieb wurde aktiviert."); }
QString ShipStopped() { return QStringLiteral("Schiff wurde gestoppt."); }

// Reports the arrival and the drive shutdown in one message, unlike ShipStopped.
QString ArrivedAtDestination()
{
    return QStringLiteral("Wir haben unser Ziel erreicht. Überlichtgeschwindigkeitsantrieb wurde deaktiviert.");
}

// OutOfFuel is the spoken alert with an exclamation mark; RanOutOfFuel is the short statement
// form.
QString OutOfFuel() { return QStringLiteral("Uns ist der Treibstoff ausgegangen!"); }
QString RanOutOfFuel() { return QStringLiteral("Treibstoff ausgegangen."); }

}  // namespace txt
