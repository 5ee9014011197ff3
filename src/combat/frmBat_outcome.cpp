// SPDX-License-Identifier: GPL-3.0-or-later
// frmBat: the keyboard, and the three ways a battle ends: escape, the opponent beaten, the
// ship lost.
#include "combat/frmBat.h"

#include "backup/save_game.h"
#include "career/game_over.h"
#include "career/log.h"
#include "combat/battle_rules.h"
#include "combat/frmEnt.h"
#include "flight/frmGam.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;
using namespace script;

void frmBat::Form_KeyDown(int& KeyCode, int Shift)
{
    (void)Shift;
    const int k = KeyCode;
    // KeyCode is cleared so the key goes no further after this handler.
    KeyCode = 0;
    if (k == vk::M) {
        // Without sound built in, M and S do nothing.
        if (!sound::Built()) return;
        if (MusOn == True) {
            // An empty name is passed when the music is turned off, and "fight" when it is turned
            // back on.
            PlyMus(QString());
            MusOn = False;
        } else {
            MusOn = True;
            PlyMus(QStringLiteral("fight"));
        }
    } else if (k == vk::S) {
        if (sound::Built()) SndOn = SndOn == True ? False : True;
    } else if (k == vk::Left || k == vk::Up) {
        MovShp(-1);
    } else if (k == vk::Right || k == vk::Down) {
        MovShp(+1);
    } else if (k == vk::Space) {
        FirMis();
    } else if (k == vk::Esc) {
        TryEsc();
    }
}

void frmBat::MovShp(int units)
{
    // The position is rounded so the limits 4 and 46 compare as whole units. For example, at 46 a
    // move right is refused.
    const double at = Round(shpShp.Left());
    if ((units < 0 && at > 4) || (units > 0 && at < 46)) shpShp.setLeft(shpShp.Left() + units);
}

void frmBat::TryEsc()
{
    // A failed escape changes nothing, and the battle goes on. A half-wrecked hull succeeds only
    // about 7 % of the time.
    if (!(Rnd() < EscChn())) return;
    // The opponent's fire stops before the screen unloads.
    tmrEnmFir.setEnabled(false);
    tmrEnmMisFly.setEnabled(false);
    Unload();
    PlySnd(QStringLiteral("close"));
    PlyMus(QStringLiteral("space"));
    ShwMsg(txt::EscapedFromBattle());
    AddLog(BatTgt == NoObj ? txt::FoughtVesselLog() : txt::ArrivedAndAttackedLog(ObjKnd[BatTgt], ObjNam[BatTgt]));
    EscRwd();
    // The game is saved only when no game over code has been set.
    if (GamOvrCod == 0) SavGam();
}

void frmBat::EnmBeaten()
{
    Unload();
    PlySnd(QStringLiteral("close"));
    if (BatTgt != NoObj) {
        // A broken object keeps 50 defense, and the capture screen takes over. The vessel rewards
        // below apply only to vessels.
        ObjDef[BatTgt] = 50;
        Forms::get<frmEnt>().ShowModal();
        return;
    }
    PlyMus(QStringLiteral("space"));
    ShwMsg(txt::VesselDestroyed());
    AddLog(txt::DestroyedVesselLog());
    VslDes();
    // The main screen's structure display is refreshed after VslDes changes the counts.
    Forms::get<frmGam>().ShwStr();
    if (GamOvrCod == 0) SavGam();
}

void frmBat::ShpLost()
{
    // The battle screen unloads before EndGam runs.
    Unload();
    EndGam(17);
}
