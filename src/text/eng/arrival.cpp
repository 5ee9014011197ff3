// English texts of the arrival at an object and of the sensors.
#include "text/text.h"

#include <array>

namespace txt {

// Sighting texts. The Detected forms are screen sentences and the Log forms are short logbook
// entries.
QString EnemyPlanetDetected() { return QStringLiteral("The sensors have detected an enemy planet."); }
QString EnemyStationDetected() { return QStringLiteral("The sensors have detected an enemy space station."); }
QString EnemyPlanetLog() { return QStringLiteral("Discoverd enemy planet."); }
QString EnemyStationLog() { return QStringLiteral("Discovered enemy space station."); }

// The embedded "\r\n" breaks the line after "at", so kind and name appear on a line of their own.
QString ArrivedAt(const QString& kind, const QString& name)
{
    return QStringLiteral("You have arrived at \r\n") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}

// Builds a quoted question that combines the ship's state with the choice at the object.
// statePhrase is meant to come from ShipState, so it starts with a verb, as in "The Nova is in
// order. Will we attack the enemy or leave Planet Erde?".
QString AttackOrLeave(const QString& shipName, const QString& statePhrase, const QString& kind,
                      const QString& name)
{
    return QStringLiteral("“The ") + shipName + QStringLiteral(" ") + statePhrase +
           QStringLiteral(". Will we attack the enemy or leave ") + kind + QStringLiteral(" ") + name +
           QStringLiteral("?”");
}

// Band 0 is the best state and 9 is the worst. at() throws for any band outside 0 to 9.
QString ShipState(int band)
{
    static const std::array<const char*, 10> phrases = {
        "is completely in order",
        "is in order",
        "is just very slightly damaged",
        "is slightly damaged",
        "is already heavier damaged, but still fit for action",
        "is heavily damaged, but still fit for action",
        "is heavily damaged",
        "is quite heavily damaged",
        "is very heavily damaged. Therefore, a fight can’t be recommended",
        "almost equals a wreck. Therefore, a fight can’t be recommended under no circumstances"};
    return QString::fromUtf8(phrases.at(band));
}

}  // namespace txt
