// SPDX-License-Identifier: GPL-3.0-or-later
// frmGam: the layout of the status panel, the timers, "State", "Log" and "Menu",
// and the keyboard. The map is frmGam_map.cpp, the panel procedures frmGam_panel.cpp.
#include "flight/frmGam.h"

#include "career/frmLog.h"
#include "career/frmSts.h"
#include "combat/alert.h"
#include "flight/map_selection.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "shell/frmMnu.h"
#include "state/number_format.h"
#include "state/rounding.h"
#include "state/sector.h"
#include "text/text.h"

using namespace platform;

namespace {

// Colours of the panel.
constexpr uint32_t White = 0xFFFFFF, Grey = 0xAAAAAA, Black = 0x000000, Yellow = 0xFFFF00;
// Magenta and Purple mark the news section, the greens navigation, Orange and Brown propulsion.
constexpr uint32_t Magenta = 0xFF00FF, Purple = 0xC000C0;
constexpr uint32_t Green = 0x00FF00, MidGreen = 0x00C000, DarkGreen = 0x008000;
// Red marks the toggles and states that are off; DarkRed is the square buttons' background until
// tmrEngBlk alternates cmdEng between Green and DarkGreen.
constexpr uint32_t Orange = 0xFF8000, Brown = 0xC06000, Red = 0xFF0000, DarkRed = 0x800000;

// A label of a fixed size.
void text(Label& l, double x, double y, double w, double h, double pt, uint32_t fore, Align align,
          const QString& caption = {})
{
    l.setFont(gameFont(pt));
    l.setBounds(x, y, w, h);
    l.setForeColor(rgb(fore));
    l.setAlignment(align);
    l.setCaption(caption);
}

// A label sized to its text.
void autoText(Label& l, double x, double y, double pt, uint32_t fore, const QString& caption)
{
    l.setFont(gameFont(pt));
    // Auto size makes the width follow the caption, so only the position is given.
    l.setAutoSize(true);
    l.setPosition(x, y);
    l.setForeColor(rgb(fore));
    l.setCaption(caption);
}

// A title bar: black text on the section's colour.
void titleBar(Label& l, double y, uint32_t colour, const QString& caption)
{
    // A bar 217 wide from x 792, beside the 9-pixel stripe that starts at 776 under each title.
    text(l, 792, y, 217, 17, FontL, Black, Align::Center, caption);
    l.setBackColor(rgb(colour));
}

// A value row's rule from x 792 to 1016 at y, with its 2-pixel tick at x 1016 running down.
void rule(Line& rule, Line& tick, double y, double tickLength, uint32_t colour)
{
    rule.setPoints(792, y, 1016, y);
    rule.setBorderColor(rgb(colour));
    // The tick runs down from y by tickLength: the news rule at 208 with 40 reaches 248, where
    // that stripe's end ornament sits.
    tick.setPoints(1016, y, 1016, y + tickLength);
    tick.setBorderWidth(2);
    tick.setBorderColor(rgb(colour));
}

void bar(Shape& s, double x, double y, double w, double h, uint32_t colour)
{
    s.setBounds(x, y, w, h);
    s.setFillColor(rgb(colour));
    s.setBorderWidth(0);
}

// Square buttons start disabled on dark red, already with the hand pointer and a tooltip.
void squareButton(Label& b, double x, double y, const QString& tip)
{
    b.setBounds(x, y, 25, 25);
    b.setBackColor(rgb(DarkRed));
    b.setEnabled(false);
    b.setHand(true);
    b.setToolTip(tip);
}

Image* ornament(QWidget* parent, double x, double y, double size, const QString& resource)
{
    // Created with the form as parent; the caller keeps only the pointer, in the imgBarLft,
    // imgBarRgt and imgStpEnd arrays.
    auto* image = new Image(parent);
    image->setStretch(true);
    image->setBounds(x, y, size, size);
    image->setPicture(resource); // a missing picture shows nothing
    return image;
}

} // namespace

frmGam::frmGam() : Form(1024, 768)
{
    // The sections only place widgets; stackLayers must follow them all, since lower() orders
    // widgets that already exist, and the handlers are connected last.
    layOutTopBox();
    layOutNews();
    layOutNavigation();
    layOutPropulsion();
    layOutMap();
    layOutFleetMaps();
    stackLayers();
    connectHandlers();
    tmrFly.setPrecise(true);
}

