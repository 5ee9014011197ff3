// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tactical battle frmBat: a real-time duel on a strip 49 units wide. The opponent sits at
// 1 on the left, the player's ship starts at 46 and moves between 4 and 46; each side has one
// missile in flight at a time, stepping one unit every 40 ms.
//
// The screen is loaded afresh for every battle (BatTgt, EnmStr and EnmStrMax set before) and
// shown modally; it unloads itself when the battle ends: the opponent beaten (a vessel
// destroyed, or an object's defense broken, which opens the capture frmEnt), an escape, or
// the ship lost.
//
// The weapon's state is the indicator's colour: only the ready state (fill 00FF00) fires.
//
// Files: frmBat.cpp lays the screen out and opens the battle; frmBat_weapons.cpp holds the
// missiles, hits, reload and repair; frmBat_outcome.cpp the keys, the escape and the ends.
// The rules themselves are in battle_rules.h.
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/Shape.h"
#include "platform/Timer.h"

class frmBat : public platform::Form {
    Q_OBJECT
public:
    frmBat();

    using Label = platform::Label;
    using Shape = platform::Shape;
    using Picture = platform::Picture;
    using Image = platform::Image;
    using Timer = platform::Timer;

    // ---- frame ----
    Label Label9{this};                    // "TACTICAL/WEAPON SYSTEMS", black on red
    Label lblTim{this};                    // battle clock, over the right end of the title
    Image Picture8{this}, Picture1{this}, Picture4{this};   // ornaments
    Shape Shape1{this};                    // red stripe down the left

    // ---- structure bars, 100 units high ----
    Picture picEnmStr{this};
    Shape shpEnmStr{&picEnmStr};
    Picture picFrdStr{this};
    Shape shpStrRed{&picFrdStr};           // what repair can restore (StrRep)
    Shape shpStrGrn{&picFrdStr};           // the hull now (Str)

    // ---- warnings and messages ----
    Label Label3{this};                    // ammunition low / out
    Label Label2{this};                    // ship's state critical
    Label lblMsg{this};                    // hit messages
    Label Label4{this};                    // weapons failed / available again

    // ---- the battlefield, 49 units wide ----
    Picture PicBatFld{this};
    Shape shpEnm{&PicBatFld, platform::ShapeKind::RoundedSquare};
    Shape shpShp{&PicBatFld, platform::ShapeKind::RoundedSquare};
    Shape shpEnmMis{&PicBatFld, platform::ShapeKind::RoundedSquare};
    Shape shpFrdMis{&PicBatFld, platform::ShapeKind::RoundedSquare};

    // ---- weapon and ammunition ----
    Shape shpFirRdy{this, platform::ShapeKind::Circle};
    Label Label7{this};                    // "Ammunition"
    Label lblAmm{this};
    Label lblObj{this};                    // the opponent
    Label Label1{this};                    // "SFS " + ShpNam

    // ---- timers (precise) ----
    Timer tmrEnmFir{this, 4500, true};
    Timer tmrEnmMisFly{this, 40, true};
    Timer tmrFrdFir{this, 0, false};
    Timer tmrFrdMisFly{this, 40, false};
    Timer tmrWpnFix{this, 0, false};
    Timer tmrMsg{this, 2500, false};
    Timer tmrTim{this, 1000, true};
    Timer tmrSndChk{this, 63000, true};

    // The weapon's states, shown by shpFirRdy.
    enum class Wpn { Ready, Reloading, Failed, Empty };
    void ShwWpn(Wpn state);
    bool WpnRdy() const;

    // ---- events ----
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    void tmrEnmFir_Timer();
    void tmrEnmMisFly_Timer();
    void tmrFrdFir_Timer();
    void tmrFrdMisFly_Timer();
    void tmrWpnFix_Timer();
    void tmrMsg_Timer();
    void tmrTim_Timer();
    void tmrSndChk_Timer();

    // The keys' actions.
    void MovShp(int units);                // one unit left (-1) or right (+1) within 4 … 46
    void FirMis();                         // Space
    void TryEsc();                         // Esc

private:
    void layOut();
    void connectHandlers();
    // The own bars for Str and StrRep, the opponent's for EnmStr.
    void ShwFrdStr();
    void ShwEnmStr();
    // lblAmm and the ammunition warning for Amm.
    void ShwAmm();
    // Reload time after a change of the hull: now if the weapon is not reloading, else at
    // its next reload.
    void SetRldInt();
    void StartReload();
    // The opponent's missile on the ship.
    void EnmMisHit();
    // The outcomes.
    void EnmBeaten();
    void ShpLost();

    int rldInt_ = 0;   // the reload time for the next reload
};
