// SPDX-License-Identifier: GPL-3.0-or-later
// German texts of the encounters, the tactical battle and the capture.
#include "text/text.h"

#include <array>

namespace txt {

QString YesWeAttack() { return QStringLiteral("„Ja, wir greifen an!“"); }
QString NoWeContinue() { return QStringLiteral("„Nein, wir setzen unsere Reise fort.“"); }
QString WeAttack() { return QStringLiteral("„Wir greifen an!“"); }
QString WeLeave() { return QStringLiteral("„Wir fliegen weiter.“"); }
// statePhrase is placed right after the ship name, so it has to begin with a verb; every ShipState
// phrase does, starting with "ist" or "kommt".
QString ShipDetected(const QString& shipName, const QString& statePhrase)
{
    return QStringLiteral("„Die Sensoren haben ein torvanisches Schiff aufgespürt. Die ") + shipName +
           QStringLiteral(" ") + statePhrase + QStringLiteral(". Sollen wir angreifen?“");
}
// Band 0 is an intact ship and 9 a near-wreck; at() throws std::out_of_range for any band outside
// 0..9 instead of reading past the table.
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
QString ArrivedAt(const QString& kind, const QString& name)
{
    // The CR LF pair puts kind and name on a second line; ArrivedAtLog builds the same sentence on
    // one line.
    return QStringLiteral("Sie sind bei \r\n") + kind + QStringLiteral(" ") + name + QStringLiteral(" angekommen.");
}
// Quoted like ShipDetected, but the question also offers to leave the place given by kind and
// name.
QString AttackOrLeave(const QString& shipName, const QString& statePhrase, const QString& kind,
                      const QString& name)
{
    return QStringLiteral("„Die ") + shipName + QStringLiteral(" ") + statePhrase +
           QStringLiteral(". Sollen wir angreifen oder ") + kind + QStringLiteral(" ") + name +
           QStringLiteral(" verlassen?“");
}
QString ArrivedAtLog(const QString& kind, const QString& name)
{
    return QStringLiteral("Bei ") + kind + QStringLiteral(" ") + name + QStringLiteral(" angekommen.");
}

QString TacticalWeaponSystems() { return QStringLiteral("TAKTIK/WAFFENSYSTEME"); }
QString Ammunition() { return QStringLiteral("Munition"); }
QString AmmunitionLow() { return QStringLiteral("Munition wird knapp!"); }
QString OutOfAmmunition() { return QStringLiteral("Keine Munition mehr!"); }
QString ShipStateCritical() { return QStringLiteral("WARNUNG! Schiffszustand kritisch!"); }
QString TorvanVessel() { return QStringLiteral("Torvanisches Schiff"); }
QString InWeaponsRange() { return QStringLiteral("Wir sind in Waffenreichweite!"); }
QString WeaponsFailed() { return QStringLiteral("Waffensysteme ausgefallen! Reparatur im Gange ..."); }
QString WeaponsAvailable() { return QStringLiteral("Waffen wieder funktionsfähig!"); }
QString LightHit() { return QStringLiteral("Leichter Treffer!"); }
// percent is printed as given, so 35 gives "Schwerer Treffer! Struktur bei 35 Prozent!".
QString HeavyHit(int percent)
{
    return QStringLiteral("Schwerer Treffer! Struktur bei ") + QString::number(percent) + QStringLiteral(" Prozent!");
}
QString VesselDestroyed() { return QStringLiteral("Das feindliche Schiff wurde zerstört!"); }
QString DestroyedVesselLog() { return QStringLiteral("Feindliches Schiff zerstört."); }
QString EscapedFromBattle() { return QStringLiteral("Wir konnten aus dem Kampf flüchten."); }
QString FoughtVesselLog() { return QStringLiteral("Gegen feindliches Schiff gekämpft."); }
// ArrivedAndAttackedLog, CaptureFailedLog and CapturedLog share the stem "Bei <kind> <name>
// angekommen" and differ only in the outcome clause.
QString ArrivedAndAttackedLog(const QString& kind, const QString& name)
{
    return QStringLiteral("Bei ") + kind + QStringLiteral(" ") + name + QStringLiteral(" angekommen und angegriffen.");
}
QString HiddenName() { return QStringLiteral("SilbernerFalk"); }

QString BoardingWait()
{
    return QStringLiteral("Die feindliche Verteidigung ist durchbrochen. Einige Ihrer Männer sollen nun das "
                          "Objekt einnehmen, und Sie warten auf Nachricht von ihnen...");
}
QString CaptureFailed()
{
    return QStringLiteral("Ihre Männer hatten keinen Erfolg. Viele von ihnen haben es nicht zurück zum Schiff "
                          "geschafft und sind nun Gefangene der Torvans oder tot.");
}
QString CaptureFailedLog(const QString& kind, const QString& name)
{
    return QStringLiteral("Bei ") + kind + QStringLiteral(" ") + name +
           QStringLiteral(" angekommen, angegriffen und erfolglos geentert.");
}
QString CapturedLog(const QString& kind, const QString& name)
{
    return QStringLiteral("Bei ") + kind + QStringLiteral(" ") + name + QStringLiteral(" angekommen, angegriffen und erobert.");
}
// Each branch of the conditional carries its own spaces, so exactly one space surrounds "wieder"
// or separates "nun" from "unter". With again false the text ends "…befindet sich nun unter der
// Kontrolle der <side>!"; with again true it reads "nun wieder unter".
QString CaptureSuccess(const QString& kind, const QString& name, const QString& side, bool again)
{
    return QStringLiteral("Erfolg! Ihr Enterkommando konnte die Torvans besiegen. ") + kind + QStringLiteral(" ") +
           name + QStringLiteral(" befindet sich nun") + (again ? QStringLiteral(" wieder ") : QStringLiteral(" ")) +
           QStringLiteral("unter der Kontrolle der ") + side + QStringLiteral("!");
}

}  // namespace txt
