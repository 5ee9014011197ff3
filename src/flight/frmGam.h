// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main game screen frmGam: the galaxy map on the left 768 × 768
// pixels, the status panel on the right 256. The controls carry the game's own names and are
// public: other Parts read and write them directly.
//
// Screen flags, all read from the controls:
//   propulsion on        = tmrFly.Enabled()
//   APA on               = cmdAut is green
//   navigation info on   = cmdNavInf is green (NavInfOn())
//   object info on       = cmdObjInf is green (ObjInfOn())
//   fleet info on        = cmdFltInf is green (FltInfOn())
//   destination object   = lblObjSet.Caption() (empty for a point in space or no course)
//   propulsion available = cmdEng.Enabled()
//
// The flight (the propulsion switch, the engine power, the flight tick) is frmGam_flight.cpp,
// the wormhole jump frmGam_wormhole.cpp, the keyboard frmGam_keys.cpp.
//
// Files: frmGam.cpp lays the screen out and runs its timers and buttons; frmGam_map.cpp is
// the map (hover, course setting, the info toggles, HidMapSel); frmGam_panel.cpp holds the
// panel procedures (FilPnl, ShwEng, ShwFul, CalSpd, CalDrg and the smaller display updates).
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/Picture.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "state/script.h"

#include <QPixmap>
#include <array>

class frmGam : public platform::Form {
    Q_OBJECT
public:
    frmGam();
    ~frmGam() override;

    using Label = platform::Label;
    using Line = platform::Line;
    using Shape = platform::Shape;
    using Picture = platform::Picture;
    using Image = platform::Image;
    using Timer = platform::Timer;

    // ---- decoration of the panel (under its texts) ----
    Image Image1{this};                    // title artwork behind the three toggles
    Shape Shape3{this, platform::ShapeKind::RoundedRectangle};  // frame of the commander box
    Shape Shape4{this};                    // NEWS stripe (magenta)
    Shape Shape1{this};                    // NAVIGATION stripe (green)
    Shape Shape2{this};                    // PROPULSION CONTROL stripe (orange), longer with a generator
    Line Line20{this}, Line21{this};       // NEWS rule and tick (purple)
    Line Line4{this}, Line5{this}, Line6{this}, Line7{this};     // NAVIGATION rules and ticks
    Line Line8{this}, Line9{this}, Line10{this}, Line11{this};
    Line Line12{this}, Line13{this}, Line17{this}, Line14{this}; // PROPULSION rules and ticks
    Line Line18{this}, Line15{this}, Line19{this}, Line16{this};
    Line Line22{this}, Line23{this};       // wormhole generator rule and tick
    // bevelled ends of the title bars and ends of the stripes: 0 NEWS, 1 NAVIGATION, 2 PROPULSION
    std::array<Image*, 3> imgBarLft{}, imgBarRgt{}, imgStpEnd{};

    // ---- top box ----
    Label cmdNavInf{this};
    Label cmdObjInf{this};
    Label cmdFltInf{this};
    Label lblTim{this};
    Label lblVrs{this};
    Label cmdSts{this};
    Label cmdLog{this};
    Label cmdMnu{this};
    Label lblShp{this};
    Label lblPly{this};
    Label lblDat{this};
    Image imgStr1{this}, imgStr2{this}, imgStr3{this}, imgStr4{this}, imgStr5{this};

    // ---- NEWS ----
    Label Label15{this};
    Label lblNwsDat{this};
    Label lblNws{this};

    // ---- NAVIGATION ----
    Label Label9{this};
    Label Label3{this};
    Label lblSekPos{this};
    Label lblCrdPos{this};
    Label Label2{this};
    Label lblObjSet{this};
    Label lblCrdSet{this};
    Label Label4{this};
    Label lblDst{this};
    Label Label5{this};
    Label lblArr{this};
    Label lblFlyTim{this};

    // ---- PROPULSION CONTROL ----
    Label Label11{this};
    Label Label7{this};
    Picture PicFul{this};                  // fuel gauge, inner scale 1000 × 100
    Shape shpFul{&PicFul};                 // its bar, Round(Ful × 1000) units wide
    Label Label10{this};
    Label lblDrg{this};
    Label Label6{this};
    Label lblSpd{this};
    Label Label8{this};
    Label cmdAut{this};
    Label lblEngPow{this};
    Label cmdEng{this};                    // square button showing only its colour
    Picture Picture1{this};                // power scale, inner scale 100 × 10
    Line Line1{&Picture1};                 // power marker at x = EngPow - 0.75
    Picture picEngPow{this};               // power bar, EngPow × 2.01 pixels, scale EngPow × 10
    Label lblEngSts{this};

    // ---- wormhole generator (hidden until the ship has one) ----
    Label Label13{this};
    Label lblWrmSts{this};
    Label cmdWrm{this};

    // ---- the galaxy map, 122880 × 122880 units of one light year ----
    Picture picGalMap{this};
    std::array<Shape*, script::ObjCnt> shpObj{};   // the markers (script::ObjShp while loaded)
    Shape shpShp{&picGalMap, platform::ShapeKind::Circle};
    Line linShp1{&picGalMap}, linShp2{&picGalMap};
    Shape shpCrs{&picGalMap, platform::ShapeKind::Circle};
    Line linCrs1{&picGalMap}, linCrs2{&picGalMap};
    Line linWay{&picGalMap};
    Label lblObjSel{&picGalMap};
    Line Line24{&picGalMap}, Line25{&picGalMap};
    Label lblPosSel{&picGalMap};
    std::array<Line*, 8> linSec{};         // linSec1 … linSec8 are linSec[0] … linSec[7]
    Label lblMsg{&picGalMap};

