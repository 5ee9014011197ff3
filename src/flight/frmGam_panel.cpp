// SPDX-License-Identifier: GPL-3.0-or-later
// frmGam: the status panel's procedures and the panel fill of a new career and
// a resume.
#include <cmath>

#include "backup/save_game.h"
#include "flight/frmGam.h"
#include "flight/map_selection.h"
#include "flight/propulsion.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/number_format.h"
#include "state/rounding.h"
#include "state/sector.h"
#include "text/text.h"

using namespace platform;
using namespace script;

namespace {

constexpr uint32_t Green = 0x00FF00, MidGreen = 0x00C000, DarkGreen = 0x008000, Orange = 0xFF8000;
constexpr uint32_t Brown = 0xC06000, Red = 0xFF0000, DarkRed = 0x800000;

} // namespace

// Puts the panel into the stopped, no-course state shared by a new career and a resume. The course
// and speed fields are reset, the propulsion status goes red, and the engine button is disabled in
// dark red until ShwEngRdy turns it green.
void frmGam::FilPnl()
{
    lblShp.setCaption(txt::ShipCaption(ShpNam));
    // Rnk is clamped to 0..8 before it indexes RnkNam, so a Rnk of 12 shows the name at index 8
    // and a negative one the name at index 0.
    lblPly.setCaption(txt::Commander(RnkNam[std::clamp<int>(Rnk, 0, 8)], PlyFstNam, PlyFamNam));
    lblDat.setCaption(LngDat(GamDat));
    lblCrdPos.setCaption(txt::CoordPair(Fmt1(CrdPosX), Fmt1(CrdPosY)));
    lblCrdSet.setCaption(txt::NoCourseSetBracketed());
    lblDst.setCaption(txt::NoCourseSetBracketed());
    lblFlyTim.setCaption(txt::NoCourseSetBracketed());
    lblObjSet.setCaption(QString());
    lblSpd.setCaption(txt::Lpd(Fmt1(0)));
    // a new career and a resume show the two lines in this order (ShwEng in the other)
    lblEngSts.setCaption(TwoLines(txt::NoCourseSet(), txt::PropulsionNotAvailable()));
    lblEngSts.setForeColor(rgb(Red));
    cmdEng.setEnabled(false);
    cmdEng.setBackColor(rgb(DarkRed));
}

// EngPow is a percentage. It sets the label, the bar's width, the bar's picture and the marker
// line from that one value.
void frmGam::ShwPow()
{
    const double pow = EngPow;
    lblEngPow.setCaption(txt::Percent(NumTxt(pow)));
    // At 100 % the bar is 201 units wide; at 40 % it is 80.4.
    picEngPow.setWidth(pow * 2.01);
    picEngPow.setScale(pow, 10);
    // the colour bar is cut, not squeezed, to the power: one unit stays one percent
    if (!powerBar_.isNull())
        picEngPow.setImage(powerBar_.copy(0, 0, picEngPow.width(), powerBar_.height()));
    // A vertical line from 0 to 10 in the bar's scale, drawn 0.75 units inside the power's edge;
    // at 80 % it lies at 79.25.
    Line1.setPoints(pow - 0.75, 0, pow - 0.75, 10);
}

// Star k shows once ShpDes reaches from[k]. A ShpDes of 32 shows three stars (5, 15, 30), and one
// below 5 shows none.
void frmGam::ShwStr()
{
    Image* stars[] = {&imgStr1, &imgStr2, &imgStr3, &imgStr4, &imgStr5};
    const int from[] = {5, 15, 30, 50, 75};
    for (int k = 0; k < 5; ++k) stars[k]->setVisible(ShpDes >= from[k]);
}

void frmGam::ShwSek()
{
    lblSekPos.setCaption(SekCap(SekX, SekY));
}

// Grows Shape2 to 305 and moves imgStpEnd[2] to 760 to make room for the generator row. ClrStl
// undoes this with 233 and 704, so the two pairs must change together.
void frmGam::ShwWrmPnl()
{
    Shape2.setHeight(305);
    imgStpEnd[2]->setTop(760);
    for (QWidget* w : std::initializer_list<QWidget*>{&Label13, &Line22, &Line23, &cmdWrm, &lblWrmSts})
        w->setVisible(true);
}

