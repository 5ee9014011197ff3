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

// ---- player and career ----
inline QString PlyFamNam;       // surname of the commander, 1..20 characters
inline QString PlyFstNam;       // first name(s), 1..20 characters
inline QString PlyNikNam;       // nickname, 0..20 characters
inline float Dff = 0;           // difficulty factor: 0.5, 0.75, 1.0, 1.25 or 1.5
inline int16_t Rnk = 0;         // rank, index into RnkNam (0 Lieutenant .. 8 Admiral)
inline int16_t MrtPts = 0;      // merit points from fights and captures
inline int16_t DayNoPrm = 0;    // days since the last promotion
inline float Rep = 0;           // reputation (courage rating); the career ends at -25 or below
inline int16_t DayNoFgt = 0;    // days without a fight
inline int32_t Scr = 0;         // score
inline int32_t GamDat = 0;      // game date, day number (day 0 = 30 December 1899)
inline int16_t GamOvrCod = 0;   // 0 while the game runs, else the reason it ended (1..19)
inline int16_t GamOvrStp = 0;   // step of the game-over screen's reveal

// ---- ship ----
inline QString ShpNam;          // ship's name, shown as "SFS " + name
inline float Str = 0;           // hull structure now
inline float StrMax = 0;        // hull structure of the intact ship
inline float StrRep = 0;        // structure a repair can restore (StrMax - StrRep is lost for good)
inline int16_t Amm = 0;         // missiles on board
inline int16_t AmmMax = 0;      // missile capacity
inline int16_t DefCap = 0;      // cargo capacity for defense systems (t)
inline int16_t DefLod = 0;      // defense systems in the hold (t)
inline int16_t TopSpd = 0;      // top speed (light years per day)
inline int16_t ScnRng = 0;      // sensor range (ly)
inline int16_t FirInt = 0;      // weapon reload interval at full structure (ms)
inline float WpnFac = 0;        // weapon factor: a hit does 10 * WpnFac ^ missile steps
inline float Ful = 0;           // fuel, 0..1
inline int16_t WrmGen = 0;      // flag: the ship carries a wormhole generator
inline int16_t WrmSts = 0;      // flag: the generator is adjusted and ready

// ---- navigation ----
inline float CrdPosX = 0, CrdPosY = 0;  // ship position (ly; x up the map, y to the left)
inline float CrdSetX = 0, CrdSetY = 0;  // course destination (ly)
inline float CrdHovX = 0, CrdHovY = 0;  // map point under the mouse (ly)
inline float Dst = 0;           // remaining distance to the destination (ly)
inline float DstCov = 0;        // distance covered with the present ship (ly)
inline int16_t ObjCur = 0;      // destination object or the object the ship is at; 99 = a point in space
inline int16_t ObjHov = 0;      // object whose marker is under the mouse; 99 = none
inline int16_t SekX = 0;        // first digit of the ship's sector, -1 outside the grid
inline int16_t SekY = 0;        // second digit of the ship's sector, -1 outside the grid
inline int16_t ArrFlg = 0;      // flag: an arrival at an object is pending

// ---- propulsion ----
inline float EngPow = 0;        // engine power setting (percent)
inline float Spd = 0;           // current speed (ly per day)
inline float Drg = 0;           // hyperspace mass drag (fraction)

// ---- war balance ----
inline float FltMen = 0;        // ships of Space Fleet
inline float FltApr = 0;        // ships of the Apa'ar fleet
inline float FltTvn = 0;        // ships of the Torvan fleet
inline float FltMen0 = 0;       // sum of the 100 weights of SekMen
inline float FltApr0 = 0;       // sum of the 100 weights of SekApr
inline float FltTvn0 = 0;       // sum of the 100 weights of SekTvn
inline float MrlMen = 0;        // morale of the humans
inline float MrlApr = 0;        // morale of the Apa'ars
inline float MrlTvn = 0;        // morale of the Torvans
inline int16_t ObjMen = 0;      // resources of the humans (sum of ObjRes of their objects)
inline int16_t ObjApr = 0;      // resources of the Apa'ars
inline int16_t ObjTvn = 0;      // resources of the Torvans

// ---- fight statistics of the whole career ----
inline int16_t ShtCnt = 0;      // missiles fired by the player
inline int16_t EnmShtCnt = 0;   // missiles fired at the player
inline float DamDlt = 0;        // total damage done by the player's hits
inline float DamRcv = 0;        // total damage received
inline int16_t ShpAtt = 0;      // enemy vessels attacked
inline int16_t ShpDes = 0;      // enemy vessels destroyed
inline int16_t CapCnt = 0;      // capture experience

// ---- the battle in progress (not saved) ----
inline int16_t BatTgt = 0;      // object index being fought, or 99 for an enemy vessel
inline int16_t BatTim = 0;      // battle clock (s)
inline float EnmStr = 0;        // opponent's structure now
inline float EnmStrMax = 0;     // opponent's structure at the start of the battle
inline int16_t FrdMisStp = 0;   // steps the player's missile has flown
inline int16_t EnmMisStp = 0;   // steps the enemy missile has flown
inline float EnmWpnFac = 0;     // opponent's weapon factor

// ---- settings and presentation (not saved) ----
inline int16_t MusOn = 0;       // flag: music on (key M)
inline int16_t SndOn = 0;       // flag: sound effects on (key S)
inline int16_t AnmFrm = 0;      // step of the menu's intro and story animation

// ---- the world: one entry per object ----
inline QString ObjNam[ObjCnt];  // name
inline QString ObjKnd[ObjCnt];  // kind: planet or space station (texts of the build)
inline platform::Shape* ObjShp[ObjCnt] = {};  // marker on the galaxy map, while the main screen is loaded
inline float ObjX[ObjCnt] = {};  // position (ly)
inline float ObjY[ObjCnt] = {};
inline QString ObjOwn[ObjCnt];  // owning people
inline QString ObjCtl[ObjCnt];  // side in control
inline int32_t ObjRes[ObjCnt] = {};  // resource level 0..5
inline float ObjDef[ObjCnt] = {};    // defense strength

// ---- sector grids: weights per side, indexed [second digit][first digit] ----
inline float SekMen[10][10] = {};
inline float SekApr[10][10] = {};
inline float SekTvn[10][10] = {};

// ---- name tables ----
inline QString RnkNam[9];
inline QString ShpNamTab[100];

// The 46 objects placed at random (the Torvan objects of a new game), ascending;
// the backup carries their positions and marker visibility.
inline constexpr int RndObj[46] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32,
                                   33, 34, 40, 47, 55, 56, 57, 61, 65, 70, 73, 75, 76, 78, 79, 80,
                                   81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 92, 93, 94, 95};

// Every variable back to its program-start value (zero, empty, false); markers are forgotten.
void ClrStt();

// The new world and the placement of one Torvan object.
void IniWld();
void PlcObj(int16_t index);

// Sum of a sector grid's 100 weights, accumulated as Float row by row.
float GrdSum(const float grid[10][10]);
// FltMen0, FltApr0 and FltTvn0 from the three grids.
void SumGrds();

}  // namespace script
