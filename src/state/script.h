// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game state: every variable of the running game lives here, in one module
// that every screen and every procedure reads and writes directly.
// Flags are int16_t holding -1 (true) or 0 (false); the -1 enters the backup checksum.
#include <QString>
#include <cstdint>

namespace platform { class Shape; }

namespace script {

constexpr int16_t True = -1;
constexpr int16_t False = 0;
constexpr int ObjCnt = 96;      // objects in the galaxy, index 0..95
constexpr int16_t NoObj = 99;   // no object (as a battle target: an enemy vessel)

// Every variable of the game state, declared once: X(type, name, array bounds). The list
// declares the variables below and resets them in ClrStt, so no variable can be left out of
// the reset. Every start value is zero, empty or false.
using ShapePtr = platform::Shape*;
#define NEBRAX_SCRIPT_STATE(X) \
    /* ---- player and career ---- */                                                                             \
    X(QString, PlyFamNam, )          /* surname of the commander, 1..20 characters */                             \
    X(QString, PlyFstNam, )          /* first name(s), 1..20 characters */                                        \
    X(QString, PlyNikNam, )          /* nickname, 0..20 characters */                                             \
    X(float, Dff, )                  /* difficulty factor: 0.5, 0.75, 1.0, 1.25 or 1.5 */                         \
    X(int16_t, Rnk, )                /* rank, index into RnkNam (0 Lieutenant .. 8 Admiral) */                    \
    X(int16_t, MrtPts, )             /* merit points from fights and captures */                                  \
    X(int16_t, DayNoPrm, )           /* days since the last promotion */                                          \
    X(float, Rep, )                  /* reputation (courage rating); the career ends at -25 or below */           \
    X(int16_t, DayNoFgt, )           /* days without a fight */                                                   \
    X(int32_t, Scr, )                /* score */                                                                  \
    X(int32_t, GamDat, )             /* game date, day number (day 0 = 30 December 1899) */                       \
    X(int16_t, GamOvrCod, )          /* 0 while the game runs, else the reason it ended (1..19) */                \
    X(int16_t, GamOvrStp, )          /* step of the game-over screen's reveal */                                  \
    /* ---- ship ---- */                                                                                          \
    X(QString, ShpNam, )             /* ship's name, shown as "SFS " + name */                                    \
    X(float, Str, )                  /* hull structure now */                                                     \
    X(float, StrMax, )               /* hull structure of the intact ship */                                      \
    X(float, StrRep, )               /* structure a repair can restore (StrMax - StrRep is lost for good) */      \
    X(int16_t, Amm, )                /* missiles on board */                                                      \
    X(int16_t, AmmMax, )             /* missile capacity */                                                       \
    X(int16_t, DefCap, )             /* cargo capacity for defense systems (t) */                                 \
    X(int16_t, DefLod, )             /* defense systems in the hold (t) */                                        \
    X(int16_t, TopSpd, )             /* top speed (light years per day) */                                        \
    X(int16_t, ScnRng, )             /* sensor range (ly) */                                                      \
    X(int16_t, FirInt, )             /* weapon reload interval at full structure (ms) */                          \
    X(float, WpnFac, )               /* weapon factor: a hit does 10 * WpnFac ^ missile steps */                  \
    X(float, Ful, )                  /* fuel, 0..1 */                                                             \
    X(int16_t, WrmGen, )             /* flag: the ship carries a wormhole generator */                            \
    X(int16_t, WrmSts, )             /* flag: the generator is adjusted and ready */                              \
    /* ---- navigation ---- */                                                                                    \
    X(float, CrdPosX, )              /* ship position (ly; x up the map, y to the left) */                        \
    X(float, CrdPosY, )                                                                                           \
    X(float, CrdSetX, )              /* course destination (ly) */                                                \
    X(float, CrdSetY, )                                                                                           \
    X(float, CrdHovX, )              /* map point under the mouse (ly) */                                         \
    X(float, CrdHovY, )                                                                                           \
    X(float, Dst, )                  /* remaining distance to the destination (ly) */                             \
    X(float, DstCov, )               /* distance covered with the present ship (ly) */                            \
    X(int16_t, ObjCur, )             /* destination object or the object the ship is at; 99 = a point in space */ \
    X(int16_t, ObjHov, )             /* object whose marker is under the mouse; 99 = none */                      \
    X(int16_t, SekX, )               /* first digit of the ship's sector, -1 outside the grid */                  \
    X(int16_t, SekY, )               /* second digit of the ship's sector, -1 outside the grid */                 \
    X(int16_t, ArrFlg, )             /* flag: an arrival at an object is pending */                               \
    /* ---- propulsion ---- */                                                                                    \
    X(float, EngPow, )               /* engine power setting (percent) */                                         \
    X(float, Spd, )                  /* current speed (ly per day) */                                             \
    X(float, Drg, )                  /* hyperspace mass drag (fraction) */                                        \
    /* ---- war balance ---- */                                                                                   \
    X(float, FltMen, )               /* ships of Space Fleet */                                                   \
    X(float, FltApr, )               /* ships of the Apa'ar fleet */                                              \
    X(float, FltTvn, )               /* ships of the Torvan fleet */                                              \
    X(float, FltMen0, )              /* sum of the 100 weights of SekMen */                                       \
    X(float, FltApr0, )              /* sum of the 100 weights of SekApr */                                       \
    X(float, FltTvn0, )              /* sum of the 100 weights of SekTvn */                                       \
    X(float, MrlMen, )               /* morale of the humans */                                                   \
    X(float, MrlApr, )               /* morale of the Apa'ars */                                                  \
    X(float, MrlTvn, )               /* morale of the Torvans */                                                  \
    X(int16_t, ObjMen, )             /* resources of the humans (sum of ObjRes of their objects) */               \
    X(int16_t, ObjApr, )             /* resources of the Apa'ars */                                               \
    X(int16_t, ObjTvn, )             /* resources of the Torvans */                                               \
    /* ---- fight statistics of the whole career ---- */                                                          \
    X(int16_t, ShtCnt, )             /* missiles fired by the player */                                           \
    X(int16_t, EnmShtCnt, )          /* missiles fired at the player */                                           \
    X(float, DamDlt, )               /* total damage done by the player's hits */                                 \
    X(float, DamRcv, )               /* total damage received */                                                  \
    X(int16_t, ShpAtt, )             /* enemy vessels attacked */                                                 \
    X(int16_t, ShpDes, )             /* enemy vessels destroyed */                                                \
    X(int16_t, CapCnt, )             /* capture experience */                                                     \
    /* ---- the battle in progress (not saved) ---- */                                                            \
    X(int16_t, BatTgt, )             /* object index being fought, or 99 for an enemy vessel */                   \
    X(int16_t, BatTim, )             /* battle clock (s) */                                                       \
    X(float, EnmStr, )               /* opponent's structure now */                                               \
    X(float, EnmStrMax, )            /* opponent's structure at the start of the battle */                        \
    X(int16_t, FrdMisStp, )          /* steps the player's missile has flown */                                   \
    X(int16_t, EnmMisStp, )          /* steps the enemy missile has flown */                                      \
    X(float, EnmWpnFac, )            /* opponent's weapon factor */                                               \
    /* ---- settings and presentation (not saved) ---- */                                                         \
    X(int16_t, MusOn, )              /* flag: music on (key M) */                                                 \
    X(int16_t, SndOn, )              /* flag: sound effects on (key S) */                                         \
    X(int16_t, AnmFrm, )             /* step of the menu's intro and story animation */                           \
    /* ---- the world: one entry per object ---- */                                                               \
    X(QString, ObjNam, [ObjCnt])     /* name */                                                                   \
    X(QString, ObjKnd, [ObjCnt])     /* kind: planet or space station (texts of the build) */                     \
    X(ShapePtr, ObjShp, [ObjCnt])    /* marker on the galaxy map, while the main screen is loaded */              \
    X(float, ObjX, [ObjCnt])         /* position (ly) */                                                          \
    X(float, ObjY, [ObjCnt])                                                                                      \
    X(QString, ObjOwn, [ObjCnt])     /* owning people */                                                          \
    X(QString, ObjCtl, [ObjCnt])     /* side in control */                                                        \
    X(int32_t, ObjRes, [ObjCnt])     /* resource level 0..5 */                                                    \
    X(float, ObjDef, [ObjCnt])       /* defense strength */                                                       \
    /* ---- sector grids: weights per side, indexed [second digit][first digit] ---- */                           \
    X(float, SekMen, [10][10])                                                                                    \
    X(float, SekApr, [10][10])                                                                                    \
    X(float, SekTvn, [10][10])                                                                                    \
    /* ---- name tables ---- */                                                                                   \
    X(QString, RnkNam, [9])                                                                                       \
    X(QString, ShpNamTab, [100])                                                                                  \
    /* ---- the ship's log: one text, the newest entry first ---- */                                              \
    X(QString, ShpLog, )

#define NEBRAX_SCRIPT_DECLARE(type, name, bounds) inline type name bounds = {};
NEBRAX_SCRIPT_STATE(NEBRAX_SCRIPT_DECLARE)
#undef NEBRAX_SCRIPT_DECLARE

// The 46 objects placed at random (the Torvan objects of a new game), ascending;
// the backup carries their positions and marker visibility.
inline constexpr int RndObj[46] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32,
                                   33, 34, 40, 47, 55, 56, 57, 61, 65, 70, 73, 75, 76, 78, 79, 80,
                                   81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 92, 93, 94, 95};

// Every variable of the list back to its program-start value (zero, empty, false); markers
// are forgotten and the log is empty.
void ClrStt();

// The new world and the placement of one Torvan object.
void IniWld();
void PlcObj(int16_t index);

// Sum of a sector grid's 100 weights, accumulated as Float row by row.
float GrdSum(const float grid[10][10]);
// FltMen0, FltApr0 and FltTvn0 from the three grids.
void SumGrds();

}  // namespace script
