// SPDX-License-Identifier: GPL-3.0-or-later
// The galaxy map: hover information, course setting, the info toggles, HidMapSel.
#include <QTest>
#include <cmath>

#include "flight/frmGam.h"
#include "flight/map_selection.h"
#include "platform/Backdrop.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/galaxy_map.h"
#include "state/markers.h"
#include "state/number_format.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/keys.h"

using namespace platform;
using namespace script;
using support::ClickPixel;
using support::HoverPixel;

namespace {

// Fixture helpers that drive frmGam's map handlers and read back its labels; the game state sits
// in globals reached through the script namespace, so each test starts a career with
// support::StartCareer and then edits those globals directly.
class GalaxyMap : public GameTest {
protected:
    // The mouse on the centre of object i's marker.
    void HoverObject(frmGam& g, int i) { g.picGalMap_MouseMove(0, 0, MapX(ObjY[i]), MapY(ObjX[i])); }
    // The captions join their lines with "\r\n"; after the split, value(n) gives an empty string
    // for a line that is not there, so a short caption fails an expectation instead of reading out
    // of range.
    QStringList ObjSelLines(const frmGam& g) { return g.lblObjSel.Caption().split("\r\n"); }
    QStringList PosSelLines(const frmGam& g) { return g.lblPosSel.Caption().split("\r\n"); }
    // Sound on, and a known last effect, so that "no sound" can be seen.
    void ListenToEffects()
    {
        SndOn = True;
        PlySnd("none");
    }
    // Compares only the tail of the effect's path, "/name.mp3", so the check does not depend on
    // where the sound files sit.
    bool LastEffect(const char* name) { return sound::SndFil().endsWith(QStringLiteral("/%1.mp3").arg(name)); }
};

// Green and Red are the toggle captions' on and off colours, DarkGreen and DarkRed the backgrounds
// of an enabled or disabled command button, Brown the status labels' text colour, as the tests
// below check.
const QColor Green = rgb(0x00FF00), Red = rgb(0xFF0000), DarkGreen = rgb(0x008000), DarkRed = rgb(0x800000);
const QColor Brown = rgb(0xC06000);

}  // namespace

// ---- object information ----

TEST_F(GalaxyMap, HoveringEarthShowsItsInformationUnderItsMarker)
{
    frmGam& g = support::StartCareer();
    // Pixel (384, 552) falls on Earth's marker; Earth is at game coordinates (0, 0), and the
    // hovered coordinates snap to the object rather than to the pixel.
    HoverPixel(g, 384, 552);
    EXPECT_EQ(ObjHov, 9);
    EXPECT_EQ(CrdHovX, 0);
    EXPECT_EQ(CrdHovY, 0);
    EXPECT_EQ(g.lblObjSel.Caption(),
              "Planet Earth\r\nproperty of the Humans\r\nExtremely strong defense\r\nVery much resources");
    ASSERT_FALSE(g.lblObjSel.isHidden());
    EXPECT_FALSE(g.Line24.isHidden());
    EXPECT_FALSE(g.Line25.isHidden());
    // placement in map units: centred on the marker's right edge, just below it
    const double L = 60720, T = 87720, W = g.lblObjSel.Width(), H = g.lblObjSel.Height();
    EXPECT_GT(W, 0);
    // Four caption lines, each one font height in pixels, times 160 map units per pixel.
    EXPECT_EQ(H, 4 * g.lblObjSel.fontMetrics().height() * 160);
    EXPECT_DOUBLE_EQ(g.lblObjSel.Left(), L + 1440 - W / 2);
    EXPECT_DOUBLE_EQ(g.lblObjSel.Top(), T + 1440);
    // the bracket: down from the marker's centre height to the label's foot, across to the centre
    EXPECT_EQ(QLineF(g.Line24.X1(), g.Line24.Y1(), g.Line24.X2(), g.Line24.Y2()),
              QLineF(L + 720 - W / 2, T + 720, L + 720 - W / 2, T + 1440 + H));
    EXPECT_EQ(QLineF(g.Line25.X1(), g.Line25.Y1(), g.Line25.X2(), g.Line25.Y2()),
              QLineF(L + 720 - W / 2, T + 720, L + 720, T + 720));
    // The vertical arm is drawn twice as thick as the horizontal one.
    EXPECT_EQ(g.Line24.BorderWidth(), 2);
    EXPECT_EQ(g.Line25.BorderWidth(), 1);
    EXPECT_EQ(g.Line24.BorderColor(), Green);
}

