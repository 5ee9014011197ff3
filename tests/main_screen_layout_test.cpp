// SPDX-License-Identifier: GPL-3.0-or-later
// The main game screen's layout: every control at its place, size, font and colour,
// the hand pointer and tooltips, and the screen's load state.
#include <QFontInfo>

#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "state/galaxy_map.h"
#include "state/markers.h"
#include "support/fixture.h"
#include "support/main_screen.h"

using namespace platform;
using namespace script;

namespace {

// Empty fixture: each test here runs under GameTest's set-up and is reported under the name
// MainScreenLayout.
class MainScreenLayout : public GameTest {};

// ExpectPlace skips a width or height equal to Auto, so this value must stay one that no real size
// can take. The x and y of such a control are still checked.
constexpr int Auto = -1; // sized to its text: only the position is fixed

// One expected geometry row. The name is printed with every failed expectation so that a mismatch
// points at its control. The coordinates are in the parent's pixels: shpFul's 2, 2 lie inside
// PicFul, and the map's children are measured from the map's corner.
struct Place {
    const char* name;
    QWidget* w;
    int x, y, width, height;
};

// One expected text style. pt is in points and is compared through fontPixels. fore and back are
// 0xRRGGBB values passed to rgb. back is an int so that -1 can mean the back colour is not
// checked.
struct Look {
    const char* name;
    Label* l;
    double pt;           // font size
    uint32_t fore;       // text colour
    int back;            // back colour, -1 for the default black or transparent
};

// geometry() is relative to the parent widget, so every Place must carry parent-relative numbers.
// EXPECT rather than ASSERT lets all four mismatches of one control report, and lets the table go
// on to the next control.
void ExpectPlace(const Place& p)
{
    const QRect g = p.w->geometry();
    EXPECT_EQ(g.x(), p.x) << p.name;
    EXPECT_EQ(g.y(), p.y) << p.name;
    if (p.width != Auto) { EXPECT_EQ(g.width(), p.width) << p.name; }
    if (p.height != Auto) { EXPECT_EQ(g.height(), p.height) << p.name; }
}

}  // namespace