frmGam::~frmGam()
{
    // Clears only the entries that still point at this form's shapes, so no ObjShp entry is left
    // pointing at a destroyed shape and any pointer set since is kept.
    for (int i = 0; i < script::ObjCnt; ++i)
        if (script::ObjShp[i] == shpObj[i]) script::ObjShp[i] = nullptr;
}

void frmGam::layOutTopBox()
{
    Image1.setStretch(true);
    Image1.setBounds(776, 16, 240, 35);
    Image1.setPicture(QStringLiteral(":/title.png"));

    // A toggle's state is its colour: Green means on, and NavInfOn, ObjInfOn and FltInfOn read it
    // back from the foreground.
    const struct { Label& l; double y; bool on; QString caption, tip; } toggles[] = {
        {cmdNavInf, 8, true, txt::NavInf(true), txt::NavInfTip()},
        {cmdObjInf, 24, true, txt::ObjInf(true), txt::ObjInfTip()},
        {cmdFltInf, 40, false, txt::FltInf(false), txt::FltInfTip()},
    };
    for (const auto& t : toggles) {
        // Navigation and object info start on in green, fleet info off in red.
        autoText(t.l, 776, t.y, FontS, t.on ? Green : Red, t.caption);
        t.l.setBackStyleTransparent(true); // over the title artwork
        t.l.setToolTip(t.tip);
        t.l.setHand(true);
    }

    // the clock and the version also lie on the title artwork
    text(lblTim, 984, 8, 33, 17, FontS, White, Align::Right, QStringLiteral("00:00"));
    // Its caption, the version, is set in Form_Load.
    text(lblVrs, 984, 32, 33, 17, FontS, Grey, Align::Right);
    lblTim.setBackStyleTransparent(true);
    lblVrs.setBackStyleTransparent(true);

    const struct { Label& l; double x; QString caption, tip; } buttons[] = {
        {cmdSts, 776, txt::State(), txt::StateTip()},
        {cmdLog, 864, txt::Log(), txt::LogTip()},
        {cmdMnu, 952, txt::Menu(), txt::MenuTip()},
    };
    for (const auto& b : buttons) {
        text(b.l, b.x, 64, 65, 17, FontM, White, Align::Center, b.caption);
        b.l.setToolTip(b.tip);
        b.l.setHand(true);
    }

    // The box from 776 to 1016 and from 88 to 169 holds the rows at 96, 120 and 144.
    Shape3.setBounds(776, 88, 240, 81);
    Shape3.setBorderColor(rgb(White));
    text(lblShp, 784, 96, 225, 17, FontM, White, Align::Center);
    text(lblPly, 784, 120, 225, 17, FontM, White, Align::Center);
    text(lblDat, 784, 144, 225, 17, FontM, White, Align::Center);

    Image* stars[] = {&imgStr1, &imgStr2, &imgStr3, &imgStr4, &imgStr5};
    for (int k = 0; k < 5; ++k) {
        stars[k]->setStretch(true);
        // The stars stack down the box's right edge at 13-pixel steps: the fifth at y 148 ends at
        // 160, inside the box; all start hidden.
        stars[k]->setBounds(1011, 96 + 13 * k, 12, 12);
        stars[k]->setPicture(QStringLiteral(":/star.png"));
        stars[k]->setVisible(false);
    }
}

void frmGam::layOutNews()
{
    titleBar(Label15, 176, Magenta, txt::News());
    bar(Shape4, 776, 192, 9, 57, Magenta);
    autoText(lblNwsDat, 792, 200, FontS, Purple, {});
    rule(Line20, Line21, 208, 40, Purple);
    text(lblNws, 792, 216, 217, 33, FontS, Magenta, Align::Left);
}