TEST_F(GalaxyMap, DefenseWordsAtTheEdgesOfTheirBands)
{
    frmGam& g = support::StartCareer();
    // Each band includes its upper bound, so 100 still gives the first word on a planet and 100.5
    // already the second; every bound of a planet is exactly twice the station's.
    const struct { int object; float defense; const char* word; } cases[] = {
        // a planet (Earth): (0, 100], (100, 300], (300, 600], (600, 1000], (1000, 1300], (1300, 1500], above
        {9, 0.5f, "Extremely weak"}, {9, 100, "Extremely weak"}, {9, 100.5f, "Very weak"}, {9, 300, "Very weak"},
        {9, 301, "Weak"}, {9, 600, "Weak"}, {9, 601, "Average"}, {9, 1000, "Average"}, {9, 1001, "Strong"},
        {9, 1300, "Strong"}, {9, 1301, "Very strong"}, {9, 1500, "Very strong"}, {9, 1500.5f, "Extremely strong"},
        // a space station (Alpha): (0, 50], (50, 150], (150, 300], (300, 500], (500, 650], (650, 750], above
        {0, 50, "Extremely weak"}, {0, 51, "Very weak"}, {0, 150, "Very weak"}, {0, 151, "Weak"}, {0, 300, "Weak"},
        {0, 301, "Average"}, {0, 500, "Average"}, {0, 501, "Strong"}, {0, 650, "Strong"}, {0, 651, "Very strong"},
        {0, 750, "Very strong"}, {0, 751, "Extremely strong"}, {0, 1000, "Extremely strong"},
    };
    for (const auto& c : cases) {
        // ObjDef is edited in place and the hover rebuilds the caption from it, so no case needs a
        // new career; the last Alpha case leaves its defense at 1000 for the check at the end.
        ObjDef[c.object] = c.defense;
        HoverObject(g, c.object);
        // ASSERT rather than EXPECT: if the hover missed, the third caption line would belong to
        // another object or be empty.
        ASSERT_EQ(ObjHov, c.object);
        EXPECT_EQ(ObjSelLines(g).value(2), QStringLiteral("%1 defense").arg(c.word)) << c.object << " " << c.defense;
    }
    // no defense at all: no word
    ObjDef[9] = 0;
    HoverObject(g, 9);
    // With zero defense the word is empty but the line stays, so the text starts with a space.
    EXPECT_EQ(ObjSelLines(g).value(2), " defense");
    // a station has no resources: three lines
    HoverObject(g, 0);
    // Alpha still holds 1000 from the loop, above its last bound of 750, hence the strongest word;
    // a station gets no resources line at all.
    EXPECT_EQ(ObjSelLines(g), QStringList({"Space station Alpha", "property of the Humans", "Extremely strong defense"}));
}

TEST_F(GalaxyMap, AConqueredOrForeignObjectIsUnderControl)
{
    frmGam& g = support::StartCareer();
    // Hidden objects cannot be hovered, as AHiddenObjectIsNoObject shows, so Xroak is made visible
    // first.
    ObjShp[75]->setVisible(true); // Xroak, discovered; a planet's 1000 is average
    HoverObject(g, 75);
    ASSERT_EQ(ObjHov, 75);
    EXPECT_EQ(ObjSelLines(g), QStringList({"Planet Xroak", "under control of the Torvans", "Average defense",
                                          "Very much resources"}));
    // Setting the controlling race of object 14 is enough to turn its second line from "property
    // of" into "under control of".
    ObjCtl[14] = "Torvans";
    HoverObject(g, 14);
    EXPECT_EQ(ObjSelLines(g).value(1), "under control of the Torvans");
    EXPECT_EQ(ObjSelLines(g).value(3), "Much resources");
}

