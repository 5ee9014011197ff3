// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "state/display.h"
#include "state/galaxy_map.h"
#include "state/game_date.h"
#include "state/markers.h"
#include "state/random.h"
#include "state/rounding.h"
#include "state/script.h"
#include "state/sector.h"
#include "state/supply.h"
#include "state/world_catalogue.h"
#include "text/text.h"

namespace script {

static void SetNewGameScalars()
{
    AmmMax = 100;
    Amm = AmmMax;
    DefCap = 1000;
    GamDat = StartDate;
    DefLod = 0;
    DstCov = 0;
    EngPow = 100;
    DamRcv = 0;
    EnmShtCnt = 0;
    CapCnt = 0;
    FltApr = 200;
    FltMen = 800;
    FltTvn = float(1000.0 * Dff);
    DamDlt = 0;
    ShtCnt = 0;
    Ful = 1;
    GamOvrCod = 0;
    GamOvrStp = 0;
    DayNoFgt = 0;
    DayNoPrm = 0;
    MrlMen = 99.5f;
    MrlApr = 99.5f;
    MrlTvn = 100.5f;
    ArrFlg = False;
    ObjCur = 9;
    Rnk = 0;
    MrtPts = 0;
    Rep = 3;
    ObjApr = 13;
    ObjMen = 37;
    ObjTvn = 50;
    ScnRng = 400;
    Scr = 0;
    SekY = 4;
    SekX = 7;
    ShpAtt = 0;
    ShpDes = 0;
    ShpNam = QStringLiteral("Skyliner");
    Spd = 0;
    StrMax = 100;
    StrRep = 100;
    Str = 100;
    TopSpd = 360;
    WpnFac = 0.95f;
    FirInt = 5000;
    WrmSts = False;
    WrmGen = False;
    CrdPosX = 0;
    CrdPosY = 0;
}

// Index 34 keeps 400 at every difficulty, 56 and 75 get 1000 * Dff, and any other object gets 800
// * Dff as a planet or 400 * Dff as a station; a station at Dff 0.5 gets 200.
static float TorvanDefense(int i)
{
    if (i == 34) return 400;
    if (i == 56 || i == 75) return float(1000.0 * Dff);
    return float((WldCat[i].planet ? 800.0 : 400.0) * Dff);
}

// Fixed catalogue entries take their position and defense from the catalogue; the others are
// placed at random by PlcObj and get TorvanDefense.
static void FillObjects()
{
    for (int i = 0; i < ObjCnt; ++i) {
        const CatEnt& c = WldCat[i];
        ObjNam[i] = txt::ObjectName(i);
        ObjKnd[i] = c.planet ? txt::Planet() : txt::SpaceStation();
        if (c.fixed) {
            ObjX[i] = c.x;
            ObjY[i] = c.y;
            ObjOwn[i] = SidTxt(c.own);
            ObjCtl[i] = SidTxt(c.ctl);
            ObjRes[i] = c.res;
            ObjDef[i] = c.def;
        } else {
            PlcObj(int16_t(i));
            // PlcMrk returns at once when no marker exists, so before the main screen loads only
            // the position changes.
            PlcMrk(i);
            ObjOwn[i] = SidTxt(c.own);
            ObjCtl[i] = SidTxt(c.ctl);
            ObjRes[i] = c.res;
            ObjDef[i] = TorvanDefense(i);
        }
    }
}

static void AddWeight(float& cell, double increment)
{
    // The sum is formed in double and then stored back as float.
    cell = float(double(cell) + increment);
}

// Each object spreads weight over the grid of its side, falling off with the distance in sectors.
static void SpreadWeights()
{
    for (int i = 0; i < ObjCnt; ++i) {
        // Planets weigh 0.1 and stations 0.05; at d = 1 a planet adds 0.025 to its own grid and
        // 0.003125, rounded to 0.003, to its ally's.
        const double w = ObjKnd[i] == txt::Planet() ? 0.1 : 0.05;
        int16_t ri, ci;
        // SekDigits has no range test, so an object off the grid still spreads weight from digits
        // outside 0..9.
        SekDigits(ObjX[i], ObjY[i], ri, ci);
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 10; ++col) {
                const double d = std::sqrt(double((row - ri) * (row - ri) + (col - ci) * (col - ci)));
                const double own = Round(w * std::pow(0.25, d), 3);
                const double ally = Round((w / 4) * std::pow(0.125, d), 3);
                // Allied objects also give a quarter weight to their partner's grid, Torvan
                // objects feed only their own grid, and any other controller adds nothing.
                if (ObjCtl[i] == txt::Humans()) {
                    AddWeight(SekMen[col][row], own);
                    AddWeight(SekApr[col][row], ally);
                } else if (ObjCtl[i] == txt::Apaars()) {
                    AddWeight(SekApr[col][row], own);
                    AddWeight(SekMen[col][row], ally);
                } else if (ObjCtl[i] == txt::Torvans()) {
                    AddWeight(SekTvn[col][row], own);
                }
            }
        }
    }
}