void frmGam::layOutNavigation()
{
    titleBar(Label9, 264, Green, txt::Navigation());
    bar(Shape1, 776, 280, 9, 161, Green);

    autoText(Label3, 792, 288, FontS, MidGreen, txt::CurrentPosition());
    text(lblSekPos, 792, 304, 89, 17, FontS, Green, Align::Left, script::SekCap(7, 4));
    text(lblCrdPos, 888, 304, 121, 17, FontM, Green, Align::Right,
         txt::CoordPair(script::Fmt1(0), script::Fmt1(0)));

    autoText(Label2, 792, 328, FontS, MidGreen, txt::Destination());
    text(lblObjSet, 792, 344, 73, 17, FontS, Green, Align::Left);
    text(lblCrdSet, 872, 344, 137, 17, FontM, Green, Align::Right, txt::NoCourseSetBracketed());

    autoText(Label4, 792, 368, FontS, MidGreen, txt::Distance());
    text(lblDst, 792, 384, 217, 17, FontM, Green, Align::Right, txt::NoCourseSetBracketed());

    autoText(Label5, 792, 408, FontS, MidGreen, txt::EstimatedArrival());
    // the arrival date and the days to fly share a row: both transparent
    text(lblArr, 792, 424, 57, 17, FontS, Green, Align::Left);
    // Both labels share the row at 424, the date at the left and the days right-aligned across the
    // full width, so each must be transparent not to blank the other.
    lblArr.setBackStyleTransparent(true);
    text(lblFlyTim, 792, 424, 217, 17, FontM, Green, Align::Right, txt::NoCourseSetBracketed());
    lblFlyTim.setBackStyleTransparent(true);

    // Each rule lies under its caption, and its 24-pixel tick reaches the value row below: 296 +
    // 24 = 320, beside the value row from 304 to 321.
    rule(Line4, Line5, 296, 24, MidGreen);
    rule(Line6, Line7, 336, 24, MidGreen);
    rule(Line8, Line9, 376, 24, MidGreen);
    rule(Line10, Line11, 416, 24, MidGreen);
}

void frmGam::layOutPropulsion()
{
    titleBar(Label11, 456, Orange, txt::PropulsionControl());
    bar(Shape2, 776, 472, 9, 233, Orange);

    autoText(Label7, 792, 480, FontS, Brown, txt::Fuel());
    PicFul.setBounds(792, 496, 219, 17);
    PicFul.setBorder(true);
    // In the 1000 × 100 scale, shpFul set 1000 wide fills the whole 219-pixel bar; a width of 500
    // would fill half of it.
    PicFul.setScale(1000, 100);
    shpFul.setBounds(0, 0, 1000, 100);
    shpFul.setFillColor(rgb(Green));
    shpFul.setBorderWidth(0);

    autoText(Label10, 792, 520, FontS, Brown, txt::MassDrag());
    text(lblDrg, 792, 536, 217, 17, FontM, Orange, Align::Right);
    autoText(Label6, 792, 560, FontS, Brown, txt::Speed());
    text(lblSpd, 792, 576, 217, 17, FontM, Orange, Align::Right, txt::Lpd(script::Fmt1(0)));
    autoText(Label8, 792, 600, FontS, Brown, txt::Power());
    autoText(cmdAut, 792, 616, FontS, Red, txt::Apa(false));
    cmdAut.setToolTip(txt::ApaTip());
    cmdAut.setHand(true);
    text(lblEngPow, 880, 616, 129, 17, FontM, Orange, Align::Right, txt::Percent(QStringLiteral("100")));

    squareButton(cmdEng, 792, 640, txt::EngTip());

    Picture1.setBounds(817, 640, 201, 25);
    Picture1.setScale(100, 10);
    Picture1.setImage(QStringLiteral(":/powerscale.png"));
    Picture1.setHand(true);
    Picture1.setToolTip(txt::PowerTip());
    Line1.setBorderColor(rgb(Red));
    Line1.setPoints(100 - 0.75, 0, 100 - 0.75, 10);
    // picEngPow covers Picture1 with the same bounds and scale; both take the hand, the tooltip
    // and a mouse-down handler, so clicks reach a handler whichever of them is showing.
    picEngPow.setBounds(817, 640, 201, 25);
    picEngPow.setScale(100, 10);
    powerBar_.load(QStringLiteral(":/powerbar.png")); // a missing picture shows nothing
    picEngPow.setImage(powerBar_);
    picEngPow.setHand(true);
    picEngPow.setToolTip(txt::PowerTip());
    picEngPow.setVisible(false);

    // Two lines by the CR LF; 33 pixels hold two rows, and word wrap breaks longer captions.
    text(lblEngSts, 792, 672, 225, 33, FontM, Red, Align::Left,
         txt::PropulsionNotAvailable() + QStringLiteral("\r\n") + txt::NoCourseSet());
    lblEngSts.setWordWrap(true);

    rule(Line12, Line13, 488, 24, Brown);
    rule(Line17, Line14, 528, 24, Brown);
    rule(Line18, Line15, 568, 24, Brown);
    rule(Line19, Line16, 608, 24, Brown);

    // the wormhole generator block, hidden until the ship has a generator
    rule(Line22, Line23, 720, 40, Brown);
    autoText(Label13, 792, 712, FontS, Brown, txt::WormholeGenerator());
    text(lblWrmSts, 792, 728, 185, 33, FontM, Red, Align::Left);
    lblWrmSts.setWordWrap(true);
    squareButton(cmdWrm, 984, 728, txt::WrmTip());
    for (QWidget* w : std::initializer_list<QWidget*>{&Line22, &Line23, &Label13, &lblWrmSts, &cmdWrm})
        w->setVisible(false);

    // bevelled ends of the title bars and the ends of the stripes
    const char* names[] = {"magenta", "green", "orange"};
    // The ornaments sit on the title bars' rows and on each stripe's last pixel row: the news
    // stripe from 192, 57 high, ends at 249, its end ornament at 248.
    const double bars[] = {176, 264, 456};
    const double ends[] = {248, 440, 704};
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::fromLatin1(names[k]);
        // The 17-pixel end pieces flank the title bar, the left one over the stripe's column from
        // 776 and the right one from 1008.
        imgBarLft[k] = ornament(this, 776, bars[k], 17, QStringLiteral(":/frmGam_barLeft_%1.png").arg(n));
        imgBarRgt[k] = ornament(this, 1008, bars[k], 17, QStringLiteral(":/frmGam_barRight_%1.png").arg(n));
        imgStpEnd[k] = ornament(this, 776, ends[k], 8, QStringLiteral(":/frmGam_stripeEnd_%1.png").arg(n));
    }
}