TEST_F(GalaxyMap, OverlappingMarkersTheHighestIndexWinsAndAnEmptyWordKeepsTheLastOne)
{
    frmGam& g = support::StartCareer();
    // Eta (10, a station without defense) moved half a marker from Earth
    ObjX[10] = 300;
    ObjY[10] = 300;
    ObjDef[10] = 0;
    // Moves Eta's marker to its new coordinates before the hover.
    PlcMrk(10);
    HoverObject(g, 9);
    // Both markers are under the cursor and the higher index, 10, is reported; the snapped
    // coordinate is Eta's 300, not Earth's 0.
    EXPECT_EQ(ObjHov, 10);
    EXPECT_EQ(CrdHovX, 300);
    EXPECT_EQ(ObjSelLines(g), QStringList({"Space station Eta", "property of the Humans", "Extremely strong defense"}))
        << "Eta's info is drawn last; without a defense of its own it keeps Earth's word";
}

TEST_F(GalaxyMap, AHiddenObjectIsNoObject)
{
    frmGam& g = support::StartCareer();
    ASSERT_FALSE(ObjShp[56]->Visible());
    HoverObject(g, 56);
    EXPECT_EQ(ObjHov, NoObj);
    EXPECT_TRUE(g.lblObjSel.isHidden());
    // With no object found, the hovered coordinate is the point under the cursor, taken through
    // PosX from the map unit, not object 56's stored ObjX.
    EXPECT_EQ(CrdHovX, float(PosX(MapY(ObjX[56]))));
}

// ---- navigation information ----

TEST_F(GalaxyMap, FleetLineRoundsTheAlliesAndReportsTheEnemyOnlyFromFifteen)
{
    frmGam& g = support::StartCareer();
    const int row = 5, col = 5; // pixel (415, 415) lies in sector 55
    // With these and the sector shares below all at 1, the expected counts equal FltMen + FltApr
    // and FltTvn as each case sets them.
    FltMen0 = FltApr0 = FltTvn0 = 1;
    FltApr = 0;
    // Allied strength is rounded half to even (14.5 → 14, 15.5 → 16), and below 15 the enemy shows
    // as "?"; from 15 on an enemy that rounds to 0 shows a plain "0", anything else "ca." and a
    // multiple of five, again half to even: 12.5 is 2.5 fives → 10, 7.5 is 1.5 → 10, 13 → 15, 2 →
    // 0.
    const struct { float allied, enemy; const char* line; } cases[] = {
        {14.4f, 100, "Allied: 14, Torvans: ?"},     {14.5f, 100, "Allied: 14, Torvans: ?"},
        {15, 12, "Allied: 15, Torvans: ca. 10"},    {15, 12.5f, "Allied: 15, Torvans: ca. 10"},
        {15, 2, "Allied: 15, Torvans: ca. 0"},      {15, 13, "Allied: 15, Torvans: ca. 15"},
        {15, 0.5f, "Allied: 15, Torvans: 0"},       {15, 0, "Allied: 15, Torvans: 0"},
        {0.4f, 50, "Allied: 0, Torvans: ?"},        {0, 0, "Allied: 0, Torvans: ?"},
        {1, 0, "Allied: 1, Torvans: ?"},            {15.5f, 7.5f, "Allied: 16, Torvans: ca. 10"},
    };
    for (const auto& c : cases) {
        FltMen = c.allied;
        SekMen[col][row] = 1;
        SekApr[col][row] = 0;
        FltTvn = c.enemy;
        SekTvn[col][row] = 1;
        HoverPixel(g, 415, 415);
        // Sector name, coordinates and the fleet line.
        ASSERT_EQ(PosSelLines(g).size(), 3);
        EXPECT_EQ(PosSelLines(g)[2], QString::fromUtf8(c.line)) << c.allied << " " << c.enemy;
    }
    // both allied fleets count
    FltMen = 10;
    FltApr = 5;
    SekApr[col][row] = 1;
    FltTvn = 20;
    HoverPixel(g, 415, 415);
    EXPECT_EQ(PosSelLines(g)[2], "Allied: 15, Torvans: ca. 20");
    EXPECT_EQ(PosSelLines(g)[0], "Space sector 55");
    // Pixel 415 is 415 × 160 = 66400 map units, so X = 88440 − 66400 = 22040 and Y = 61440 − 66400
    // = −4960, separated by a backslash.
    EXPECT_EQ(PosSelLines(g)[1], "Coordinates 22040.0 \\ -4960.0");
}

