// German texts of the arrival at an object and of the sensors.
#include "text/text.h"

#include <array>

namespace txt {

// The two "detected" texts are the messages shown; the two "Log" texts below are the shorter log
// entries.
QString EnemyPlanetDetected() { return QStringLiteral("Die Sensoren haben einen feindlichen Planeten aufgespürt."); }
QString EnemyStationDetected() { return QStringLiteral("Die Sensoren haben eine feindliche Raumstation aufgespürt."); }
QString EnemyPlanetLog() { return QStringLiteral("Feindlichen Planeten entdeckt."); }
QString EnemyStationLog() { return QStringLiteral("Feindliche Raumstation entdeckt."); }

// The line break after "bei" puts kind and name on a second line: "Planet" and "Earth" give "Sie
// sind bei \r\nPlanet Earth angekommen."
QString ArrivedAt(const QString& kind, const QString& name)
{
    return QStringLiteral("Sie sind bei \r\n") + kind + QStringLiteral(" ") + name + QStringLiteral(" angekommen.");
}

// statePhrase is meant to be a ShipState phrase; the German quotes „ and “ frame the whole
// question as speech.
QString AttackOrLeave(const QString& shipName, const QString& statePhrase, const QString& kind,
                      const QString& name)
{
    return QStringLiteral("„Die ") + shipName + QStringLiteral(" ") + statePhrase +
           QStringLiteral(". Werden wir den Feind angreifen oder ") + kind + QStringLiteral(" ") + name +
           QStringLiteral(" verlassen?“");
}

// Band 0 is an intact ship and 9 nearly a wreck; at() throws std::out_of_range outside 0..9.
QString ShipState(int band)
{
    static const std::array<const char*, 10> phrases = {
        "ist vollkommen in Ordnung",
        "ist in Ordnung",
        "ist nur sehr leicht beschädigt",
        "ist leicht beschädigt",
        "ist zwar bereits stärker beschädigt, aber noch immer kampftauglich",
        "ist stark beschädigt, aber noch kampftauglich",
        "ist stark beschädigt",
        "ist ziemlich stark beschädigt",
        "ist sehr stark beschädigt. Ein Kampf ist daher nicht zu empfehlen",
        "kommt fast schon einem Wrack gleich. Ein Kampf ist daher unter keinen Umständen mehr zu empfehlen"};
    return QString::fromUtf8(phrases.at(band));
}

}  // namespace txt