void frmGam::layOutFleetMaps()
{
    // Four 65-pixel maps along the bottom at 72-pixel steps and the large 129-pixel one; each uses
    // a 10 × 10 scale, one unit a cell, and starts hidden.
    const struct { Picture& p; double x, y, size; QString tip; } maps[] = {
        {picFltMen, 8, 696, 65, txt::FltMenTip()},   {picFltApr, 80, 696, 65, txt::FltAprTip()},
        {picFltAld, 152, 696, 65, txt::FltAldTip()}, {picFltTvn, 224, 696, 65, txt::FltTvnTip()},
        {picFltAll, 632, 632, 129, txt::FltAllTip()},
    };
    for (const auto& m : maps) {
        m.p.setBounds(m.x, m.y, m.size, m.size);
        m.p.setBackColor(rgb(Black));
        m.p.setBorder(true);
        m.p.setScale(10, 10);
        m.p.setToolTip(m.tip);
        m.p.setVisible(false);
    }
}

// Lines, shapes and ornaments lie under the texts: a caption such as "Distance " covers its
// rule up to the end of its trailing blank. The title art lies under everything.
void frmGam::stackLayers()
{
    // Each lower() sends a widget to the bottom of the stack, so the one lowered last lies lowest:
    // the ornaments go first, then lines and shapes, and Image1 ends under everything.
    for (auto* images : {&imgBarLft, &imgBarRgt, &imgStpEnd})
        for (Image* image : *images) image->lower();
    for (QWidget* w : std::initializer_list<QWidget*>{
             &Line20, &Line21, &Line4, &Line5, &Line6, &Line7, &Line8, &Line9, &Line10, &Line11, &Line12,
             &Line13, &Line17, &Line14, &Line18, &Line15, &Line19, &Line16, &Line22, &Line23, &Shape1,
             &Shape2, &Shape3, &Shape4})
        w->lower();
    Image1.lower();
}