// A cell keeps a side's weight only with one of that side's objects within 18000 ly of its centre.
static void ClearFarCells()
{
    // The supply map is fetched once for the whole pass.
    const SupMap& sup = CurSup();
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 10; ++col) {
            if (!sup.ald[col][row]) SekMen[col][row] = SekApr[col][row] = 0;
            if (!sup.tvn[col][row]) SekTvn[col][row] = 0;
        }
    }
}

// The sum is accumulated in float, row by row, so it can differ from a double sum in the last
// bits.
float GrdSum(const float grid[10][10])
{
    float sum = 0;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) sum = sum + grid[col][row];
    return sum;
}

void SumGrds()
{
    FltMen0 = GrdSum(SekMen);
    FltApr0 = GrdSum(SekApr);
    FltTvn0 = GrdSum(SekTvn);
}

void IniWld()
{
    for (int k = 0; k < 9; ++k) RnkNam[k] = txt::RankName(k);
    for (int k = 0; k < 100; ++k) ShpNamTab[k] = txt::ShipName(k);
    SetNewGameScalars();
    ShpLog.clear();   // a new world is a new career: its log starts empty
    // FillObjects must come first, because SpreadWeights reads the kinds, sides and positions it
    // sets.
    FillObjects();
    // The grids are zeroed before SpreadWeights, because it only adds to them.
    for (int col = 0; col < 10; ++col) {
        for (int row = 0; row < 10; ++row) {
            SekMen[col][row] = 0;
            SekApr[col][row] = 0;
            SekTvn[col][row] = 0;
        }
    }
    SpreadWeights();
    ClearFarCells();
    ClrCrn();
    // The totals are taken after all clearing, so they match the grids as left by ClearFarCells
    // and ClrCrn.
    SumGrds();
    DrwFlt();
}

bool AllowedSector(int first, int second)
{
    static const int allowed[] = {4,  5,  6,  7,  11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25,
                                  26, 27, 28, 29, 35, 36, 37, 38, 39, 46, 47, 48, 49, 58, 59, 69};
    if (first < 0 || second < 0 || second > 9) return false;
    // For example, (4, 7) gives 47, which is allowed; a first digit of 10 or more gives a number
    // above 69, which the table never holds.
    const int number = first * 10 + second;
    for (int a : allowed)
        if (a == number) return true;
    return false;
}

// This is rejection sampling: it redraws until a point lies in an allowed sector and within
// WarRadius of the galaxy centre, with no limit on the number of tries.
void PlcObj(int16_t index)
{
    for (;;) {
        // x lies in [7000, 77000) and y in [-50000, 40000); each try uses two Rnd draws, or four
        // for indexes 56 and 75, whose first pair is discarded.
        double x = 7000 + Rnd() * 70000;
        double y = Rnd() * 90000 - 50000;
        if (index == 56) {
            // Index 56 is confined to x 47000..67000 and y -40000..-20000, and index 75 to the
            // same x with y 20000..40000.
            x = 47000 + Rnd() * 20000;
            y = Rnd() * 20000 - 40000;
        } else if (index == 75) {
            x = 47000 + Rnd() * 20000;
            y = 20000 + Rnd() * 20000;
        }
        int16_t first, second;
        SekDigits(x, y, first, second);
        if (AllowedSector(first, second) && std::hypot(x - GalCtrX, y - GalCtrY) <= WarRadius) {
            ObjX[index] = float(x);
            ObjY[index] = float(y);
            return;
        }
    }
}

}  // namespace script
