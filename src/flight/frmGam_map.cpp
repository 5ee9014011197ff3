// SPDX-License-Identifier: GPL-3.0-or-later
// frmGam: the galaxy map: its layers, the hover information, course setting,
// the three info toggles and HidMapSel.
#include <cmath>

#include "career/log.h"
#include "flight/frmGam.h"
#include "flight/map_selection.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/sound.h"
#include "state/galaxy_map.h"
#include "state/number_format.h"
#include "state/rounding.h"
#include "state/sector.h"
#include "state/world_catalogue.h"
#include "text/text.h"
#include "war/sector_strength.h"

using namespace platform;
using namespace script;

namespace {

constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Grey = 0x808080, Yellow = 0xFFFF00;
constexpr uint32_t Green = 0x00FF00, MidGreen = 0x00C000, DarkGreen = 0x008000;
constexpr uint32_t Red = 0xFF0000;

// Marker colours by side in control and kind, for the screen's design state.
uint32_t startColour(const CatEnt& c)
{
    switch (c.ctl) {
    case Side::Men: return c.planet ? 0x0000FF : 0x0000AA;
    case Side::Apr: return c.planet ? 0x00FF00 : 0x00AA00;
    default: return c.planet ? 0xFF0000 : 0xAA0000;
    }
}

void vertical(Line& l, double mapX) { l.setPoints(mapX, 0, mapX, MapScale); }
void horizontal(Line& l, double mapY) { l.setPoints(0, mapY, MapScale, mapY); }

// The ship's marker and its cross-hair at position (x, y).
void placeMarker(frmGam& g, double x, double y)
{
    g.shpShp.setBounds(MarkerLeft(y), MarkerTop(x), MarkerSize, MarkerSize);
    vertical(g.linShp1, MapX(y));
    horizontal(g.linShp2, MapY(x));
}

// The ship's marker, its cross-hair and the start of the way line at position (x, y).
void placeShip(frmGam& g, double x, double y)
{
    placeMarker(g, x, y);
    g.linWay.setPoints(MapX(y), MapY(x), g.linWay.X2(), g.linWay.Y2());
}

// No course: the way line has no length, the course cross-hair lies on the ship's.
void clearCourse(frmGam& g, double x, double y)
{
    g.linWay.setPoints(MapX(y), MapY(x), MapX(y), MapY(x));
    vertical(g.linCrs1, MapX(y));
    horizontal(g.linCrs2, MapY(x));
    g.shpCrs.setVisible(false);
}

} // namespace

// ---- layers (the design state: the markers in their starting colours and visibility,
// the ship at Earth, no course) ----

void frmGam::layOutMap()
{
    picGalMap.setBounds(0, 0, 768, 768);
    picGalMap.setScale(MapScale, MapScale);
    picGalMap.setImage(QStringLiteral(":/galaxy.jpg")); // a missing picture leaves the map black
    picGalMap.setHand(true);

    for (int i = 0; i < ObjCnt; ++i) {
        const CatEnt& c = WldCat[i];
        auto* marker = new Shape(&picGalMap, ShapeKind::Circle);
        marker->setBorderWidth(0);
        marker->setFillColor(rgb(startColour(c)));
        // fixed objects from the catalogue; the Torvan ones where they are (IniWld moves them)
        const double x = c.fixed ? c.x : ObjX[i], y = c.fixed ? c.y : ObjY[i];
        marker->setBounds(MarkerLeft(y), MarkerTop(x), MarkerSize, MarkerSize);
        marker->setVisible(c.ctl != Side::Tvn);
        shpObj[i] = marker;
    }
    // the highest index on top, and every marker under the other layers
    for (int i = ObjCnt - 1; i >= 0; --i) shpObj[i]->lower();

    shpShp.setFillColor(rgb(White));
    shpShp.setBorderColor(rgb(Black));
    linShp1.setBorderColor(rgb(Grey));
    linShp2.setBorderColor(rgb(Grey));
    shpCrs.setBorderColor(rgb(Green));
    shpCrs.setFillTransparent(true);
    linCrs1.setBorderColor(rgb(DarkGreen));
    linCrs2.setBorderColor(rgb(DarkGreen));
    linWay.setBorderColor(rgb(DarkGreen));
    linWay.setDotted(true);
    placeShip(*this, 0, 0);
    clearCourse(*this, 0, 0);
    shpCrs.setBounds(MarkerLeft(0), MarkerTop(0), MarkerSize, MarkerSize);

    for (Label* l : {&lblObjSel, &lblPosSel}) {
        l->setFont(gameFont(FontS));
        l->setAutoSize(true);
        l->setForeColor(rgb(Green));
        l->setBackStyleTransparent(true);
        l->setVisible(false);
    }
    lblPosSel.setAlignment(Align::Center);
    Line24.setBorderColor(rgb(Green));
    Line24.setBorderWidth(2);
    Line25.setBorderColor(rgb(Green));
    Line24.setVisible(false);
    Line25.setVisible(false);
    for (int k = 0; k < 8; ++k) {
        auto* line = new Line(&picGalMap);
        line->setBorderColor(rgb(MidGreen));
        if (k == 2 || k == 3 || k == 6 || k == 7) line->setBorderWidth(2); // the vertical ones
        line->setVisible(false);
        linSec[k] = line;
    }

    // the message line: 256, 16, 512 × 56 pixels of the map
    lblMsg.setFont(gameFont(FontL));
    lblMsg.setBounds(256 * 160, 16 * 160, 512 * 160, 56 * 160);
    lblMsg.setAlignment(Align::Center);
    lblMsg.setForeColor(rgb(Yellow));
    lblMsg.setBackStyleTransparent(true);
    lblMsg.setAttribute(Qt::WA_TransparentForMouseEvents); // the map stays usable under a message
    lblMsg.raise();
    lblMsg.setVisible(false);
}