TEST_F(GalaxyMap, SectorCornerBracketsAndTheLabelAboveThem)
{
    frmGam& g = support::StartCareer();
    HoverPixel(g, 415, 415); // sector 55: from (61440, 61440) to (71440, 71440)
    const double L = 61440, T = 61440;
    // Eight corner pieces of 2000 units, a fifth of the side, listed clockwise from the top-left
    // corner; each corner gets one horizontal and one vertical piece.
    const QLineF want[8] = {
        {L, T, L + 2000, T},
        {L + 8000, T, L + 10000, T},
        {L + 10000, T, L + 10000, T + 2000},
        {L + 10000, T + 8000, L + 10000, T + 10000},
        {L + 10000, T + 10000, L + 8000, T + 10000},
        {L + 2000, T + 10000, L, T + 10000},
        {L, T + 10000, L, T + 8000},
        {L, T + 2000, L, T},
    };
    for (int k = 0; k < 8; ++k) {
        const Line& l = *g.linSec[k];
        EXPECT_EQ(QLineF(l.X1(), l.Y1(), l.X2(), l.Y2()), want[k]) << "linSec" << k + 1;
        EXPECT_FALSE(l.isHidden());
        EXPECT_EQ(l.BorderColor(), rgb(0x00C000));
        // The vertical pieces (linSec3, 4, 7 and 8) are twice as thick as the horizontal ones.
        EXPECT_EQ(l.BorderWidth(), (k == 2 || k == 3 || k == 6 || k == 7) ? 2 : 1) << "linSec" << k + 1;
    }
    const double W = g.lblPosSel.Width(), H = g.lblPosSel.Height();
    // Centred over the sector: L − (W − 10000) / 2 equals L + 5000 − W / 2.
    EXPECT_DOUBLE_EQ(g.lblPosSel.Left(), L - (W - 10000) / 2);
    // The label's foot sits 720 units, half a marker, above the sector's top edge.
    EXPECT_DOUBLE_EQ(g.lblPosSel.Top(), T - H - 720);
    EXPECT_FALSE(g.lblPosSel.isHidden());
}

TEST_F(GalaxyMap, NoNavigationInformationOutsideTheGrid)
{
    frmGam& g = support::StartCareer();
    // Sectors are 10000 units wide and sector 55 begins at 61440, so column 0 spans 11440 to
    // 21440: pixel 72 (11520 units) lies inside, pixel 71 (11360) outside; column 9 ends at
    // 111440, with pixel 696 (111360) inside and 697 (111520) outside. The rows use the same pixel
    // bounds.
    const struct { int px, py; bool shown; } cases[] = {
        {384, 0, false}, {384, 767, false}, {0, 384, false}, {767, 384, false},  // far outside
        {71, 384, false}, {72, 384, true},    // beside column 0: Round(-0.508) = -1, Round(-0.492) = 0
        {696, 384, true}, {697, 384, false},  // beside column 9: Round(9.492) = 9, Round(9.508) = 10
        {384, 71, false}, {384, 72, true},    // above row 0
        {384, 696, true}, {384, 697, false},  // below row 9
    };
    for (const auto& c : cases) {
        HoverPixel(g, c.px, c.py);
        EXPECT_EQ(!g.lblPosSel.isHidden(), c.shown) << c.px << ", " << c.py;
        // The label and the first corner piece appear and vanish together.
        EXPECT_EQ(!g.linSec[0]->isHidden(), c.shown) << c.px << ", " << c.py;
    }
}

// ---- course setting ----