// Loads a new career, then checks the window's 1024 × 768 size, the geometry of every listed
// control, the section rules with their ticks, and the scale systems of the pictures.
TEST_F(MainScreenLayout, EveryControlStandsInItsPlace)
{
    frmGam& g = support::StartCareer();
    EXPECT_EQ(g.size(), QSize(1024, 768));
    // The map fills the left 768 × 768 pixels and the panel starts at x 776. Some controls share a
    // place: lblArr and lblFlyTim both sit at 792, 424, and Picture1 and picEngPow both sit at
    // 817, 640. Only positions and sizes are compared here, not overlaps.
    const Place places[] = {
        // top box
        {"cmdNavInf", &g.cmdNavInf, 776, 8, Auto, Auto},
        {"cmdObjInf", &g.cmdObjInf, 776, 24, Auto, Auto},
        {"cmdFltInf", &g.cmdFltInf, 776, 40, Auto, Auto},
        {"Image1", &g.Image1, 776, 16, 240, 35},
        {"lblTim", &g.lblTim, 984, 8, 33, 17},
        {"lblVrs", &g.lblVrs, 984, 32, 33, 17},
        {"cmdSts", &g.cmdSts, 776, 64, 65, 17},
        {"cmdLog", &g.cmdLog, 864, 64, 65, 17},
        {"cmdMnu", &g.cmdMnu, 952, 64, 65, 17},
        {"Shape3", &g.Shape3, 776, 88, 240, 81},
        {"lblShp", &g.lblShp, 784, 96, 225, 17},
        {"lblPly", &g.lblPly, 784, 120, 225, 17},
        {"lblDat", &g.lblDat, 784, 144, 225, 17},
        {"imgStr1", &g.imgStr1, 1011, 96, 12, 12},
        {"imgStr2", &g.imgStr2, 1011, 109, 12, 12},
        {"imgStr3", &g.imgStr3, 1011, 122, 12, 12},
        {"imgStr4", &g.imgStr4, 1011, 135, 12, 12},
        {"imgStr5", &g.imgStr5, 1011, 148, 12, 12},
        // NEWS
        {"Label15", &g.Label15, 792, 176, 217, 17},
        {"Shape4", &g.Shape4, 776, 192, 9, 57},
        {"lblNwsDat", &g.lblNwsDat, 792, 200, Auto, Auto},
        {"lblNws", &g.lblNws, 792, 216, 217, 33},
        // NAVIGATION
        {"Label9", &g.Label9, 792, 264, 217, 17},
        {"Shape1", &g.Shape1, 776, 280, 9, 161},
        {"Label3", &g.Label3, 792, 288, Auto, Auto},
        {"lblSekPos", &g.lblSekPos, 792, 304, 89, 17},
        {"lblCrdPos", &g.lblCrdPos, 888, 304, 121, 17},
        {"Label2", &g.Label2, 792, 328, Auto, Auto},
        {"lblObjSet", &g.lblObjSet, 792, 344, 73, 17},
        {"lblCrdSet", &g.lblCrdSet, 872, 344, 137, 17},
        {"Label4", &g.Label4, 792, 368, Auto, Auto},
        {"lblDst", &g.lblDst, 792, 384, 217, 17},
        {"Label5", &g.Label5, 792, 408, Auto, Auto},
        {"lblArr", &g.lblArr, 792, 424, 57, 17},
        {"lblFlyTim", &g.lblFlyTim, 792, 424, 217, 17},
        // PROPULSION CONTROL
        {"Label11", &g.Label11, 792, 456, 217, 17},
        {"Shape2", &g.Shape2, 776, 472, 9, 233},
        {"Label7", &g.Label7, 792, 480, Auto, Auto},
        {"PicFul", &g.PicFul, 792, 496, 219, 17},
        {"shpFul (in PicFul)", &g.shpFul, 2, 2, 215, 13},
        {"Label10", &g.Label10, 792, 520, Auto, Auto},
        {"lblDrg", &g.lblDrg, 792, 536, 217, 17},
        {"Label6", &g.Label6, 792, 560, Auto, Auto},
        {"lblSpd", &g.lblSpd, 792, 576, 217, 17},
        {"Label8", &g.Label8, 792, 600, Auto, Auto},
        {"cmdAut", &g.cmdAut, 792, 616, Auto, Auto},
        {"lblEngPow", &g.lblEngPow, 880, 616, 129, 17},
        {"cmdEng", &g.cmdEng, 792, 640, 25, 25},
        {"Picture1", &g.Picture1, 817, 640, 201, 25},
        {"picEngPow", &g.picEngPow, 817, 640, 201, 25},
        {"lblEngSts", &g.lblEngSts, 792, 672, 225, 33},
        // wormhole generator
        {"Label13", &g.Label13, 792, 712, Auto, Auto},
        {"lblWrmSts", &g.lblWrmSts, 792, 728, 185, 33},
        {"cmdWrm", &g.cmdWrm, 984, 728, 25, 25},
        // decoration: bevelled ends of the title bars and ends of the stripes
        {"NEWS bar, left end", g.imgBarLft[0], 776, 176, 17, 17},
        {"NEWS bar, right end", g.imgBarRgt[0], 1008, 176, 17, 17},
        {"NAVIGATION bar, left end", g.imgBarLft[1], 776, 264, 17, 17},
        {"NAVIGATION bar, right end", g.imgBarRgt[1], 1008, 264, 17, 17},
        {"PROPULSION bar, left end", g.imgBarLft[2], 776, 456, 17, 17},
        {"PROPULSION bar, right end", g.imgBarRgt[2], 1008, 456, 17, 17},
        {"NEWS stripe end", g.imgStpEnd[0], 776, 248, 8, 8},
        {"NAVIGATION stripe end", g.imgStpEnd[1], 776, 440, 8, 8},
        {"PROPULSION stripe end", g.imgStpEnd[2], 776, 704, 8, 8},
        // the map and what lies on it
        {"picGalMap", &g.picGalMap, 0, 0, 768, 768},
        {"lblMsg (on the map)", &g.lblMsg, 256, 16, 512, 56},
        {"picFltMen", &g.picFltMen, 8, 696, 65, 65},
        {"picFltApr", &g.picFltApr, 80, 696, 65, 65},
        {"picFltAld", &g.picFltAld, 152, 696, 65, 65},
        {"picFltTvn", &g.picFltTvn, 224, 696, 65, 65},
        {"picFltAll", &g.picFltAll, 632, 632, 129, 129},
    };
    // Runs ExpectPlace on each table row in order.
    for (const Place& p : places) ExpectPlace(p);

    // rules and their 2-pixel ticks
    const struct { const char* name; Line& rule; Line& tick; double y, tickEnd; uint32_t colour; } rules[] = {
        {"Line20/21", g.Line20, g.Line21, 208, 248, 0xC000C0}, {"Line4/5", g.Line4, g.Line5, 296, 320, 0x00C000},
        {"Line6/7", g.Line6, g.Line7, 336, 360, 0x00C000},     {"Line8/9", g.Line8, g.Line9, 376, 400, 0x00C000},
        {"Line10/11", g.Line10, g.Line11, 416, 440, 0x00C000}, {"Line12/13", g.Line12, g.Line13, 488, 512, 0xC06000},
        {"Line17/14", g.Line17, g.Line14, 528, 552, 0xC06000}, {"Line18/15", g.Line18, g.Line15, 568, 592, 0xC06000},
        {"Line19/16", g.Line19, g.Line16, 608, 632, 0xC06000}, {"Line22/23", g.Line22, g.Line23, 720, 760, 0xC06000},
    };
    // QLineF equality compares the end points as exact doubles, so a rule drawn in the other
    // direction, or off by a fraction, fails.
    for (const auto& r : rules) {
        EXPECT_EQ(QLineF(r.rule.X1(), r.rule.Y1(), r.rule.X2(), r.rule.Y2()), QLineF(792, r.y, 1016, r.y)) << r.name;
        EXPECT_EQ(QLineF(r.tick.X1(), r.tick.Y1(), r.tick.X2(), r.tick.Y2()), QLineF(1016, r.y, 1016, r.tickEnd)) << r.name;
        EXPECT_EQ(r.rule.BorderWidth(), 1) << r.name;
        EXPECT_EQ(r.tick.BorderWidth(), 2) << r.name;
        EXPECT_EQ(r.rule.BorderColor(), rgb(r.colour)) << r.name;
        EXPECT_EQ(r.tick.BorderColor(), rgb(r.colour)) << r.name;
    }
    // the power marker at EngPow - 0.75 of 100 units, over the whole height
    EXPECT_EQ(QLineF(g.Line1.X1(), g.Line1.Y1(), g.Line1.X2(), g.Line1.Y2()), QLineF(99.25, 0, 99.25, 10));
    // At the starting power of 100 (lblEngPow reads "100 %" at load), the marker stands at 100 −
    // 0.75 = 99.25. It spans 0 to 10, the ScaleHeight that Picture1 is given below.
    EXPECT_EQ(g.Line1.BorderColor(), rgb(0xFF0000));
    // Custom scales in user units. The map's 122880 units over 768 pixels give 160 units per
    // pixel, so the 1440-unit object markers are 9 pixels wide.
    EXPECT_EQ(g.Picture1.ScaleWidth(), 100);
    EXPECT_EQ(g.Picture1.ScaleHeight(), 10);
    EXPECT_EQ(g.PicFul.ScaleWidth(), 1000);
    EXPECT_EQ(g.PicFul.ScaleHeight(), 100);
    EXPECT_EQ(g.picGalMap.ScaleWidth(), 122880);
    EXPECT_EQ(g.picGalMap.ScaleHeight(), 122880);
    // Each of the five fleet pictures gets the same 10-unit scale width and a border.
    for (Picture* p : {&g.picFltMen, &g.picFltApr, &g.picFltAld, &g.picFltTvn, &g.picFltAll}) {
        EXPECT_EQ(p->ScaleWidth(), 10);
        EXPECT_TRUE(p->Border());
    }
}