void frmGam::connectHandlers()
{
    tmrTim.onTimer = [this] { tmrTim_Timer(); };
    tmrShpBlk.onTimer = [this] { tmrShpBlk_Timer(); };
    tmrEngBlk.onTimer = [this] { tmrEngBlk_Timer(); };
    tmrEngStsBlk.onTimer = [this] { tmrEngStsBlk_Timer(); };
    tmrFulBlk.onTimer = [this] { tmrFulBlk_Timer(); };
    tmrDrgBlk.onTimer = [this] { tmrDrgBlk_Timer(); };
    tmrFlyTimBlk.onTimer = [this] { tmrFlyTimBlk_Timer(); };
    tmrMsg.onTimer = [this] { tmrMsg_Timer(); };
    // tmrFly is the timer Flying() reads to tell whether the ship is flying.
    tmrFly.onTimer = [this] { tmrFly_Timer(); };

    cmdSts.onClick = [this] { cmdSts_Click(); };
    cmdLog.onClick = [this] { cmdLog_Click(); };
    cmdMnu.onClick = [this] { cmdMnu_Click(); };
    cmdSts.onMouseMove = [this](int, int, double, double) { cmdSts_MouseMove(); };
    cmdLog.onMouseMove = [this](int, int, double, double) { cmdLog_MouseMove(); };
    cmdMnu.onMouseMove = [this](int, int, double, double) { cmdMnu_MouseMove(); };

    cmdNavInf.onClick = [this] { cmdNavInf_Click(); };
    cmdObjInf.onClick = [this] { cmdObjInf_Click(); };
    cmdFltInf.onClick = [this] { cmdFltInf_Click(); };
    picGalMap.onMouseMove = [this](int b, int s, double x, double y) { picGalMap_MouseMove(b, s, x, y); };
    picGalMap.onMouseDown = [this](int b, int s, double x, double y) { picGalMap_MouseDown(b, s, x, y); };
    // the selection markers vanish under the mouse, and over four of the fleet maps
    for (Control* c : std::initializer_list<Control*>{&lblObjSel, &lblPosSel, &picFltMen, &picFltApr,
                                                      &picFltAld, &picFltAll})
        c->onMouseMove = [](int, int, double, double) { script::HidMapSel(); };
    cmdEng.onClick = [this] { cmdEng_Click(); };
    cmdAut.onClick = [this] { cmdAut_Click(); };
    Picture1.onMouseDown = [this](int b, int s, double x, double y) { Picture1_MouseDown(b, s, x, y); };
    picEngPow.onMouseDown = [this](int b, int s, double x, double y) { picEngPow_MouseDown(b, s, x, y); };
    cmdWrm.onClick = [this] { cmdWrm_Click(); };
    tmrWrm.onTimer = [this] { tmrWrm_Timer(); };
}

// ---- load and unload ----

void frmGam::Form_Load()
{
    lblVrs.setCaption(txt::Version(NEBRAX_VERSION_MAJOR, NEBRAX_VERSION_MINOR));
    // Publishes this form's object shapes into ObjShp; Form_Unload and the destructor take back
    // only those entries still pointing here.
    for (int i = 0; i < script::ObjCnt; ++i) script::ObjShp[i] = shpObj[i];
}

void frmGam::Form_Unload()
{
    // Same rule as the destructor: an entry replaced since the load is kept.
    for (int i = 0; i < script::ObjCnt; ++i)
        if (script::ObjShp[i] == shpObj[i]) script::ObjShp[i] = nullptr;
}

// ---- flags ----

bool frmGam::NavInfOn() const { return cmdNavInf.ForeColor() == rgb(Green); }
// The flags have no field of their own; they read the toggle's colour, so any other foreground
// counts as off.
bool frmGam::ObjInfOn() const { return cmdObjInf.ForeColor() == rgb(Green); }
bool frmGam::FltInfOn() const { return cmdFltInf.ForeColor() == rgb(Green); }

// ---- timers ----

void frmGam::tmrTim_Timer()
{
    // The wall-clock time as hours and minutes on the 24-hour clock.
    lblTim.setCaption(now().toString(QStringLiteral("hh:mm")));
}