// Shows the generator row in its unusable state, with the caller's first line above the "not
// available" line.
void frmGam::ShwWrmNotAvl(const QString& first)
{
    ShwWrmPnl();
    cmdWrm.setEnabled(false);
    cmdWrm.setBackColor(rgb(DarkRed));
    lblWrmSts.setCaption(TwoLines(first, txt::GeneratorNotAvailable()));
    lblWrmSts.setForeColor(rgb(Red));
}

// Stops the fuel blink and sets the brown colours. It then shows all four items, whatever state
// the stopped blink timer left them in.
void frmGam::EndFulWrn()
{
    for (Label* l : {&Label7}) l->setForeColor(rgb(Brown));
    Line12.setBorderColor(rgb(Brown));
    Line13.setBorderColor(rgb(Brown));
    tmrFulBlk.setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{&Label7, &PicFul, &Line12, &Line13}) w->setVisible(true);
}

// Static, so the script procedures call it as frmGam::TwoLines. The two lines are joined with CR
// LF.
QString frmGam::TwoLines(const QString& first, const QString& second)
{
    return first + QStringLiteral("\r\n") + second;
}

// Clears only what the panel and map show of the course. The course values themselves are left
// untouched.
void frmGam::NoCrsDsp()
{
    lblObjSet.setCaption(QString());
    for (Label* l : {&lblCrdSet, &lblDst, &lblFlyTim}) l->setCaption(txt::NoCourseSetBracketed());
    lblArr.setCaption(QString());
    shpCrs.setVisible(false);
}

void frmGam::ShwEngRdy()
{
    cmdEng.setEnabled(true);
    cmdEng.setBackColor(rgb(DarkGreen));
    for (Label* b : {&cmdSts, &cmdLog, &cmdMnu}) b->setVisible(true);
    lblEngSts.setForeColor(rgb(Brown));
    lblEngSts.setCaption(TwoLines(txt::PropulsionOff(), txt::ReadyForUse()));
}

// Resets every warning and panel to the starting state. EndFulWrn runs first so that the fuel
// blink is already off before the other displays are reset.
void frmGam::ClrStl()
{
    EndFulWrn();
    tmrDrgBlk.setEnabled(false);
    lblDrg.setForeColor(rgb(Orange));
    for (Label* l : {&Label10}) l->setForeColor(rgb(Brown));
    for (Line* l : {&Line14, &Line17}) l->setBorderColor(rgb(Brown));
    for (QWidget* w : std::initializer_list<QWidget*>{&lblDrg, &Label10, &Line14, &Line17}) w->setVisible(true);
    ShwArrWrn(false);
    NoCrsDsp();
    // Runs the message timer's handler directly, as if its time had run out.
    tmrMsg_Timer();
    script::HidMapSel();
    // no generator until the resumed game says so
    Shape2.setHeight(233);
    imgStpEnd[2]->setTop(704);
    for (QWidget* w : std::initializer_list<QWidget*>{&Label13, &Line22, &Line23, &cmdWrm, &lblWrmSts})
        w->setVisible(false);
}

void frmGam::ShwWrmRdy()
{
    cmdWrm.setBackColor(rgb(DarkGreen));
    cmdWrm.setEnabled(true);
    lblWrmSts.setForeColor(rgb(Brown));
    lblWrmSts.setCaption(txt::GeneratorReadyForUse());
}

// Redraws the whole screen from the game state on a resume. FilPnl comes after ClrCrs, and the
// generator row is shown only when WrmGen is True.
void frmGam::RstScr()
{
    PlcShp();
    ShwStr();
    ShwSek();
    // Ful is a tank fraction, so 0.5 gives a gauge 500 units wide. The width must be set before
    // ShwFul, which only colours the gauge.
    shpFul.setWidth(Round(double(Ful) * 1000));
    ShwFul();
    PntGamDrg();   // the warning blinks again from a drag of 50 %
    ShwPow();
    ClrCrs();
    FilPnl();
    // A WrmSts of False, as after a jump, gives "adjustment necessary" as the first line; True
    // gives "no course set".
    if (WrmGen == True)
        ShwWrmNotAvl(WrmSts == True ? txt::NoCourseSet() : txt::AdjustmentNecessary());
}

// ---- the procedures of script ----