// Checks the font size, style and family of every text control, its colours, its alignment, the
// transparent map labels, and the look of the stripes, the top frame and the two text-free
// buttons.
TEST_F(MainScreenLayout, TextsHaveTheirFontColourAndAlignment)
{
    frmGam& g = support::StartCareer();
    // The three sizes are in points. fontPixels turns each into the pixel size the labels carry.
    constexpr double S = FontS, M = FontM, L = FontL;
    const Look looks[] = {
        {"cmdNavInf", &g.cmdNavInf, S, 0x00FF00, -1}, {"cmdObjInf", &g.cmdObjInf, S, 0x00FF00, -1},
        {"cmdFltInf", &g.cmdFltInf, S, 0xFF0000, -1}, {"lblTim", &g.lblTim, S, 0xFFFFFF, -1},
        {"lblVrs", &g.lblVrs, S, 0xAAAAAA, -1},       {"cmdSts", &g.cmdSts, M, 0xFFFFFF, -1},
        {"cmdLog", &g.cmdLog, M, 0xFFFFFF, -1},       {"cmdMnu", &g.cmdMnu, M, 0xFFFFFF, -1},
        {"lblShp", &g.lblShp, M, 0xFFFFFF, -1},       {"lblPly", &g.lblPly, M, 0xFFFFFF, -1},
        {"lblDat", &g.lblDat, M, 0xFFFFFF, -1},       {"Label15", &g.Label15, L, 0x000000, 0xFF00FF},
        {"lblNwsDat", &g.lblNwsDat, S, 0xC000C0, -1}, {"lblNws", &g.lblNws, S, 0xFF00FF, -1},
        {"Label9", &g.Label9, L, 0x000000, 0x00FF00}, {"Label3", &g.Label3, S, 0x00C000, -1},
        {"lblSekPos", &g.lblSekPos, S, 0x00FF00, -1}, {"lblCrdPos", &g.lblCrdPos, M, 0x00FF00, -1},
        {"Label2", &g.Label2, S, 0x00C000, -1},       {"lblObjSet", &g.lblObjSet, S, 0x00FF00, -1},
        {"lblCrdSet", &g.lblCrdSet, M, 0x00FF00, -1}, {"Label4", &g.Label4, S, 0x00C000, -1},
        {"lblDst", &g.lblDst, M, 0x00FF00, -1},       {"Label5", &g.Label5, S, 0x00C000, -1},
        {"lblArr", &g.lblArr, S, 0x00FF00, -1},       {"lblFlyTim", &g.lblFlyTim, M, 0x00FF00, -1},
        {"Label11", &g.Label11, L, 0x000000, 0xFF8000}, {"Label7", &g.Label7, S, 0xC06000, -1},
        {"Label10", &g.Label10, S, 0xC06000, -1},     {"lblDrg", &g.lblDrg, M, 0xFF8000, -1},
        {"Label6", &g.Label6, S, 0xC06000, -1},       {"lblSpd", &g.lblSpd, M, 0xFF8000, -1},
        {"Label8", &g.Label8, S, 0xC06000, -1},       {"cmdAut", &g.cmdAut, S, 0xFF0000, -1},
        {"lblEngPow", &g.lblEngPow, M, 0xFF8000, -1}, {"lblEngSts", &g.lblEngSts, M, 0xFF0000, -1},
        {"Label13", &g.Label13, S, 0xC06000, -1},     {"lblWrmSts", &g.lblWrmSts, M, 0xFF0000, -1},
        {"lblMsg", &g.lblMsg, L, 0xFFFF00, -1},       {"lblObjSel", &g.lblObjSel, S, 0x00FF00, -1},
        {"lblPosSel", &g.lblPosSel, S, 0x00FF00, -1},
    };
    // Every listed control must be bold italic Liberation Sans. QFontInfo reports the font
    // actually resolved rather than the one requested, so this check fails when the family is not
    // installed.
    for (const Look& k : looks) {
        EXPECT_EQ(k.l->font().pixelSize(), fontPixels(k.pt)) << k.name;
        EXPECT_TRUE(k.l->font().bold()) << k.name;
        EXPECT_TRUE(k.l->font().italic()) << k.name;
        EXPECT_EQ(QFontInfo(k.l->font()).family(), QStringLiteral("Liberation Sans")) << k.name;
        EXPECT_EQ(k.l->ForeColor(), rgb(k.fore)) << k.name;
        // Only the three title bars give a back colour here. They pair black text with their
        // section's colour.
        if (k.back >= 0) { EXPECT_EQ(k.l->BackColor(), rgb(uint32_t(k.back))) << k.name; }
    }
    // Controls missing from this table have their alignment left unchecked.
    const struct { Label& l; Align a; } aligned[] = {
        {g.lblTim, Align::Right},   {g.lblVrs, Align::Right},     {g.cmdSts, Align::Center},
        {g.cmdLog, Align::Center},  {g.cmdMnu, Align::Center},    {g.lblShp, Align::Center},
        {g.lblPly, Align::Center},  {g.lblDat, Align::Center},    {g.Label15, Align::Center},
        {g.Label9, Align::Center},  {g.Label11, Align::Center},   {g.lblCrdPos, Align::Right},
        {g.lblCrdSet, Align::Right}, {g.lblDst, Align::Right},    {g.lblArr, Align::Left},
        {g.lblFlyTim, Align::Right}, {g.lblDrg, Align::Right},    {g.lblSpd, Align::Right},
        {g.lblEngPow, Align::Right}, {g.lblMsg, Align::Center},   {g.lblPosSel, Align::Center},
    };
    // Each failure is labelled with the control's current caption, not its member name.
    for (const auto& a : aligned) EXPECT_EQ(a.l.Alignment(), a.a) << a.l.Caption().toStdString();
    // the message line and the map's selection labels lie transparent on the map
    for (Label* l : {&g.lblMsg, &g.lblObjSel, &g.lblPosSel}) EXPECT_TRUE(l->BackStyleTransparent());
    // Word wrap lets lblEngSts show its two-line status, such as "No course set" over "Propulsion
    // not available".
    EXPECT_TRUE(g.lblEngSts.WordWrap());

    // stripes, frame, buttons without text
    EXPECT_EQ(g.Shape4.FillColor(), rgb(0xFF00FF));
    // Each stripe takes the back colour of its section's title bar: Shape4 and Label15 use
    // 0xFF00FF, Shape1 and Label9 use 0x00FF00, and Shape2 and Label11 use 0xFF8000.
    EXPECT_EQ(g.Shape1.FillColor(), rgb(0x00FF00));
    EXPECT_EQ(g.Shape2.FillColor(), rgb(0xFF8000));
    // Shape3 is the frame around the ship, player and date labels in the top box. It has a white
    // border and an unfilled inside.
    EXPECT_EQ(g.Shape3.Kind(), ShapeKind::RoundedRectangle);
    EXPECT_TRUE(g.Shape3.FillTransparent());
    EXPECT_EQ(g.Shape3.BorderColor(), rgb(0xFFFFFF));
    // shpFul starts in the colour the fuel gauge shows when the tank is full (Ful 1.0 gives 0,
    // 255, 0 in the panel tests).
    EXPECT_EQ(g.shpFul.FillColor(), rgb(0x00FF00));
    EXPECT_EQ(g.shpFul.BorderWidth(), 0);
    // cmdEng and cmdWrm are Labels used as buttons. At load they have no caption, are disabled and
    // are dark red; the panel tests show them turning dark green when ready.
    for (Label* b : {&g.cmdEng, &g.cmdWrm}) {
        EXPECT_EQ(b->BackColor(), rgb(0x800000));
        EXPECT_FALSE(b->Enabled());
        EXPECT_TRUE(b->Caption().isEmpty());
    }
}

