// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/backup_bounds.h"

#include <cmath>

#include "state/script.h"
#include "state/sector.h"
#include "text/text.h"

namespace script {

namespace {

// Every comparison fails for NaN, so a value that is not a number is never within bounds.
template <class T>
bool In(T v, T lo, T hi) { return v >= lo && v <= hi; }

// The float overload compares in double, so double bounds such as BndPosXLo are not rounded to
// float; NaN still fails every comparison.
bool In(float v, double lo, double hi) { return double(v) >= lo && double(v) <= hi; }

// Rejects NaN and both infinities as well as negatives.
bool AtLeast0(float v) { return std::isfinite(v) && v >= 0; }

// A name may have at most BndNamLen (20) characters, and may be empty only when mayBeEmpty is set,
// as for the nickname.
bool Name(const QString& s, bool mayBeEmpty)
{
    return s.size() <= BndNamLen && (mayBeEmpty || !s.isEmpty());
}

bool Side(const QString& s)
{
    return s == txt::Humans() || s == txt::Apaars() || s == txt::Torvans();
}

// Only the five exact levels pass; a value such as 1.1f, or 1.0f read back slightly off, is
// refused.
bool Difficulty(float d)
{
    for (float level : {0.5f, 0.75f, 1.0f, 1.25f, 1.5f})
        if (d == level) return true;
    return false;
}

bool Career()
{
    return Name(PlyFamNam, false) && Name(PlyFstNam, false) && Name(PlyNikNam, true) &&
           Difficulty(Dff) && In<int16_t>(Rnk, 0, BndRnkHi) && MrtPts >= 0 && DayNoPrm >= 0 &&
           DayNoFgt >= 0 && In<int32_t>(GamDat, StartDate, BndLastDay) && ShtCnt >= 0 &&
           EnmShtCnt >= 0 && ShpAtt >= 0 && ShpDes >= 0 && CapCnt >= 0 && AtLeast0(DamDlt) &&
           AtLeast0(DamRcv);
}

bool Ship()
{
    // StrMax is checked against its range first, and && stops there on failure, so Str and StrRep
    // are only compared with a StrMax that is already in range; the same holds for AmmMax and
    // DefCap.
    return Name(ShpNam, false) && In<float>(StrMax, BndStrMaxLo, BndStrMaxHi) &&
           In<float>(Str, 0, StrMax) && In<float>(StrRep, 0, StrMax) &&
           In<int16_t>(AmmMax, BndAmmMaxLo, BndAmmMaxHi) && In<int16_t>(Amm, 0, AmmMax) &&
           In<int16_t>(DefCap, BndDefCapLo, BndDefCapHi) && In<int16_t>(DefLod, 0, DefCap) &&
           In<int16_t>(TopSpd, BndTopSpdLo, BndTopSpdHi) &&
           In<int16_t>(ScnRng, BndScnRngLo, BndScnRngHi) &&
           In<int16_t>(FirInt, BndFirIntLo, BndFirIntHi) &&
           In<float>(WpnFac, BndWpnFacLo, BndWpnFacHi) && In<float>(Ful, 0, 1) &&
           In<float>(EngPow, BndEngPowLo, BndEngPowHi) && In<float>(Drg, 0, 1);
}

bool Navigation()
{
    // ObjCur must be a valid object index or NoObj; SekX and SekY may also be -1.
    return In(CrdPosX, BndPosXLo, BndPosXHi) && In(CrdPosY, BndPosYLo, BndPosYHi) &&
           In(Dst, 0, BndDstHi) && AtLeast0(DstCov) &&
           ((ObjCur >= 0 && ObjCur < ObjCnt) || ObjCur == NoObj) && In<int16_t>(SekX, -1, 9) &&
           In<int16_t>(SekY, -1, 9);
}

bool War()
{
    if (!AtLeast0(FltMen) || !AtLeast0(FltApr) || !AtLeast0(FltTvn)) return false;
    // the war's end divides by the morale
    if (!(MrlMen > 0 && MrlApr > 0 && MrlTvn > 0)) return false;
    if (!In<int16_t>(ObjMen, 0, BndResHi) || !In<int16_t>(ObjApr, 0, BndResHi) ||
        !In<int16_t>(ObjTvn, 0, BndResHi))
        return false;
    // Each grid is 10 by 10, indexed [col][row].
    for (const auto* grid : {SekMen, SekApr, SekTvn})
        for (int col = 0; col < 10; ++col)
            for (int row = 0; row < 10; ++row)
                if (!AtLeast0(grid[col][row])) return false;
    return true;
}

// A Torvan object lies where the new world can place it: in one of the allowed sectors and
// within the theatre of war; the home world and Xroak in their own corners.
bool TorvanPlace(int i)
{
    const double x = ObjX[i], y = ObjY[i], tol = BndObjTol;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    // Refuses an object farther from the galaxy centre than WarRadius plus the tolerance.
    if (std::hypot(x - GalCtrX, y - GalCtrY) > WarRadius + tol) return false;
    if (i == 56 && !(In(ObjX[i], 47000 - tol, 67000 + tol) && In(ObjY[i], -40000 - tol, -20000 + tol)))
        return false;
    if (i == 75 && !(In(ObjX[i], 47000 - tol, 67000 + tol) && In(ObjY[i], 20000 - tol, 40000 + tol)))
        return false;
    int16_t first, second;
    SekDigits(x, y, first, second);
    // The point itself must map to sector digits 0 to 9.
    if (!In<int16_t>(first, 0, 9) || !In<int16_t>(second, 0, 9)) return false;
    // Tries the point and its eight neighbours one tolerance away, so a position that rounding
    // moved just across a sector border still finds its allowed sector.
    for (double dx : {-tol, 0.0, tol})
        for (double dy : {-tol, 0.0, tol}) {
            SekDigits(x + dx, y + dy, first, second);
            if (AllowedSector(first, second)) return true;
        }
    return false;
}

bool Objects()
{
    for (int i : RndObj)
        if (!TorvanPlace(i)) return false;
    for (int i = 0; i < ObjCnt; ++i)
        if (!Side(ObjCtl[i]) || !AtLeast0(ObjDef[i])) return false;
    return true;
}

}  // namespace

bool InBnd()
{
    // The groups are checked in this order and the first failure ends the check.
    return Career() && Ship() && Navigation() && War() && Objects();
}

}  // namespace script