void frmGam::PlcShp()
{
    placeShip(*this, CrdPosX, CrdPosY);
}

void frmGam::PlcShpMrk()
{
    placeMarker(*this, CrdPosX, CrdPosY);
}

void frmGam::ClrCrs()
{
    clearCourse(*this, CrdPosX, CrdPosY);
}

// ---- hover ----

void frmGam::picGalMap_MouseMove(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift;
    whiteButtons();
    HidMapSel();
    ObjHov = NoObj;
    CrdHovX = float(PosX(Y));
    CrdHovY = float(PosY(X));
    const double row = Round(7.2 - double(CrdHovX) / 10000);
    const double col = Round(4.5 - double(CrdHovY) / 10000);
    QString defenseWord; // a hit without a defense word keeps the word of an earlier hit
    for (int i = 0; i < ObjCnt; ++i) {
        const Shape* m = shpObj[i];
        if (!m->Visible()) continue;
        if (m->Left() <= X && X <= m->Left() + MarkerSize && m->Top() <= Y && Y <= m->Top() + MarkerSize) {
            ObjHov = int16_t(i);
            CrdHovX = ObjX[i];
            CrdHovY = ObjY[i];
            if (ObjInfOn()) ShwObjSel(i, defenseWord);
        }
    }
    if (NavInfOn() && row >= 0 && row <= 9 && col >= 0 && col <= 9) ShwPosSel(int(row), int(col));
}

// The object information under object i's marker, with its bracket lines.
void frmGam::ShwObjSel(int i, QString& defenseWord)
{
    const QString holder = ObjCtl[i] == ObjOwn[i] ? txt::PropertyOf(ObjCtl[i]) : txt::UnderControlOf(ObjCtl[i]);
    // defense bands, right-closed: (0, 50], (50, 150], ... for a station; (0, 100], ... for a planet
    static const double station[6] = {50, 150, 300, 500, 650, 750};
    static const double planet[6] = {100, 300, 600, 1000, 1300, 1500};
    const double* limits = ObjKnd[i] == txt::Planet() ? planet : station;
    const double d = ObjDef[i];
    if (d > 0) {
        int band = 0;
        while (band < 6 && d > limits[band]) ++band;
        defenseWord = txt::DefenseWord(band);
    }
    QStringList lines = {txt::KindName(ObjKnd[i], ObjNam[i]), holder, txt::DefenseLine(defenseWord)};
    if (ObjRes[i] >= 1) lines << txt::ResourcesLine(txt::ResourcesWord(std::min(ObjRes[i], 5)));
    lblObjSel.setCaption(lines.join(QStringLiteral("\r\n")));

    const double L = shpObj[i]->Left(), T = shpObj[i]->Top();
    const double W = lblObjSel.Width(), H = lblObjSel.Height();
    lblObjSel.setPosition(L + MarkerSize - W / 2, T + MarkerSize);
    const double x = L + MarkerSize / 2 - W / 2;
    Line24.setPoints(x, T + MarkerSize / 2, x, T + MarkerSize + H);
    Line25.setPoints(x, T + MarkerSize / 2, L + MarkerSize / 2, T + MarkerSize / 2);
    Line24.setVisible(true);
    Line25.setVisible(true);
    lblObjSel.setVisible(true);
}