// Checks the load-time captions, the tooltips of the clickable and fleet controls, and which
// controls show the hand pointer.
TEST_F(MainScreenLayout, CaptionsTooltipsAndTheHandPointer)
{
    frmGam& g = support::StartCareer();
    // The comparison is exact, so the trailing spaces of the section captions (such as "Fuel ")
    // are part of the expected text.
    const struct { Label& l; const char* caption; } captions[] = {
        {g.cmdNavInf, "Navigation info on"}, {g.cmdObjInf, "Object info on"},  {g.cmdFltInf, "Fleet info off"},
        {g.lblTim, "00:00"},                 {g.lblVrs, "V2.0"},               {g.cmdSts, "State"},
        {g.cmdLog, "Log"},                   {g.cmdMnu, "Menu"},               {g.Label15, "NEWS"},
        {g.Label9, "NAVIGATION"},            {g.Label3, "Current position "},  {g.Label2, "Destination "},
        {g.Label4, "Distance "},             {g.Label5, "Estimated arrival "}, {g.Label11, "PROPULSION CONTROL"},
        {g.Label7, "Fuel "},                 {g.Label10, "Hyperspace mass drag "}, {g.Label6, "Speed "},
        {g.Label8, "Power "},                {g.cmdAut, "APA off"},            {g.lblEngPow, "100 %"},
        {g.Label13, "Wormhole generator "},  {g.lblSekPos, "Space sector 74"},
    };
    // The expected text is built with fromUtf8 so that non-ASCII characters compare as Unicode.
    for (const auto& c : captions) EXPECT_EQ(c.l.Caption(), QString::fromUtf8(c.caption));

    // Several tips contain a typographic apostrophe, which is why they too are decoded with
    // fromUtf8 before comparing.
    const struct { QWidget& w; const char* tip; } tips[] = {
        {g.cmdNavInf, "Navigation info in map on/off (N)"}, {g.cmdObjInf, "Object info in map on/off (O)"},
        {g.cmdFltInf, "Fleet info in map on/off (F)"},      {g.cmdSts, "View ship’s state (F9)"},
        {g.cmdLog, "View ship’s logbook (F10)"},            {g.cmdMnu, "NEBRAX main menu (F12)"},
        {g.cmdAut, "Automatic power adjustment on/off (A)"}, {g.cmdEng, "Propulsion on/off (Ctrl)"},
        {g.Picture1, "Adjust engine power"},                {g.picEngPow, "Adjust engine power"},
        {g.cmdWrm, "Create wormhole"},                      {g.picFltMen, "State of Space Fleet"},
        {g.picFltApr, "State of the Apa’ar fleet"},         {g.picFltAld, "State of Allied Fleet"},
        {g.picFltTvn, "State of the Torvan fleet"},         {g.picFltAll, "State of all fleets"},
    };
    // toolTip is the QWidget property itself, so any control in this list must carry its tip
    // directly.
    for (const auto& t : tips) EXPECT_EQ(t.w.toolTip(), QString::fromUtf8(t.tip));

    // every clickable control shows the hand, and nothing else does
    for (Control* c : std::initializer_list<Control*>{&g.picGalMap, &g.cmdNavInf, &g.cmdObjInf, &g.cmdFltInf,
                                                      &g.cmdSts, &g.cmdLog, &g.cmdMnu, &g.cmdAut, &g.cmdEng,
                                                      &g.Picture1, &g.picEngPow, &g.cmdWrm})
        EXPECT_TRUE(c->Hand());
    // A sample of controls that must not show the hand. picFltAll carries a tooltip yet must still
    // show the ordinary pointer.
    for (Control* c : std::initializer_list<Control*>{&g.lblDst, &g.lblEngSts, &g.PicFul, &g.picFltAll, &g.Label9})
        EXPECT_FALSE(c->Hand());
}