void script::ShwEng()
{
    frmGam& g = Forms::get<frmGam>();
    PlySnd(QStringLiteral("engine"));
    PlyMus(QStringLiteral("space"));
    g.cmdEng.setBackColor(rgb(DarkRed));
    g.lblEngSts.setCaption(frmGam::TwoLines(txt::PropulsionNotAvailable(), txt::NoCourseSet()));
    g.lblEngSts.setForeColor(rgb(Red));
    g.tmrFly.setEnabled(false);
    g.picEngPow.setVisible(false);
    g.tmrEngBlk.setEnabled(false);
    g.tmrEngStsBlk.setEnabled(false);
    g.lblEngSts.setVisible(true);
    g.cmdEng.setEnabled(false);
    for (Label* b : {&g.cmdSts, &g.cmdLog, &g.cmdMnu}) b->setVisible(true);
    // any arrival warning ends (lblArr keeps its colour)
    g.Line10.setBorderColor(rgb(MidGreen));
    g.Line11.setBorderColor(rgb(MidGreen));
    g.Label5.setForeColor(rgb(MidGreen));
    g.lblFlyTim.setForeColor(rgb(Green));
    g.tmrFlyTimBlk.setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{&g.Line10, &g.Line11, &g.lblFlyTim, &g.Label5})
        w->setVisible(true);
    g.lblSpd.setCaption(txt::Lpd(Fmt1(0)));
    // The generator becomes usable only when WrmSts is True and a course with a positive distance
    // is set.
    if (WrmSts == True && Dst > 0) g.ShwWrmRdy();
    // Only a running career is saved; a nonzero GamOvrCod skips the save.
    if (GamOvrCod == 0) SavGam();
}

void script::ShwFul()
{
    frmGam& g = Forms::get<frmGam>();
    // Below a third of a tank the labels turn red. Nothing here sets them back to brown above that
    // level; EndFulWrn does.
    if (Ful < 1.0f / 3.0f) {
        g.Label7.setForeColor(rgb(Red));
        g.Line12.setBorderColor(rgb(Red));
        g.Line13.setBorderColor(rgb(Red));
        // started once: a running warning keeps its rhythm while the flight ticks
        if (!g.tmrFulBlk.Enabled()) g.tmrFulBlk.setEnabled(true);
    }
    const double ful = Ful;
    // CInt's result is clamped to 0..255, so no channel can leave the colour range.
    auto channel = [](double v) { return std::clamp<int>(CInt(v), 0, 255); };
    // The colour fades from green through yellow to red. At Ful 0.8 it is (102, 255, 0); at 0.2 it
    // is (255, 102, 0).
    if (Ful > 0.5f)
        g.shpFul.setFillColor(QColor(channel(510 * (1 - ful)), 255, 0));
    else
        g.shpFul.setFillColor(QColor(255, channel(510 * ful), 0));
    // the new interval counts from the last blink, so a tick faster than the blink cannot
    // hold the blinking back
    g.tmrFulBlk.retime(CLng(1125 * ful + 125));
}

void script::CalSpd()
{
    // Damage is the fraction of structure lost, 0 for a ship at StrMax.
    const double damage = 1 - double(Str) / StrMax;
    // With TopSpd 100, EngPow 50 and Drg 0.2, Spd is 100·0.5·0.8 = 40 at full structure. At half
    // structure the result is multiplied by √0.75, giving about 34.6.
    Spd = float(double(TopSpd) * EngPow / 100 * (1 - double(Drg)) * std::sqrt(1 - damage * damage));
    Forms::get<frmGam>().lblSpd.setCaption(txt::Lpd(Fmt1(Spd)));
}

void script::PntGamDrg()
{
    if (!Forms::loaded<frmGam>()) return;   // a day of war without the main screen
    frmGam& g = Forms::get<frmGam>();
    g.lblDrg.setCaption(txt::Percent(Fmt1(double(Drg) * 100)));
    // The warning starts at exactly 0.5. A Drg of 0.49 stays orange and brown.
    const bool warn = Drg >= 0.5f;
    g.lblDrg.setForeColor(rgb(warn ? Red : Orange));
    g.Label10.setForeColor(rgb(warn ? Red : Brown));
    g.Line14.setBorderColor(rgb(warn ? Red : Brown));
    g.Line17.setBorderColor(rgb(warn ? Red : Brown));
    if (warn != g.tmrDrgBlk.Enabled()) g.tmrDrgBlk.setEnabled(warn); // a running warning keeps its rhythm
    // Without the warning, all four items are shown again, whatever the stopped blink left hidden.
    if (!warn)
        for (QWidget* w : std::initializer_list<QWidget*>{&g.lblDrg, &g.Label10, &g.Line14, &g.Line17})
            w->setVisible(true);
}