TEST_F(GalaxyMap, CourseToAnObject)
{
    frmGam& g = support::StartCareer();
    ListenToEffects();
    const int m = 41; // Manhattan
    // The object's Y chooses the pixel column and its X the row, the same swap as in HoverObject.
    ClickPixel(g, support::PixelX(ObjY[m]), support::PixelY(ObjX[m]));
    ASSERT_EQ(ObjHov, m);
    EXPECT_TRUE(LastEffect("ping"));
    // The course snaps to the object's exact coordinates, not to the clicked pixel.
    EXPECT_EQ(CrdSetX, ObjX[m]);
    EXPECT_EQ(CrdSetY, ObjY[m]);
    EXPECT_EQ(ObjCur, m);
    EXPECT_EQ(g.lblObjSet.Caption(), "Manhattan");
    EXPECT_EQ(g.lblCrdSet.Caption(), "13540.0 \\ 22068.1");
    // The ship is at Earth, (0, 0), so the distance is the length of the course vector; the Y
    // value is taken at float precision.
    EXPECT_FLOAT_EQ(Dst, float(std::hypot(13540.0, double(22068.1f))));
    EXPECT_EQ(g.lblDst.Caption(), Fmt1(Dst) + " ly");
    EXPECT_EQ(g.lblFlyTim.Caption(), "(Calculation not possible)");
    EXPECT_EQ(g.lblArr.Caption(), "");
    EXPECT_EQ(g.lblMsg.Caption(), "“Course for Planet Manhattan has been set.”");
    EXPECT_FALSE(g.lblMsg.isHidden());
    // the course on the map
    EXPECT_FALSE(g.shpCrs.isHidden());
    EXPECT_EQ(QPointF(g.shpCrs.Left(), g.shpCrs.Top()), QPointF(MarkerLeft(ObjY[m]), MarkerTop(ObjX[m])));
    // The way line runs from Earth's centre, where the ship lies, to the target's centre.
    EXPECT_EQ(QLineF(g.linWay.X1(), g.linWay.Y1(), g.linWay.X2(), g.linWay.Y2()),
              QLineF(61440, 88440, MapX(ObjY[m]), MapY(ObjX[m])));
    // Two crosshair lines cross the whole map, 768 pixels × 160 = 122880 units, through the
    // target.
    EXPECT_EQ(QLineF(g.linCrs1.X1(), g.linCrs1.Y1(), g.linCrs1.X2(), g.linCrs1.Y2()),
              QLineF(MapX(ObjY[m]), 0, MapX(ObjY[m]), 122880));
    EXPECT_EQ(QLineF(g.linCrs2.X1(), g.linCrs2.Y1(), g.linCrs2.X2(), g.linCrs2.Y2()),
              QLineF(0, MapY(ObjX[m]), 122880, MapY(ObjX[m])));
    // the propulsion is ready
    EXPECT_TRUE(g.cmdEng.Enabled());
    EXPECT_EQ(g.cmdEng.BackColor(), DarkGreen);
    EXPECT_EQ(g.lblEngSts.Caption(), "Propulsion off\r\nReady for use");
    EXPECT_EQ(g.lblEngSts.ForeColor(), Brown);
    EXPECT_FALSE(g.cmdWrm.Enabled());
}

TEST_F(GalaxyMap, CourseToAPointInSpace)
{
    frmGam& g = support::StartCareer();
    ClickPixel(g, 420, 420);
    ASSERT_EQ(ObjHov, NoObj);
    // Game X falls as the pixel row grows and game Y as the column grows, both zero at Earth's
    // pixel (384, 552): here 88440 − 67200 = 21240 and 61440 − 67200 = −5760.
    EXPECT_EQ(CrdSetX, 88440 - 420 * 160);
    EXPECT_EQ(CrdSetY, 61440 - 420 * 160);
    EXPECT_EQ(ObjCur, NoObj);
    EXPECT_EQ(g.lblObjSet.Caption(), "");
    EXPECT_EQ(g.lblCrdSet.Caption(), "21240.0 \\ -5760.0");
    // Measured from Earth, where the ship is; the negative Y counts by its size.
    EXPECT_EQ(g.lblDst.Caption(), Fmt1(std::hypot(21240.0, 5760.0)) + " ly");
    EXPECT_EQ(g.lblMsg.Caption(), "“Course has been set.”");
}

TEST_F(GalaxyMap, ClickingTheShipsOwnObjectDoesNothing)
{
    frmGam& g = support::StartCareer();
    ListenToEffects();
    ClickPixel(g, 384, 552); // Earth, where the ship lies
    ASSERT_EQ(ObjHov, 9);
    // The effect is still the "none" from ListenToEffects, so the click made no sound.
    EXPECT_TRUE(LastEffect("none"));
    EXPECT_EQ(ObjCur, 9);
    // No course is taken, the propulsion stays off and no message shows.
    EXPECT_EQ(g.lblCrdSet.Caption(), "(No course set)");
    EXPECT_TRUE(g.lblMsg.isHidden());
    EXPECT_TRUE(g.shpCrs.isHidden());
    EXPECT_FALSE(g.cmdEng.Enabled());
}