// Checks what a freshly loaded screen hides, its info flags, and the state and interval of every
// timer before any flight begins.
TEST_F(MainScreenLayout, LoadStateHidesWhatComesLater)
{
    frmGam& g = support::StartCareer();
    // hidden at load
    for (QWidget* w : std::initializer_list<QWidget*>{
             &g.imgStr1, &g.imgStr2, &g.imgStr3, &g.imgStr4, &g.imgStr5, &g.picEngPow, &g.Label13, &g.lblWrmSts,
             &g.cmdWrm, &g.Line22, &g.Line23, &g.lblMsg, &g.shpCrs, &g.lblObjSel, &g.lblPosSel, &g.Line24,
             &g.Line25, &g.picFltMen, &g.picFltApr, &g.picFltAld, &g.picFltTvn, &g.picFltAll})
        EXPECT_TRUE(w->isHidden()) << w->metaObject()->className();
    // Every line in linSec starts hidden.
    for (Line* l : g.linSec) EXPECT_TRUE(l->isHidden());
    // flags at load
    EXPECT_FALSE(g.tmrFly.Enabled()) << "propulsion off";
    EXPECT_TRUE(g.NavInfOn());
    EXPECT_TRUE(g.ObjInfOn());
    EXPECT_FALSE(g.FltInfOn());
    EXPECT_TRUE(g.lblObjSet.Caption().isEmpty());
    EXPECT_FALSE(g.cmdEng.Enabled());
    // timers
    EXPECT_TRUE(g.tmrTim.Enabled());
    // tmrTim ticks once a second to refresh the clock label, and tmrShpBlk blinks the ship marker
    // every half second. These two run from load.
    EXPECT_EQ(g.tmrTim.Interval(), 1000);
    EXPECT_TRUE(g.tmrShpBlk.Enabled());
    EXPECT_EQ(g.tmrShpBlk.Interval(), 500);
    // The other timers wait disabled with these starting intervals. tmrEngBlk and tmrFulBlk change
    // their intervals later from power and fuel, as the panel tests show.
    const struct { Timer& t; int interval; } idle[] = {
        {g.tmrEngBlk, 1}, {g.tmrEngStsBlk, 1000}, {g.tmrFulBlk, 500}, {g.tmrDrgBlk, 500},
        {g.tmrFlyTimBlk, 500}, {g.tmrMsg, 5000}, {g.tmrFly, 250}};
    for (const auto& t : idle) {
        EXPECT_FALSE(t.t.Enabled());
        EXPECT_EQ(t.t.Interval(), t.interval);
    }
}

