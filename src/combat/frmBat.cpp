// SPDX-License-Identifier: GPL-3.0-or-later
// frmBat: the layout of the battle screen, its opening and its displays.
#include "combat/frmBat.h"

#include "career/log.h"
#include "combat/battle_rules.h"
#include "combat/screen_parts.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/sound.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;
using namespace script;
using combat::PutBar;
using combat::PutLbl;

namespace {

// Colours are given as 0xRRGGBB and turned into colours by rgb.
constexpr uint32_t Black = 0x000000, White = 0xFFFFFF, Red = 0xFF0000, DarkRed = 0x800000;
constexpr uint32_t Green = 0x00FF00, Orange = 0xC06000;

// The battlefield's units are square: 49 across its 441 pixels, so 9 pixels each.
constexpr double FldWidth = 49, FldHeight = 40.0 / 9.0;

// A shape of the battlefield, `size` units square, centred on the strip's middle line.
void FldShape(Shape& s, double left, double size, uint32_t fill)
{
    // The shape is centred vertically on the 40/9 ≈ 4.44-unit-high strip. For example, size 2 gets
    // top (4.44 − 2) / 2 ≈ 1.22.
    s.setBounds(left, (FldHeight - size) / 2, size, size);
    s.setFillColor(rgb(fill));
    s.setBorderWidth(0);
}

// An ornament picture of the frame.
void Ornament(Image& i, double x, double y, double size, const QString& picture)
{
    i.setStretch(true);
    i.setBounds(x, y, size, size);
    i.setPicture(picture);
}

// A bar anchored at the bottom of its 100-unit-high picture.
void Level(Shape& bar, double fraction)
{
    // The bar grows from the bottom. For example, fraction 0.3 gives height 30 with its top at 70.
    const double height = 100 * fraction;
    bar.setBounds(0, 100 - height, 1, height);
}

}  // namespace

frmBat::frmBat() : Form(528, 272)
{
    // The controls are placed first; the timers get their handlers afterwards.
    layOut();
    connectHandlers();
}

void frmBat::layOut()
{
    // The title spans the frame, and the clock label is laid over its right end.
    PutLbl(Label9, 24, 8, 481, 17, FontL, Black, Align::Center);
    Label9.setBackColor(rgb(Red));
    Label9.setCaption(txt::TacticalWeaponSystems());
    PutLbl(lblTim, 464, 8, 41, 17, FontM, Black, Align::Center);
    lblTim.setBackColor(rgb(Red));
    lblTim.setCaption(txt::BattleClock(0));
    Ornament(Picture8, 8, 8, 17, QStringLiteral(":/frmBat_Picture8.png"));
    Ornament(Picture1, 504, 8, 17, QStringLiteral(":/frmBat_Picture1.png"));
    Ornament(Picture4, 8, 256, 8, QStringLiteral(":/frmBat_Picture4.png"));
    PutBar(Shape1, 8, 24, 9, 233, Red);

    picEnmStr.setBounds(24, 32, 17, 201);
    picEnmStr.setBackColor(rgb(DarkRed));
    // A scale of 1 × 100 lets Level give heights directly as percentages.
    picEnmStr.setScale(1, 100);
    PutBar(shpEnmStr, 0, 0, 1, 100, Green);
    picFrdStr.setBounds(496, 32, 17, 201);
    picFrdStr.setBackColor(rgb(Black));
    picFrdStr.setScale(1, 100);
    // Both own bars share picFrdStr: the red one shows StrRep, the green one the hull Str.
    PutBar(shpStrRed, 0, 0, 1, 100, DarkRed);
    PutBar(shpStrGrn, 0, 0, 1, 100, Green);

    // The four warnings are stacked 24 pixels apart from y 32 and stay hidden until a condition
    // shows them.
    Label* warnings[] = {&Label3, &Label2, &lblMsg, &Label4};
    for (int k = 0; k < 4; ++k) {
        PutLbl(*warnings[k], 48, 32 + 24 * k, 441, 17, FontM, Red, Align::Center);
        warnings[k]->setVisible(false);
    }
    Label3.setCaption(txt::AmmunitionLow());
    Label2.setCaption(txt::ShipStateCritical());
    Label4.setCaption(txt::WeaponsFailed());

    PicBatFld.setBounds(48, 128, 441, 40);
    PicBatFld.setBackColor(rgb(Black));
    // The field is scaled in units, so positions and moves are in whole field units, not pixels.
    PicBatFld.setScale(FldWidth, FldHeight);
    FldShape(shpEnm, 1, 2, Red);
    FldShape(shpShp, 46, 2, White);
    // The opponent's first missile starts at 1.8, just right of the opponent at 1, because
    // tmrEnmMisFly starts enabled.
    FldShape(shpEnmMis, 1.8, 1, 0xFFFF00);
    FldShape(shpFrdMis, 46, 1, Green);
    // The player's missile stays hidden until FirMis launches it from the ship.
    shpFrdMis.setVisible(false);

    shpFirRdy.setBounds(256, 176, 25, 25);
    // The battle opens with the weapon ready. Form_Load switches it to empty when there is no
    // ammunition.
    ShwWpn(Wpn::Ready);
    PutLbl(Label7, 232, 208, 73, 17, FontS, Orange, Align::Center);
    Label7.setCaption(txt::Ammunition());
    PutLbl(lblAmm, 256, 224, 25, 17, FontM, Red, Align::Center);
    PutLbl(lblObj, 24, 240, 225, 17, FontM, Red, Align::Left);
    PutLbl(Label1, 288, 240, 225, 17, FontM, Red, Align::Right);
}

