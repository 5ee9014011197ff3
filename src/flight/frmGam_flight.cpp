// SPDX-License-Identifier: GPL-3.0-or-later
// frmGam: the propulsion, the engine power and the flight tick (one tick is one game day).
#include <cmath>

#include "career/game_over.h"
#include "career/log.h"
#include "flight/arrival.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "flight/sensors.h"
#include "flight/stranding.h"
#include "platform/Colors.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/number_format.h"
#include "state/rounding.h"
#include "state/sector.h"
#include "text/text.h"
#include "war/day_turn.h"

using namespace platform;
using namespace script;

namespace {

constexpr uint32_t Green = 0x00FF00, MidGreen = 0x00C000, Red = 0xFF0000, DarkRed = 0x800000;

// Fuel burnt in a day at the present power: power changes speed linearly, fuel use by its square.
double Burn() { return 0.02 * (double(EngPow) / 100) * (double(EngPow) / 100); }

}  // namespace

bool frmGam::ApaOn() const { return cmdAut.ForeColor() == rgb(Green); }

// ---- the propulsion switch (the button, or Ctrl) ----

void frmGam::cmdEng_Click()
{
    if (!cmdEng.Enabled()) return;
    picGalMap.setFocus();
    if (tmrFly.Enabled()) {
        ShwEng();
        ShwMsg(txt::ShipStopped());
        if (WrmSts == True) ShwWrmRdy();
        lblFlyTim.setCaption(txt::CalculationNotPossible());
        lblArr.setCaption(QString());
        ShwEngRdy();   // the course stays set: switching on again continues the flight
    } else {
        PlySnd(QStringLiteral("engine"));
        PlyMus(QStringLiteral("flight"));
        for (Label* b : {&cmdSts, &cmdLog, &cmdMnu}) b->setVisible(false);
        cmdWrm.setBackColor(rgb(DarkRed));
        lblWrmSts.setForeColor(rgb(Red));
        if (WrmSts == True) lblWrmSts.setCaption(TwoLines(txt::GeneratorNotAvailable(), txt::ShipInHyperspace()));
        cmdWrm.setEnabled(false);
        tmrEngBlk.setEnabled(true);
        tmrEngStsBlk.setEnabled(true);
        tmrFly.setEnabled(true);
        picEngPow.setVisible(true);
        ShwMsg(txt::PropulsionEngaged());
        lblEngSts.setVisible(false);
        lblEngSts.setCaption(txt::PropulsionActive());
        lblEngSts.setForeColor(rgb(Green));
    }
}

// ---- engine power ----

void frmGam::cmdAut_Click()
{
    PlySnd(QStringLiteral("click"));
    const bool on = !ApaOn();
    cmdAut.setForeColor(rgb(on ? Green : Red));
    cmdAut.setCaption(txt::Apa(on));
}

// A click on the power scale or bar sets the power in steps of 5 %, never below 1 %.
void frmGam::SetPowAt(double percent)
{
    if (!tmrFly.Enabled()) PlySnd(QStringLiteral("ping"));
    EngPow = float(Round(percent / 5) * 5);
    if (EngPow == 0) EngPow = 1;
    ShwPow();
}

void frmGam::Picture1_MouseDown(int, int, double X, double) { SetPowAt(X); }
void frmGam::picEngPow_MouseDown(int, int, double X, double) { SetPowAt(X); }

// ---- the flight tick ----

// The arrival warning: the fuel will not last to the destination at this power.
void frmGam::ShwArrWrn(bool on)
{
    const QColor rule = rgb(on ? Red : MidGreen), value = rgb(on ? Red : Green);
    Line10.setBorderColor(rule);
    Line11.setBorderColor(rule);
    Label5.setForeColor(rule);
    lblFlyTim.setForeColor(value);
    lblArr.setForeColor(value);
    if (on) {
        if (!tmrFlyTimBlk.Enabled()) tmrFlyTimBlk.setEnabled(true);   // keeps its rhythm
    } else {
        tmrFlyTimBlk.setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{&Line10, &Line11, &Label5, &lblFlyTim, &lblArr})
            w->setVisible(true);
    }
}