TEST_F(GalaxyMap, ClickingTheShipsOwnPixelDoesNothingANeighbourIs160ly)
{
    frmGam& g = support::StartCareer();
    // the ship stopped at the point of pixel (300, 300)
    CrdPosX = 88440 - 300 * 160;
    CrdPosY = 61440 - 300 * 160;
    // Moves the ship to the new position before the clicks.
    g.PlcShp();
    ListenToEffects();
    // The clicked point equals the ship's position, distance zero, so nothing is set.
    ClickPixel(g, 300, 300);
    EXPECT_TRUE(LastEffect("none"));
    EXPECT_FALSE(g.cmdEng.Enabled());
    // the neighbours in the ship's row and column are one pixel, 160 ly, away
    const struct { int px, py; double dx, dy; } neighbours[] = {
        {301, 300, 0, -160}, {299, 300, 0, 160}, {300, 301, -160, 0}, {300, 299, 160, 0}};
    for (const auto& n : neighbours) {
        // Resets the effect before each click so the ping of the previous neighbour cannot pass
        // for this one.
        ListenToEffects();
        ClickPixel(g, n.px, n.py);
        EXPECT_TRUE(LastEffect("ping")) << n.px << ", " << n.py;
        EXPECT_EQ(CrdSetX, CrdPosX + n.dx);
        EXPECT_EQ(CrdSetY, CrdPosY + n.dy);
        EXPECT_EQ(g.lblDst.Caption(), "160.0 ly");
    }
    // a diagonal neighbour is 160 ly away in each coordinate
    ClickPixel(g, 301, 301);
    EXPECT_TRUE(LastEffect("ping"));
    EXPECT_EQ(CrdSetX, CrdPosX - 160);
    EXPECT_EQ(CrdSetY, CrdPosY - 160);
    // √(160² + 160²) = 226.27, shown with one decimal.
    EXPECT_EQ(g.lblDst.Caption(), "226.3 ly");
}

TEST_F(GalaxyMap, EmptyTanksWithoutAReadyGeneratorRefuseEveryCourse)
{
    frmGam& g = support::StartCareer();
    // Without fuel and without a generator ready for use, each click is refused without sound.
    Ful = 0;
    ListenToEffects();
    ClickPixel(g, 420, 420);
    EXPECT_TRUE(LastEffect("none"));
    EXPECT_EQ(g.lblCrdSet.Caption(), "(No course set)");
    WrmGen = True;
    WrmSts = False; // a generator that needs adjustment
    ClickPixel(g, 420, 420);
    EXPECT_TRUE(LastEffect("none"));
}

TEST_F(GalaxyMap, EmptyTanksWithAReadyGeneratorReadyTheWormholeOnly)
{
    frmGam& g = support::StartCareer();
    Ful = 0;
    // The tanks are empty, but a generator on board and ready makes the course usable for the
    // wormhole alone.
    WrmGen = WrmSts = True;
    g.ShwWrmPnl();
    ClickPixel(g, 420, 420);
    EXPECT_EQ(g.lblCrdSet.Caption(), "21240.0 \\ -5760.0");
    EXPECT_TRUE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.cmdWrm.BackColor(), DarkGreen);
    EXPECT_EQ(g.lblWrmSts.Caption(), "Generator ready for use");
    EXPECT_EQ(g.lblWrmSts.ForeColor(), Brown);
    // The propulsion stays disabled and its status reads as if no course were set.
    EXPECT_FALSE(g.cmdEng.Enabled());
    EXPECT_EQ(g.cmdEng.BackColor(), DarkRed);
    EXPECT_EQ(g.lblEngSts.Caption(), "No course set\r\nPropulsion not available");
}

TEST_F(GalaxyMap, ANewCourseWhileThePropulsionIsReadyLeavesTheGeneratorAlone)
{
    frmGam& g = support::StartCareer();
    // The first course enables the propulsion while the generator is still off.
    ClickPixel(g, 420, 420);
    ASSERT_TRUE(g.cmdEng.Enabled());
    // The generator becomes ready only after the propulsion is; the second course then leaves the
    // wormhole button disabled and dark red.
    WrmGen = WrmSts = True;
    // ObjY 22068.1 gives column (61440 − 22068.1) / 160 ≈ 246 and ObjX 13540 gives row (88440 −
    // 13540) / 160 ≈ 468.
    ClickPixel(g, 246, 468); // Manhattan
    EXPECT_EQ(ObjCur, 41);
    EXPECT_EQ(g.lblObjSet.Caption(), "Manhattan");
    EXPECT_FALSE(g.cmdWrm.Enabled());
    EXPECT_EQ(g.cmdWrm.BackColor(), DarkRed);
}

