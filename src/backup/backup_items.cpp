// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/backup_items.h"

#include "platform/Shape.h"
#include "state/script.h"

namespace script {

// Rows run in the outer loop but index the second subscript, so the first subscript runs fastest:
// the second item is grid[1][0].
static void AddGrid(std::vector<BakItm>& items, float grid[10][10])
{
    // sector order 00, 01, ..., 99: the second digit runs fastest
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) items.push_back({&grid[col][row]});
}

// FmtGam, PrsGam and ChkSum all walk this one list. ChkLogPos and ChkSecondSum count positions in
// it, so an item inserted earlier shifts both.
static std::vector<BakItm> MakeItems()
{
    std::vector<BakItm> it;
    it.reserve(BakItmCnt);
    for (BakVar v : std::initializer_list<BakVar>{
             &Amm, &AmmMax, &DefCap, &GamDat, &DefLod, &Dff, &Drg, &Dst, &DstCov, &EngPow,
             &DamRcv, &EnmShtCnt, &CapCnt, &FltMen, &FltApr, &FltTvn, &DamDlt, &ShtCnt, &Ful,
             &DayNoPrm, &DayNoFgt, &MrlMen, &MrlApr, &MrlTvn, &ObjCur})
        it.push_back({v});
    // Names enter the checksum by length and first character code; the nickname by its length
    // alone.
    it.push_back({&PlyFamNam, ChkRul::LenAndCode});
    it.push_back({&PlyFstNam, ChkRul::LenAndCode});
    it.push_back({&PlyNikNam, ChkRul::Len});
    for (BakVar v : std::initializer_list<BakVar>{
             &Rnk, &MrtPts, &Rep, &ObjMen, &ObjApr, &ObjTvn, &ScnRng, &Scr, &SekX, &SekY,
             &ShpAtt, &ShpDes})
        it.push_back({v});
    it.push_back({&ShpNam, ChkRul::LenAndCode});
    // WrmSts and WrmGen are wrapped in FlgVar, so they are written as #TRUE#/#FALSE# rather than
    // integers.
    for (BakVar v : std::initializer_list<BakVar>{
             &Str, &StrMax, &StrRep, &TopSpd, &WpnFac, &FirInt, FlgVar{&WrmSts},
             FlgVar{&WrmGen}, &CrdPosX, &CrdPosY})
        it.push_back({v});
    AddGrid(it, SekTvn);
    AddGrid(it, SekApr);
    AddGrid(it, SekMen);
    // All X, then all Y, then all visibilities, each in RndObj order; the vis array of PrsGam
    // follows that same order.
    for (int i : RndObj) it.push_back({&ObjX[i]});
    for (int i : RndObj) it.push_back({&ObjY[i]});
    for (int i : RndObj) it.push_back({MrkVis{i}});
    for (int i = 0; i < ObjCnt; ++i) it.push_back({&ObjCtl[i], ChkRul::LenAndCode});
    for (int i = 0; i < ObjCnt; ++i) it.push_back({&ObjDef[i]});
    return it;
}

const std::vector<BakItm>& BakItms()
{
    // Built once, on the first call. It holds pointers into the state variables, so every use
    // reads their current values.
    static const std::vector<BakItm> items = MakeItems();
    return items;
}

int16_t MrkVisFlg(int obj)
{
    // The shape pointer is tested before Visible() is called on it.
    return ObjShp[obj] && ObjShp[obj]->Visible() ? True : False;
}

}  // namespace script