void frmGam::FulEmpty()
{
    Ful = 0;
    shpFul.setWidth(0);
    ShwMsg(txt::OutOfFuel());
    AddLog(txt::RanOutOfFuel());
    ShwEng();
    cmdEng.setEnabled(false);
    lblFlyTim.setCaption(txt::CalculationNotPossible());
    lblArr.setCaption(QString());
    ShwArrWrn(false);
    lblEngSts.setCaption(TwoLines(txt::PropulsionNotAvailable(), txt::FuelTanksEmpty()));
    lblEngSts.setForeColor(rgb(Red));
    EndFulWrn();
    DstCov = float(double(DstCov) + Spd);
}

void frmGam::Arrive()
{
    CrdPosX = CrdSetX;
    CrdPosY = CrdSetY;
    ShwMsg(txt::ArrivedAtDestination());
    ArrFlg = lblObjSet.Caption().isEmpty() ? False : True;
    lblCrdPos.setCaption(txt::CoordPair(Fmt1(CrdPosX), Fmt1(CrdPosY)));
    // the arrival's autosave (ShwEng) holds the whole stretch and the sector arrived in
    DstCov = float(double(DstCov) + Dst);
    SetShpSek();
    NoCrsDsp();
    ShwEng();
    cmdWrm.setBackColor(rgb(DarkRed));
    cmdWrm.setEnabled(false);
    lblWrmSts.setCaption(TwoLines(txt::GeneratorNotAvailable(),
                                  WrmSts == True ? txt::NoCourseSet() : txt::AdjustmentNecessary()));
    lblWrmSts.setForeColor(rgb(Red));
    if (CrdPosX == 27000 && CrdPosY == 0) EndGam(3);   // into the black hole at the centre
}

void frmGam::Fly(float dX, float dY)
{
    if (Spd > 0) {
        const int n = CLng(double(Dst) / Spd);
        lblFlyTim.setCaption(txt::Days(NumTxt(n - 1)));
        lblArr.setCaption(IsoDat(CLng(double(GamDat) + n - 1)));   // n saturates on a crawl
    }
    const double f = double(Spd) / Dst;
    CrdPosX = float(CrdPosX - f * dX);
    CrdPosY = float(CrdPosY - f * dY);
    DstCov = float(double(DstCov) + Spd);
    Dst = float(std::hypot(double(CrdPosX) - CrdSetX, double(CrdPosY) - CrdSetY));
    lblCrdPos.setCaption(txt::CoordPair(Fmt1(CrdPosX), Fmt1(CrdPosY)));
    lblDst.setCaption(txt::Ly(Fmt1(Dst)));
}

void frmGam::tmrFly_Timer()
{
    const float dX = CrdPosX - CrdSetX, dY = CrdPosY - CrdSetY;
    DayTrn();
    CalSpd();
    double b = Burn();
    if (ApaOn()) {
        // lower the power so that the fuel lasts the rest of the way with a tenth to spare
        const double T = double(Dst) / Spd;
        if (T > 0.9 * Ful / b) {
            EngPow = float(Round(100 * std::sqrt(45 * double(Ful) / T)));
            if (EngPow < 1) EngPow = 1;
            ShwPow();
            CalSpd();
            b = Burn();
        }
    }
    Ful = float(double(Ful) - b);
    if (Spd > 0) ShwArrWrn(double(Dst) / Spd > Ful / b && Dst > 0);
    if (Ful > 0) {
        shpFul.setWidth(Round(double(Ful) * 1000));
        ShwFul();
    } else {
        FulEmpty();
    }
    if (Dst > Spd)
        Fly(dX, dY);
    else
        Arrive();
    SetShpSek();
    ShwSek();
    PlcShp();
    if (Ful == 0 && WrmSts == False) Strand();   // out of fuel without a ready generator
    if (GamOvrCod == 0) ScnSek();
    if (GamOvrCod == 0 && ArrFlg == True) ArrObj();
}