// Checks that loading the screen binds the global marker array to the map's shapes, with their
// places, sizes, visibility and colours. Also checks that recolouring follows control, and that
// unloading clears the array.
TEST_F(MainScreenLayout, MarkersBelongToTheScreenWhileItIsLoaded)
{
    frmGam& g = support::StartCareer();
    int shown = 0;
    for (int i = 0; i < ObjCnt; ++i) {
        // ObjShp is global, and while the screen is loaded it must hold the very shapes that
        // frmGam owns in shpObj, each a child of the map.
        ASSERT_EQ(ObjShp[i], g.shpObj[i]);
        ASSERT_EQ(ObjShp[i]->parentWidget(), &g.picGalMap);
        // 1440 map units square, its centre on the object
        EXPECT_DOUBLE_EQ(ObjShp[i]->Left(), MarkerLeft(ObjY[i])) << i;
        EXPECT_DOUBLE_EQ(ObjShp[i]->Top(), MarkerTop(ObjX[i])) << i;
        EXPECT_EQ(ObjShp[i]->Width(), 1440);
        EXPECT_EQ(ObjShp[i]->Kind(), ShapeKind::Circle);
        EXPECT_EQ(ObjShp[i]->BorderWidth(), 0);
        // Markers of objects controlled by the Torvans start hidden. Every other marker starts
        // shown.
        const bool torvan = ObjCtl[i] == "Torvans";
        EXPECT_EQ(ObjShp[i]->Visible(), !torvan) << i;
        shown += ObjShp[i]->Visible();
    }
    // The starting galaxy has exactly 50 objects whose markers start visible.
    EXPECT_EQ(shown, 50);
    // The six cases show planets at 0xFF and stations at 0xAA in one colour channel per
    // controlling side.
    EXPECT_EQ(ObjShp[9]->FillColor(), rgb(0x0000FF));   // Earth: a human planet
    EXPECT_EQ(ObjShp[0]->FillColor(), rgb(0x0000AA));   // Alpha: a human station
    EXPECT_EQ(ObjShp[1]->FillColor(), rgb(0x00FF00));   // Apa'ar: planet
    EXPECT_EQ(ObjShp[39]->FillColor(), rgb(0x00AA00));  // Lata'alan: station
    EXPECT_EQ(ObjShp[56]->FillColor(), rgb(0xFF0000));  // Torvan: planet
    EXPECT_EQ(ObjShp[17]->FillColor(), rgb(0xAA0000));  // KaJayBar: station
    // At 160 units per pixel, the marker's 1440 units make 9 pixels. Its corner lands on
    // fractional pixels that geometry() rounds: 379.5 becomes 380 and 548.25 becomes 548.
    EXPECT_EQ(g.shpObj[9]->geometry(), QRect(380, 548, 9, 9)) << "Earth's marker: 379.5, 548.25, 9 × 9 pixels";
    // the ship at Earth with its cross-hair; no course
    EXPECT_EQ(QRectF(g.shpShp.Left(), g.shpShp.Top(), g.shpShp.Width(), g.shpShp.Height()),
              QRectF(60720, 87720, 1440, 1440));
    // The ship's marker is the same size as an object marker. Its cross-hair and course lines pass
    // through the centre: 60720 + 720 = 61440 and 87720 + 720 = 88440. linWay has zero length
    // because no course is set.
    EXPECT_EQ(g.linShp1.X1(), 61440);
    EXPECT_EQ(g.linShp2.Y1(), 88440);
    EXPECT_EQ(g.linCrs1.X1(), 61440);
    EXPECT_EQ(g.linCrs2.Y1(), 88440);
    EXPECT_EQ(QLineF(g.linWay.X1(), g.linWay.Y1(), g.linWay.X2(), g.linWay.Y2()), QLineF(61440, 88440, 61440, 88440));
    EXPECT_TRUE(g.linWay.Dotted());

    // recolouring from the side in control
    ObjCtl[17] = "Humans";
    // ClrMrk rereads ObjCtl for one marker. KaJayBar's station turns from 0xAA0000 to the human
    // station colour 0x0000AA, keeping the station shade.
    ClrMrk(17);
    EXPECT_EQ(ObjShp[17]->FillColor(), rgb(0x0000AA));

    // Unloading sets every ObjShp entry to nullptr, so code that reaches markers through ObjShp
    // must not assume the screen is loaded.
    g.Unload();
    for (int i = 0; i < ObjCnt; ++i) EXPECT_EQ(ObjShp[i], nullptr);
}

// Recolouring and showing a marker on one screen must not carry into the next load. The fresh
// screen shows Earth in human blue again, and marker 20, hidden at start, hidden again.
TEST_F(MainScreenLayout, AScreenLoadedAfreshShowsTheStartingMarkers)
{
    frmGam& first = support::StartCareer();
    ObjCtl[9] = "Torvans";
    ClrMrk(9);
    ObjShp[20]->setVisible(true);
    first.Unload();
    support::StartCareer();
    EXPECT_EQ(ObjShp[9]->FillColor(), rgb(0x0000FF));
    EXPECT_FALSE(ObjShp[20]->Visible());
}
