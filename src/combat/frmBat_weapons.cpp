// SPDX-License-Identifier: GPL-3.0-or-later
// frmBat: both sides' missiles, the hits they make, the player's reload and the repair of
// failed weapons.
#include "combat/frmBat.h"

#include "combat/battle_rules.h"
#include "platform/sound.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

using namespace script;

// ---- the player's weapon ----

void frmBat::FirMis()
{
    // Firing needs both a ready weapon and at least one round. Otherwise the key is ignored.
    if (!WpnRdy() || Amm <= 0) return;
    PlySnd(QStringLiteral("shot"));
    ShwWpn(Wpn::Reloading);
    ShtCnt = AddSat(ShtCnt, 1);
    // Steps are counted from 0 for each missile, because its damage falls with every step.
    FrdMisStp = 0;
    Amm -= 1;
    ShwAmm();
    // The last round leaves the weapon empty instead of reloading, so no reload can make it ready.
    if (Amm == 0) ShwWpn(Wpn::Empty);
    // The missile leaves from the ship's current position, 4 to 46.
    shpFrdMis.setLeft(shpShp.Left());
    shpFrdMis.setVisible(true);
    tmrFrdMisFly.setEnabled(true);
    StartReload();
}

void frmBat::StartReload()
{
    // StartReload uses rldInt_, which SetRldInt keeps in step with the hull.
    tmrFrdFir.setInterval(rldInt_);
    tmrFrdFir.setEnabled(true);
}

void frmBat::SetRldInt()
{
    rldInt_ = RldInt();
    // While the weapon reloads, the running interval is kept, and the new time applies from the
    // next reload.
    if (!tmrFrdFir.Enabled()) tmrFrdFir.setInterval(rldInt_);
}

void frmBat::tmrFrdFir_Timer()
{
    // The end of a reload hides the "available again" notice that a repair showed, and restores
    // the failure text for next time.
    Label4.setVisible(false);
    Label4.setCaption(txt::WeaponsFailed());
    // Without ammunition the indicator stays Empty.
    if (Amm > 0) {
        PlySnd(QStringLiteral("ping"));
        ShwWpn(Wpn::Ready);
    }
    tmrFrdFir.setEnabled(false);
}

void frmBat::tmrWpnFix_Timer()
{
    PlySnd(QStringLiteral("ping"));
    Label4.setCaption(txt::WeaponsAvailable());
    Label4.setVisible(true);
    // A repaired weapon still goes through a full reload before it is ready.
    ShwWpn(Wpn::Reloading);
    StartReload();
    tmrWpnFix.setEnabled(false);
}

void frmBat::tmrFrdMisFly_Timer()
{
    shpFrdMis.setLeft(shpFrdMis.Left() - 1);
    FrdMisStp = AddSat(FrdMisStp, 1);
    // The hit comes when the missile is one unit right of the opponent. For example, a missile
    // fired from 46 hits at 2, after 44 steps.
    if (Round(shpFrdMis.Left()) - 1 != Round(shpEnm.Left())) return;
    tmrFrdMisFly.setEnabled(false);
    shpFrdMis.setVisible(false);
    FrdHit(MisDam(WpnFac, FrdMisStp));
    // A beaten opponent ends the battle; otherwise its bar is updated.
    if (EnmStr > 0)
        ShwEnmStr();
    else
        EnmBeaten();
}

// ---- the opponent's weapon ----

void frmBat::tmrEnmFir_Timer()
{
    PlySnd(QStringLiteral("shotenemy"));
    EnmShtCnt = AddSat(EnmShtCnt, 1);
    // Each missile starts at 2, right of the opponent, with its step count reset.
    EnmMisStp = 0;
    shpEnmMis.setLeft(2);
    shpEnmMis.setVisible(true);
    tmrEnmMisFly.setEnabled(true);
    // The next shot comes 3000 to 6000 ms later. The first one came after the 4500 ms the timer
    // starts with.
    tmrEnmFir.setInterval(EnmFirInt(Rnd()));
}

void frmBat::tmrEnmMisFly_Timer()
{
    shpEnmMis.setLeft(shpEnmMis.Left() + 1);
    EnmMisStp = AddSat(EnmMisStp, 1);
    // a missile that misses flies on out of the strip until the next launch
    if (Round(shpEnmMis.Left()) != Round(shpShp.Left()) || Invuln()) return;
    EnmMisHit();
}

void frmBat::EnmMisHit()
{
    PlySnd(QStringLiteral("hit"));
    tmrEnmMisFly.setEnabled(false);
    shpEnmMis.setVisible(false);
    const float d = MisDam(EnmWpnFac, EnmMisStp);
    EnmHit(d);
    // The reload time depends on the hull, so it is recomputed after every hit.
    SetRldInt();
    if (StrFrc() <= 0.25f) {
        PlySnd(QStringLiteral("alert"));
        Label2.setVisible(true);
    }
    if (HvyHit(d)) {
        PlySnd(QStringLiteral("heavyhit"));
        lblMsg.setCaption(txt::HeavyHit(CLng(100.0 * StrFrc())));
        lblMsg.setVisible(true);
        tmrMsg.setEnabled(true);
        // The weapons fail only while the hull holds and rounds remain. With a draw above q they
        // keep working.
        if (Str > 0) {
            const double q = FlrChn();
            if (q > Rnd() && Amm > 0) {
                ShwWpn(Wpn::Failed);
                // Stopping tmrFrdFir keeps a reload in progress from making the failed weapon
                // ready. tmrWpnFix restarts the reload after the repair.
                tmrFrdFir.setEnabled(false);
                Label4.setCaption(txt::WeaponsFailed());
                Label4.setVisible(true);
                tmrWpnFix.setInterval(FixInt(q));
                tmrWpnFix.setEnabled(true);
            }
        }
    } else {
        lblMsg.setCaption(txt::LightHit());
        lblMsg.setVisible(true);
        // A light hit does not restart a message timer that is already running.
        if (!tmrMsg.Enabled()) tmrMsg.setEnabled(true);
    }
    // A hull at 0 or below loses the ship; otherwise the own bars are updated.
    if (Str > 0)
        ShwFrdStr();
    else
        ShpLost();
}