TEST_F(GalaxyMap, AClickOnAHiddenEnemyObjectSetsACourseToThePointOnly)
{
    frmGam& g = support::StartCareer();
    const int px = support::PixelX(ObjY[56]), py = support::PixelY(ObjX[56]);
    ClickPixel(g, px, py);
    EXPECT_EQ(ObjCur, NoObj);
    EXPECT_EQ(g.lblObjSet.Caption(), "");
    // The coordinates come from the pixel, because the hidden object is not found.
    EXPECT_EQ(CrdSetX, float(88440 - py * 160));
    EXPECT_EQ(CrdSetY, float(61440 - px * 160));
    EXPECT_EQ(g.lblMsg.Caption(), "“Course has been set.”");
    // once discovered, the same click is a course to the object
    ObjShp[56]->setVisible(true);
    ClickPixel(g, px, py);
    EXPECT_EQ(ObjCur, 56);
    EXPECT_EQ(CrdSetX, ObjX[56]);
    EXPECT_EQ(g.lblMsg.Caption(), "“Course for Planet Torvan has been set.”");
}

// ---- toggles, HidMapSel, the real mouse and keys ----

TEST_F(GalaxyMap, InfoTogglesByClickAndKey)
{
    frmGam& g = support::StartCareer();
    // The window must be active so that the real clicks and sendKeyToActive reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    ListenToEffects();
    // At the start navigation and object info are on and fleet info is off; each click or key
    // flips one of them.
    QTest::mouseClick(&g.cmdNavInf, Qt::LeftButton);
    EXPECT_TRUE(LastEffect("click"));
    EXPECT_EQ(g.cmdNavInf.Caption(), "Navigation info off");
    EXPECT_EQ(g.cmdNavInf.ForeColor(), Red);
    EXPECT_FALSE(g.NavInfOn());
    // The N key toggles navigation info just like the button.
    sendKeyToActive(vk::N);
    EXPECT_EQ(g.cmdNavInf.Caption(), "Navigation info on");
    EXPECT_EQ(g.cmdNavInf.ForeColor(), Green);

    sendKeyToActive(vk::O);
    EXPECT_EQ(g.cmdObjInf.Caption(), "Object info off");
    EXPECT_EQ(g.cmdObjInf.ForeColor(), Red);
    QTest::mouseClick(&g.cmdObjInf, Qt::LeftButton);
    EXPECT_EQ(g.cmdObjInf.Caption(), "Object info on");

    // The five fleet maps appear and vanish with fleet info.
    Picture* maps[] = {&g.picFltMen, &g.picFltApr, &g.picFltAld, &g.picFltTvn, &g.picFltAll};
    sendKeyToActive(vk::F);
    EXPECT_EQ(g.cmdFltInf.Caption(), "Fleet info on");
    EXPECT_EQ(g.cmdFltInf.ForeColor(), Green);
    for (Picture* p : maps) EXPECT_FALSE(p->isHidden());
    QTest::mouseClick(&g.cmdFltInf, Qt::LeftButton);
    EXPECT_EQ(g.cmdFltInf.Caption(), "Fleet info off");
    EXPECT_EQ(g.cmdFltInf.ForeColor(), Red);
    for (Picture* p : maps) EXPECT_TRUE(p->isHidden());
}

TEST_F(GalaxyMap, SwitchingInfoOffTakesEffectWithTheNextMove)
{
    frmGam& g = support::StartCareer();
    HoverPixel(g, 384, 552);
    ASSERT_FALSE(g.lblObjSel.isHidden());
    ASSERT_FALSE(g.lblPosSel.isHidden());
    // The handlers are called directly; they change the setting but leave what is on show.
    g.cmdObjInf_Click();
    g.cmdNavInf_Click();
    EXPECT_FALSE(g.lblObjSel.isHidden()) << "what is on show stays";
    EXPECT_FALSE(g.lblPosSel.isHidden());
    // Only the next hover applies the setting: the object is still tracked while both labels hide.
    HoverPixel(g, 384, 552);
    EXPECT_EQ(ObjHov, 9) << "the hovered object is still known";
    EXPECT_TRUE(g.lblObjSel.isHidden());
    EXPECT_TRUE(g.lblPosSel.isHidden());
}

