// SPDX-License-Identifier: GPL-3.0-or-later
// English texts of the encounters, the tactical battle and the capture.
#include "text/text.h"

#include <array>

namespace txt {

// Answers offered to the player. The first pair answers the Torvan-ship question and the second
// pair answers AttackOrLeave.
QString YesWeAttack() { return QStringLiteral("“Yes, we will attack!”"); }
QString NoWeContinue() { return QStringLiteral("“No, we will continue our voyage.”"); }
QString WeAttack() { return QStringLiteral("“We will attack!”"); }
QString WeLeave() { return QStringLiteral("“We will leave.”"); }
// Quoted question when a Torvan ship is met in flight. statePhrase is expected from ShipState and
// starts with a verb after the ship's name.
QString ShipDetected(const QString& shipName, const QString& statePhrase)
{
    return QStringLiteral("“The sensors have detected a Torvan ship. The ") + shipName + QStringLiteral(" ") +
           statePhrase + QStringLiteral(". Will we attack?”");
}
// Band 0 means the ship is in order and 9 means it is nearly a wreck. std::array::at throws
// std::out_of_range for a band outside 0 to 9.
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
// "\r\n" puts the kind and the name on their own line below "You have arrived at".
QString ArrivedAt(const QString& kind, const QString& name)
{
    return QStringLiteral("You have arrived at \r\n") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}
QString AttackOrLeave(const QString& shipName, const QString& statePhrase, const QString& kind,
                      const QString& name)
{
    return QStringLiteral("“The ") + shipName + QStringLiteral(" ") + statePhrase +
           QStringLiteral(". Will we attack the enemy or leave ") + kind + QStringLiteral(" ") + name +
           QStringLiteral("?”");
}
// Logbook forms of an arrival. The variants below extend the same "Arrived at kind name" opening
// with what happened next.
QString ArrivedAtLog(const QString& kind, const QString& name)
{
    return QStringLiteral("Arrived at ") + kind + QStringLiteral(" ") + name + QStringLiteral(".");
}

// Labels and alerts of the tactical battle screen.
QString TacticalWeaponSystems() { return QStringLiteral("TACTICAL/WEAPON SYSTEMS"); }
QString Ammunition() { return QStringLiteral("Ammunition"); }
QString AmmunitionLow() { return QStringLiteral("Ammunition low!"); }
QString OutOfAmmunition() { return QStringLiteral("Out of ammunition!"); }
QString ShipStateCritical() { return QStringLiteral("WARNING! Ship’s state critical!"); }
QString TorvanVessel() { return QStringLiteral("Torvan vessel"); }
QString InWeaponsRange() { return QStringLiteral("We’re in weapon’s range!"); }
QString WeaponsFailed() { return QStringLiteral("Weapon systems failed! Repair in progress..."); }
QString WeaponsAvailable() { return QStringLiteral("Weapons available again!"); }
QString LightHit() { return QStringLiteral("Light hit!"); }
// Only heavy hits report the remaining structure. HeavyHit(42) gives "Heavy hit! Structure at 42
// percent!".
QString HeavyHit(int percent)
{
    return QStringLiteral("Heavy hit! Structure at ") + QString::number(percent) + QStringLiteral(" percent!");
}
QString VesselDestroyed() { return QStringLiteral("The enemy vessel has been destroyed!"); }
QString DestroyedVesselLog() { return QStringLiteral("Destroyed enemy vessel."); }
QString EscapedFromBattle() { return QStringLiteral("We were able to escape from battle."); }
QString FoughtVesselLog() { return QStringLiteral("Fighted enemy vessel."); }
QString ArrivedAndAttackedLog(const QString& kind, const QString& name)
{
    return QStringLiteral("Arrived at ") + kind + QStringLiteral(" ") + name + QStringLiteral(" and attacked.");
}
// Fixed name returned regardless of input.
QString HiddenName() { return QStringLiteral("SilverHawk"); }

// The spacing and the hyphen in "ene- my’s" pad the text for a fixed-width, left-aligned label, so
// changing words means redoing the padding.
QString BoardingWait()
{
    return QStringLiteral("You  managed  to  break  through  the  ene- my’s  defense.  After  that you sent some of your  men  to  capture  the  object. Now you are waiting for word of them...");
}
// Uses the same padded layout as BoardingWait for the same label.
QString CaptureFailed()
{
    return QStringLiteral("Your   men  were  not  successful.  Many  of them  did  not  make  it back to the ship and are now prisoners of the Torvans or dead.");
}
QString CaptureFailedLog(const QString& kind, const QString& name)
{
    return QStringLiteral("Arrived at ") + kind + QStringLiteral(" ") + name +
           QStringLiteral(", attacked, and failed to capture");
}
QString CapturedLog(const QString& kind, const QString& name)
{
    return QStringLiteral("Arrived at ") + kind + QStringLiteral(" ") + name + QStringLiteral(", attacked, and captured.");
}
// again chooses between " again " and a single space before the closing "!". The side text follows
// "of the", so it should be a plural group name.
QString CaptureSuccess(const QString& kind, const QString& name, const QString& side, bool again)
{
    return QStringLiteral("Success! Your men were able to defeat the Torvans. ") + kind + QStringLiteral(" ") + name +
           QStringLiteral(" is now under control of the ") + side +
           (again ? QStringLiteral(" again ") : QStringLiteral(" ")) + QStringLiteral("!");
}

}  // namespace txt