void frmBat::connectHandlers()
{
    // Each timer is paired with its handler, so one loop can wire them all.
    const std::pair<Timer*, void (frmBat::*)()> timers[] = {
        {&tmrEnmFir, &frmBat::tmrEnmFir_Timer},   {&tmrEnmMisFly, &frmBat::tmrEnmMisFly_Timer},
        {&tmrFrdFir, &frmBat::tmrFrdFir_Timer},   {&tmrFrdMisFly, &frmBat::tmrFrdMisFly_Timer},
        {&tmrWpnFix, &frmBat::tmrWpnFix_Timer},   {&tmrMsg, &frmBat::tmrMsg_Timer},
        {&tmrTim, &frmBat::tmrTim_Timer},         {&tmrSndChk, &frmBat::tmrSndChk_Timer}};
    for (const auto& [timer, handler] : timers) {
        // Precise timers keep the 40 ms missile steps and the reload and repair times close to
        // their values.
        timer->setPrecise(true);
        // The handler is copied into the lambda because the table is local and ends with this
        // function.
        timer->onTimer = [this, handler = handler] { (this->*handler)(); };
    }
}

void frmBat::Form_Load()
{
    PlyMus(QStringLiteral("fight"));
    PlySnd(QStringLiteral("open"));
    // The battle clock restarts at 0 for every battle.
    BatTim = 0;
    // The opponent's weapon factor is fixed once for the whole battle, from BatTgt.
    EnmWpnFac = EnmFac();
    lblObj.setCaption(BatTgt == NoObj ? txt::TorvanVessel() : txt::KindName(ObjKnd[BatTgt], ObjNam[BatTgt]));
    Label1.setCaption(txt::ShipCaption(ShpNam));
    ShwFrdStr();
    // A hull already below 25 % shows the critical warning from the start.
    Label2.setVisible(StrFrc() < 0.25f);
    ShwAmm();
    if (Amm == 0) ShwWpn(Wpn::Empty);
    // The reload time comes from the hull as it is at the start. SetRldInt refreshes it after each
    // hit.
    rldInt_ = RldInt();
    tmrFrdFir.setInterval(rldInt_);
    ShwMsg(txt::InWeaponsRange());
    // the opening missile of the opponent is already under way (at 1.8, not counted)
    EnmMisStp = 0;
}

void frmBat::ShwWpn(Wpn state)
{
    // The tables are indexed in the order of Wpn: Ready, Reloading, Failed, Empty. Failed and
    // Empty look the same.
    static constexpr uint32_t Fill[] = {0x00FF00, 0xFFFF00, 0xFF0000, 0xFF0000};
    static constexpr uint32_t Border[] = {0x008000, 0x808000, 0x800000, 0x800000};
    shpFirRdy.setFillColor(rgb(Fill[int(state)]));
    shpFirRdy.setBorderColor(rgb(Border[int(state)]));
}

bool frmBat::WpnRdy() const
{
    // Only Ready paints the fill 00FF00, so the colour alone tells whether firing is allowed.
    return shpFirRdy.FillColor() == rgb(0x00FF00);
}

void frmBat::ShwFrdStr()
{
    // The red bar shows how far repair can restore the hull, and the green bar shows what is left
    // now.
    Level(shpStrRed, StrRep / StrMax);
    Level(shpStrGrn, StrFrc());
}

void frmBat::ShwEnmStr()
{
    // EnmStrMax must be set before the battle opens, or this ratio has no meaning.
    Level(shpEnmStr, EnmStr / EnmStrMax);
}

void frmBat::ShwAmm()
{
    lblAmm.setCaption(QString::number(Amm));
    // The same label warns of low ammunition and, at 0, of none.
    Label3.setCaption(Amm == 0 ? txt::OutOfAmmunition() : txt::AmmunitionLow());
    Label3.setVisible(Amm <= 20);
}

void frmBat::tmrMsg_Timer()
{
    lblMsg.setVisible(false);
    // Disabling the timer makes the message disappear once, 2500 ms after it was shown.
    tmrMsg.setEnabled(false);
}

void frmBat::tmrTim_Timer()
{
    // One tick per second, with AddSat keeping the count from overflowing.
    BatTim = AddSat(BatTim, 1);
    lblTim.setCaption(txt::BattleClock(BatTim));
}

void frmBat::tmrSndChk_Timer()
{
    // Every 63 s (the timer's interval) the fight music is requested again.
    PlyMus(QStringLiteral("fight"));
}