TEST_F(GalaxyMap, TheSelectionVanishesOverTheBackgroundTheFleetMapsAndItself)
{
    frmGam& g = support::StartCareer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    // Fleet info on, so the fleet maps are visible for the real mouse to move over.
    g.cmdFltInf_Click();
    auto shown = [&] { return !g.lblObjSel.isHidden() && !g.lblPosSel.isHidden() && !g.linSec[7]->isHidden(); };
    auto gone = [&] {
        return g.lblObjSel.isHidden() && g.lblPosSel.isHidden() && g.Line24.isHidden() && g.Line25.isHidden()
            && g.linSec[0]->isHidden() && g.linSec[7]->isHidden();
    };
    // A real mouse move over the map reaches the same hover handling as HoverPixel.
    QTest::mouseMove(&g.picGalMap, QPoint(384, 552)); // the real mouse over Earth
    ASSERT_EQ(ObjHov, 9);
    ASSERT_TRUE(shown());
    // A point of the bare window, away from the map, clears the whole selection.
    QTest::mouseMove(&g, QPoint(900, 750)); // the bare window
    EXPECT_TRUE(gone());

    // Four of the five fleet maps clear the selection; picFltTvn is checked after the loop.
    for (Picture* p : {&g.picFltMen, &g.picFltApr, &g.picFltAld, &g.picFltAll}) {
        HoverPixel(g, 384, 552);
        ASSERT_TRUE(shown());
        QTest::mouseMove(p, QPoint(30, 30));
        // The tooltip names the map in a failure message.
        EXPECT_TRUE(gone()) << p->toolTip().toStdString();
    }
    HoverPixel(g, 384, 552);
    QTest::mouseMove(&g.picFltTvn, QPoint(30, 30));
    EXPECT_TRUE(shown()) << "the Torvan fleet map does nothing";

    // Moving onto the label itself clears the selection too.
    QTest::mouseMove(&g.lblObjSel, QPoint(2, 2));
    EXPECT_TRUE(gone());
    HoverPixel(g, 384, 552);
    // Calling HidMapSel directly clears the same set.
    HidMapSel();
    EXPECT_TRUE(gone());
}

TEST_F(GalaxyMap, TheRealMouseSetsACourse)
{
    frmGam& g = support::StartCareer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    QTest::mouseMove(&g.picGalMap, QPoint(420, 420));
    // The right button sets a course just as ClickPixel does.
    QTest::mouseClick(&g.picGalMap, Qt::RightButton, {}, QPoint(420, 420));
    EXPECT_EQ(g.lblCrdSet.Caption(), "21240.0 \\ -5760.0");
    // a message on the map does not stop the map under it
    QTest::mouseMove(&g.picGalMap, QPoint(500, 40));
    // Pixel column 500 gives Y = 61440 − 80000 = −18560, so the hover still reached the map under
    // the message shown after the course was set.
    EXPECT_EQ(CrdHovY, 61440 - 500 * 160);
}

TEST_F(GalaxyMap, StateLogAndMenuLightUpUnderTheMouse)
{
    frmGam& g = support::StartCareer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    const QColor yellow = rgb(0xFFFF00), white = rgb(0xFFFFFF);
    // The label under the mouse turns yellow and the others stay white.
    QTest::mouseMove(&g.cmdLog, QPoint(30, 8));
    EXPECT_EQ(g.cmdLog.ForeColor(), yellow);
    EXPECT_EQ(g.cmdSts.ForeColor(), white);
    QTest::mouseMove(&g.cmdSts, QPoint(30, 8));
    EXPECT_EQ(g.cmdSts.ForeColor(), yellow);
    // Leaving for the bare window whitens all three.
    QTest::mouseMove(&g, QPoint(900, 750));
    for (Label* b : {&g.cmdSts, &g.cmdLog, &g.cmdMnu}) EXPECT_EQ(b->ForeColor(), white);
    // Calling the handler directly lights cmdMnu without a real mouse.
    g.cmdMnu_MouseMove();
    EXPECT_EQ(g.cmdMnu.ForeColor(), yellow);
    HoverPixel(g, 100, 100);
    EXPECT_EQ(g.cmdMnu.ForeColor(), white) << "moving over the map whitens them too";
}
