#include "state/script.h"

namespace script {

template <class T, size_t N>
static void clr(T (&a)[N])
{
    for (auto& v : a) v = T{};
}

void ClrStt()
{
    PlyFamNam.clear(); PlyFstNam.clear(); PlyNikNam.clear();
    Dff = 0; Rnk = 0; MrtPts = 0; DayNoPrm = 0; Rep = 0; DayNoFgt = 0; Scr = 0; GamDat = 0;
    GamOvrCod = 0; GamOvrStp = 0;
    ShpNam.clear();
    Str = 0; StrMax = 0; StrRep = 0; Amm = 0; AmmMax = 0; DefCap = 0; DefLod = 0; TopSpd = 0;
    ScnRng = 0; FirInt = 0; WpnFac = 0; Ful = 0; WrmGen = 0; WrmSts = 0;
    CrdPosX = 0; CrdPosY = 0; CrdSetX = 0; CrdSetY = 0; CrdHovX = 0; CrdHovY = 0;
    Dst = 0; DstCov = 0; ObjCur = 0; ObjHov = 0; SekX = 0; SekY = 0; ArrFlg = 0;
    EngPow = 0; Spd = 0; Drg = 0;
    FltMen = 0; FltApr = 0; FltTvn = 0; FltMen0 = 0; FltApr0 = 0; FltTvn0 = 0;
    MrlMen = 0; MrlApr = 0; MrlTvn = 0; ObjMen = 0; ObjApr = 0; ObjTvn = 0;
    ShtCnt = 0; EnmShtCnt = 0; DamDlt = 0; DamRcv = 0; ShpAtt = 0; ShpDes = 0; CapCnt = 0;
    BatTgt = 0; BatTim = 0; EnmStr = 0; EnmStrMax = 0; FrdMisStp = 0; EnmMisStp = 0; EnmWpnFac = 0;
    MusOn = 0; SndOn = 0; AnmFrm = 0;
    clr(ObjNam); clr(ObjKnd); clr(ObjShp); clr(ObjX); clr(ObjY); clr(ObjOwn); clr(ObjCtl);
    clr(ObjRes); clr(ObjDef);
    for (int c = 0; c < 10; ++c) {
        clr(SekMen[c]); clr(SekApr[c]); clr(SekTvn[c]);
    }
    clr(RnkNam); clr(ShpNamTab);
}

}  // namespace script