// The navigation information of sector (row, col): its fleets and its corner brackets.
void frmGam::ShwPosSel(int row, int col)
{
    const float allied = SekShp(FltMen, SekMen[col][row], FltMen0) + SekShp(FltApr, SekApr[col][row], FltApr0);
    const float enemy = SekShp(FltTvn, SekTvn[col][row], FltTvn0);
    const int A = CLng(allied), E = CLng(enemy);
    QString fleet;
    if (A >= 15)
        fleet = E > 0 ? txt::FleetSeen(A, CLng(Round(double(enemy) / 5) * 5)) : txt::FleetNone(A);
    else
        fleet = txt::FleetUnknown(std::max(A, 0));
    lblPosSel.setCaption(QStringList{SekCap(int16_t(row), int16_t(col)),
                                     txt::Coordinates(Fmt1(CrdHovX), Fmt1(CrdHovY)), fleet}
                             .join(QStringLiteral("\r\n")));

    const double L = 10000.0 * col + 11440, T = 10000.0 * row + 11440; // 10000 × (digit + 1.144)
    const double corners[8][4] = {
        {L, T, L + 2000, T},                          {L + 8000, T, L + 10000, T},
        {L + 10000, T, L + 10000, T + 2000},          {L + 10000, T + 8000, L + 10000, T + 10000},
        {L + 10000, T + 10000, L + 8000, T + 10000},  {L + 2000, T + 10000, L, T + 10000},
        {L, T + 10000, L, T + 8000},                  {L, T + 2000, L, T},
    };
    for (int k = 0; k < 8; ++k) linSec[k]->setPoints(corners[k][0], corners[k][1], corners[k][2], corners[k][3]);
    const double W = lblPosSel.Width(), H = lblPosSel.Height();
    lblPosSel.setPosition(L - (W - 10000) / 2, T - H - 720);
    for (Line* line : linSec) line->setVisible(true);
    lblPosSel.setVisible(true);
}

void script::HidMapSel()
{
    if (!Forms::loaded<frmGam>()) return; // a screen not loaded shows no selection
    frmGam& g = Forms::get<frmGam>();
    for (QWidget* w : std::initializer_list<QWidget*>{&g.lblObjSel, &g.lblPosSel, &g.Line24, &g.Line25})
        w->setVisible(false);
    for (Line* line : g.linSec) line->setVisible(false);
}

// ---- course setting ----

void frmGam::picGalMap_MouseDown(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y; // the point is the one of the last mouse move
    // only the ship's own position is refused: a point straight up, down or across is a course
    if (CrdHovX == CrdPosX && CrdHovY == CrdPosY) return;
    if (Ful <= 0 && WrmSts != True) return;
    PlySnd(QStringLiteral("ping"));
    CrdSetX = CrdHovX;
    CrdSetY = CrdHovY;
    lblObjSet.setCaption(ObjHov == NoObj ? QString() : ObjNam[ObjHov]);
    shpCrs.setBounds(MarkerLeft(CrdSetY), MarkerTop(CrdSetX), MarkerSize, MarkerSize);
    shpCrs.setVisible(true);
    linWay.setX2(MapX(CrdSetY));
    linWay.setY2(MapY(CrdSetX));
    vertical(linCrs1, MapX(CrdSetY));
    horizontal(linCrs2, MapY(CrdSetX));
    lblCrdSet.setCaption(txt::CoordPair(Fmt1(CrdSetX), Fmt1(CrdSetY)));
    const double dX = double(CrdPosX) - CrdSetX, dY = double(CrdPosY) - CrdSetY;
    Dst = float(std::sqrt(dX * dX + dY * dY));
    lblDst.setCaption(txt::Ly(Fmt1(Dst)));
    lblFlyTim.setCaption(txt::CalculationNotPossible());
    lblArr.setCaption(QString());
    ShwMsg(ObjHov == NoObj ? txt::CourseSet() : txt::CourseFor(ObjKnd[ObjHov], ObjNam[ObjHov]));
    ObjCur = ObjHov;
    if (cmdEng.Enabled()) return; // ready or flying: the new course counts from the next tick
    if (Ful > 0) ShwEngRdy();
    if (WrmSts == True) ShwWrmRdy();
}

// ---- info toggles ----

namespace {
void toggle(Label& button, QString (*caption)(bool))
{
    PlySnd(QStringLiteral("click"));
    const bool on = button.ForeColor() != rgb(Green);
    button.setForeColor(rgb(on ? Green : Red));
    button.setCaption(caption(on));
}
} // namespace

void frmGam::cmdNavInf_Click() { toggle(cmdNavInf, txt::NavInf); }
void frmGam::cmdObjInf_Click() { toggle(cmdObjInf, txt::ObjInf); }

void frmGam::cmdFltInf_Click()
{
    toggle(cmdFltInf, txt::FltInf);
    const bool on = FltInfOn();
    for (Picture* p : {&picFltMen, &picFltApr, &picFltAld, &picFltTvn, &picFltAll}) p->setVisible(on);
}