void frmGam::tmrShpBlk_Timer()
{
    // Each tick swaps shpShp's fill between transparent and white, so it blinks at the timer's
    // interval.
    if (shpShp.FillTransparent())
        shpShp.setFillColor(rgb(White));
    else
        shpShp.setFillTransparent(true);
}

void frmGam::tmrEngBlk_Timer()
{
    // The next interval follows the current power, set on each tick: EngPow 0 gives 1010 ms, 50
    // gives 510 ms, 100 gives 10 ms.
    tmrEngBlk.setInterval(script::CLng(1000 * (1.01 - double(script::EngPow) / 100)));
    // Any colour but Green, including the first DarkRed, turns Green; Green turns DarkGreen.
    cmdEng.setBackColor(rgb(cmdEng.BackColor() == rgb(Green) ? DarkGreen : Green));
}

void frmGam::tmrEngStsBlk_Timer()
{
    // Shown on every second tick only; each showing plays the sound named from "p" and NumTxt of
    // the power, unless AltSnd returns true.
    if (lblEngSts.Visible()) {
        lblEngSts.setVisible(false);
        return;
    }
    lblEngSts.setVisible(true);
    if (!script::AltSnd()) script::PlySnd(QStringLiteral("p") + script::NumTxt(script::EngPow));
}

void frmGam::tmrFulBlk_Timer()
{
    // The group follows one member's visibility, so all four show and hide together even if one
    // was changed alone.
    const bool show = !Label7.Visible();
    for (QWidget* w : std::initializer_list<QWidget*>{&Label7, &PicFul, &Line12, &Line13}) w->setVisible(show);
}

void frmGam::tmrDrgBlk_Timer()
{
    // Same scheme: lblDrg leads its caption, rule and tick.
    const bool show = !lblDrg.Visible();
    for (QWidget* w : std::initializer_list<QWidget*>{&lblDrg, &Label10, &Line14, &Line17}) w->setVisible(show);
}

void frmGam::tmrFlyTimBlk_Timer()
{
    // lblFlyTim leads; lblArr shares its row and blinks with it.
    const bool show = !lblFlyTim.Visible();
    for (QWidget* w : std::initializer_list<QWidget*>{&Line10, &Line11, &lblFlyTim, &lblArr, &Label5})
        w->setVisible(show);
}

void frmGam::tmrMsg_Timer()
{
    // A one-shot: the message hides and the timer stops itself until it is enabled again.
    lblMsg.setVisible(false);
    tmrMsg.setEnabled(false);
}

// ---- "State", "Log" and "Menu" ----

void frmGam::whiteButtons()
{
    // The three buttons turn white when the mouse is on the form itself; each turns yellow on its
    // own move.
    for (Label* b : {&cmdSts, &cmdLog, &cmdMnu}) b->setForeColor(rgb(White));
}

void frmGam::cmdSts_MouseMove() { cmdSts.setForeColor(rgb(Yellow)); }
void frmGam::cmdLog_MouseMove() { cmdLog.setForeColor(rgb(Yellow)); }
void frmGam::cmdMnu_MouseMove() { cmdMnu.setForeColor(rgb(Yellow)); }

void frmGam::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
    whiteButtons();
    // Moving over the bare form also hides the map selection markers.
    script::HidMapSel();
}

void frmGam::cmdSts_Click()
{
    script::PlySnd(QStringLiteral("open"));
    // Modal: the main screen waits until the state screen closes.
    Forms::get<frmSts>().ShowModal();
}

void frmGam::cmdLog_Click()
{
    script::PlySnd(QStringLiteral("open"));
    Forms::get<frmLog>().ShowModal();
}

// The game goes on only by a resume from the backup or by a new career.
void frmGam::cmdMnu_Click()
{
    script::PlySnd(QStringLiteral("click"));
    frmMnu& menu = Forms::get<frmMnu>();
    // The menu is shown before the main screen hides, and the main screen is only hidden, not
    // unloaded.
    menu.Show();
    Hide();
    script::PlyMus(QStringLiteral("menu"));
    // The menu's sound check timer is enabled here only when MusOn equals True.
    if (script::MusOn == script::True) menu.tmrSndChk.setEnabled(true);
}