    // ---- fleet maps over the map's bottom corners (drawn by DrwFlt) ----
    Picture picFltMen{this}, picFltApr{this}, picFltAld{this}, picFltTvn{this}, picFltAll{this};

    // ---- timers ----
    Timer tmrTim{this, 1000, true};
    Timer tmrShpBlk{this, 500, true};
    Timer tmrEngBlk{this, 1, false};
    Timer tmrEngStsBlk{this, 1000, false};
    Timer tmrFulBlk{this, 500, false};
    Timer tmrDrgBlk{this, 500, false};
    Timer tmrFlyTimBlk{this, 500, false};
    Timer tmrMsg{this, 5000, false};
    Timer tmrFly{this, 250, false};        // the flight timer (precise); its tick is
    Timer tmrWrm{this, 500, false};        // ends the drawing of a wormhole

    // ---- screen flags ----
    bool NavInfOn() const;
    bool ObjInfOn() const;
    bool FltInfOn() const;

    // ---- panel procedures (frmGam_panel.cpp) ----
    // The status panel of a new career and of a resume:
    // ship, commander, date, position, no course, speed 0.0, propulsion not available.
    void FilPnl();
    // The power display for EngPow: "100 %", the bar's width and scale, the marker.
    void ShwPow();
    // The star badges for ShpDes (from 5, 15, 30, 50 and 75 destroyed vessels).
    void ShwStr();
    // lblSekPos for SekX, SekY: "Space sector 74", empty outside the grid.
    void ShwSek();
    // The ship's marker, its cross-hair and the start of the way line at CrdPosX, CrdPosY.
    void PlcShp();
    // The ship's marker and its cross-hair at CrdPosX, CrdPosY; the way line stays.
    void PlcShpMrk();
    // No course on the map: way line reduced to the ship's centre, course cross-hair on the
    // ship's, course marker hidden.
    void ClrCrs();
    // The course display emptied: no destination object, "(No course set)" for the course,
    // the distance and the flying time, no arrival date, the course marker hidden.
    void NoCrsDsp();
    // The wormhole generator block shown, the orange stripe lengthened.
    void ShwWrmPnl();
    // The generator block shown with the generator not available: button dark red and
    // disabled, `first` and "Generator not available" in red.
    void ShwWrmNotAvl(const QString& first);
    // The fuel warning ended: "Fuel " and its rule brown and shown, the gauge shown, the
    // blinking stopped (refuelling, empty tanks, a new ship).
    void EndFulWrn();
    // The propulsion ready: button dark green and enabled, "State", "Log" and "Menu" shown,
    // "Propulsion off" / "Ready for use" in brown.
    void ShwEngRdy();
    // What a game left behind for the menu cleared before another is resumed on this screen:
    // the warnings' blinking, the message, the course, a generator block. The settings that
    // the screen keeps for the whole run (day length, APA, info toggles, news) stay.
    void ClrStl();
    // The wormhole generator ready: button dark green and enabled, "Generator ready for use".
    void ShwWrmRdy();
    // The screen rebuilt from a loaded game whose markers are placed (RstGam): the ship, the
    // badges, the sector, fuel, drag and power, no course, the panel, the generator block.
    void RstScr();
    // Two lines of a status label.
    static QString TwoLines(const QString& first, const QString& second);

    // ---- events ----
    void Form_Load() override;
    void Form_Unload() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;

    void tmrTim_Timer();
    void tmrShpBlk_Timer();
    void tmrEngBlk_Timer();
    void tmrEngStsBlk_Timer();
    void tmrFulBlk_Timer();
    void tmrDrgBlk_Timer();
    void tmrFlyTimBlk_Timer();
    void tmrMsg_Timer();

    void cmdSts_Click();
    void cmdLog_Click();
    void cmdMnu_Click();
    void cmdSts_MouseMove();
    void cmdLog_MouseMove();
    void cmdMnu_MouseMove();

    // map (frmGam_map.cpp)
    void picGalMap_MouseMove(int Button, int Shift, double X, double Y);
    void picGalMap_MouseDown(int Button, int Shift, double X, double Y);
    void cmdNavInf_Click();
    void cmdObjInf_Click();
    void cmdFltInf_Click();

    // flight (frmGam_flight.cpp)
    bool ApaOn() const;   // the automatic power adjustment: cmdAut is green
    void tmrFly_Timer();  // the flight tick: one game day
    void cmdEng_Click();  // the propulsion on or off (also Ctrl)
    void cmdAut_Click();  // APA on or off (also A)
    void Picture1_MouseDown(int Button, int Shift, double X, double Y);
    void picEngPow_MouseDown(int Button, int Shift, double X, double Y);

    // wormhole generator (frmGam_wormhole.cpp)
    void cmdWrm_Click();  // the jump
    void tmrWrm_Timer();  // the end of the wormhole's drawing

private:
    void layOutTopBox();
    void layOutNews();
    void layOutNavigation();
    void layOutPropulsion();
    void layOutMap();
    void layOutFleetMaps();
    void connectHandlers();
    void stackLayers();
    void whiteButtons();
    // map helpers
    void ShwObjSel(int i, QString& defenseWord);
    void ShwPosSel(int row, int col);
    // flight helpers
    void SetPowAt(double percent);
    void ShwArrWrn(bool on);
    void FulEmpty();
    void Fly(float dX, float dY);
    void Arrive();
    // keyboard helpers
    void SwcMus();
    void KeyPow(float power, bool ping);

    QPixmap powerBar_; // the whole colour bar, cut to the power by ShwPow
};
