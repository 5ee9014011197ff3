// SPDX-License-Identifier: GPL-3.0-or-later
// frmGam: the wormhole jump. The ship is at its destination at once: no game day passes and
// no fuel is burnt, but the hull pays for the distance, and the generator needs adjusting
// again at a station of the humans.
#include "backup/save_game.h"
#include "career/game_over.h"
#include "career/log.h"
#include "flight/arrival.h"
#include "flight/frmGam.h"
#include "flight/propulsion.h"
#include "flight/sensors.h"
#include "flight/stranding.h"
#include "flight/wormhole.h"
#include "platform/Colors.h"
#include "state/galaxy_map.h"
#include "state/number_format.h"
#include "state/random.h"
#include "state/sector.h"
#include "text/text.h"
#include "war/fleet_grid.h"

using namespace platform;
using namespace script;

namespace {

constexpr uint32_t Red = 0xFF0000, DarkRed = 0x800000, DarkGreen = 0x008000;
constexpr uint32_t Green = 0x00FF00, Cyan = 0x00FFFF;

}  // namespace

void frmGam::cmdWrm_Click()
{
    if (!cmdWrm.Enabled()) return;
    picGalMap.setFocus();
    ShwMsg(txt::WormholeGenerated());
    ShwEng();   // the game is saved as it stood before the jump
    cmdWrm.setBackColor(rgb(Green));
    WrmSts = False;
    cmdWrm.setEnabled(false);
    lblWrmSts.setCaption(TwoLines(txt::GeneratorNotAvailable(), txt::AdjustmentNecessary()));
    lblWrmSts.setForeColor(rgb(Red));

    CrdPosX = CrdSetX;
    CrdPosY = CrdSetY;
    ArrFlg = lblObjSet.Caption().isEmpty() ? False : True;
    lblCrdPos.setCaption(txt::CoordPair(Fmt1(CrdPosX), Fmt1(CrdPosY)));
    NoCrsDsp();
    SetShpSek();
    ShwSek();

    // the wormhole: the way line from the old position to the new, until tmrWrm fires
    linWay.setBorderColor(rgb(Cyan));
    linWay.setDotted(false);
    linWay.setBorderWidth(9);
    tmrWrm.setInterval(WrmTim());
    tmrWrm.setEnabled(true);
    PlcShpMrk();

    DrwFlt();
    CalDrg();
    WrmDmg(Rnd());
    if (Str <= 0) EndGam(7);
    if (GamOvrCod == 0) ScnSek();
    if (GamOvrCod == 0 && ArrFlg == True) ArrObj();
    // tanks refilled at the station the jump reached save the career
    if (Ful == 0) Strand();
    if (GamOvrCod == 0) SavGam();
}

void frmGam::tmrWrm_Timer()
{
    linWay.setBorderColor(rgb(DarkGreen));
    linWay.setDotted(true);
    linWay.setBorderWidth(1);
    linWay.setPoints(MapX(CrdPosY), MapY(CrdPosX), linWay.X2(), linWay.Y2());
    tmrWrm.setEnabled(false);
    cmdWrm.setBackColor(rgb(DarkRed));
    ShwMsg(txt::ArrivedThroughWormhole());
}
