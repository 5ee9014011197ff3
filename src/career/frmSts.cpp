// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/frmSts.h"

#include <algorithm>

#include "career/career_rating.h"
#include "career/report_frame.h"
#include "flight/map_selection.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Line.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/rounding.h"
#include "state/script.h"
#include "text/text.h"

using namespace platform;
using namespace script;

namespace {

constexpr uint32_t White = 0xFFFFFF, Grey = 0xC0C0C0, Green = 0x00FF00, DarkRed = 0x800000;
// The bars lie 1 pixel inside shpStr (40, 360, 219 × 17), from 41 to 258 across and 361 to 376
// down.
constexpr double BarLeft = 41, BarTop = 361, BarLength = 217, BarHeight = 15;   // inside the frame

// A section heading, white on grey between two bevelled grey ends.
void Heading(Form* f, double x, double y, const QString& text)
{
    // No pointer to these pieces is kept, so a heading cannot be changed after the constructor.
    auto* left = new Image(f);
    left->setStretch(true);
    // The heading spans x − 16 to x + 225: a 16-pixel end on each side of the 209-pixel label.
    left->setBounds(x - 16, y, 16, 16);
    left->setPicture(QStringLiteral(":/frmSts_headLeft.png"));
    auto* right = new Image(f);
    right->setStretch(true);
    right->setBounds(x + 209, y, 16, 16);
    right->setPicture(QStringLiteral(":/frmSts_headRight.png"));
    auto* l = new Label(f);
    l->setBounds(x, y, 209, 16);
    l->setFont(gameFont(FontM));
    l->setForeColor(rgb(White));
    l->setBackColor(rgb(Grey));
    l->setAlignment(Align::Center);
    l->setCaption(text);
}

// A caption in grey with its value 16 pixels below, white and right-aligned.
void Row(Form* f, double x, double y, const QString& caption, Label& value)
{
    auto* c = new Label(f);
    c->setFont(gameFont(FontS));
    c->setForeColor(rgb(Grey));
    c->setBackStyleTransparent(true);
    c->setAutoSize(true);
    c->setPosition(x, y);
    c->setCaption(caption);
    // The value is as wide as a heading's middle, so its right edge lines up with the heading
    // above.
    value.setBounds(x, y + 16, 209, 16);
    value.setFont(gameFont(FontM));
    value.setForeColor(rgb(White));
    value.setBackStyleTransparent(true);
    value.setAlignment(Align::Right);
}

// A thin grey line across a column.
void Rule(Form* f, double x, double y)
{
    auto* l = new Line(f);
    l->setBorderColor(rgb(Grey));
    l->setPoints(x, y, x + 209, y);
}

// A grey mark down the left of a section's rows.
void Mark(Form* f, double x, double top, double bottom)
{
    auto* l = new Line(f);
    l->setBorderColor(rgb(Grey));
    l->setPoints(x, top, x, bottom);
}

// The result is a percentage of StrMax, rounded; Str 150 with StrMax 200 gives 75.
int Pct(double part) { return int(Round(100 * part / StrMax)); }

}  // namespace

frmSts::frmSts() : Form(528, 440)
{
    RptFrm(shpStp, imgBarLft, imgBarRgt, imgStpEnd, lblTtl, QStringLiteral("frmSts"), 440, 17,
           txt::ShipsState());

    cmdOK.setBounds(488, 8, 17, 17);
    cmdOK.setFont(gameFont(FontL));
    cmdOK.setForeColor(Qt::black);
    cmdOK.setBackColor(rgb(White));
    cmdOK.setAlignment(Align::Center);
    cmdOK.setCaption(txt::CloseMark());
    cmdOK.setHand(true);
    cmdOK.onClick = [this] { cmdOK_Click(); };

    lblShpNam.setBounds(24, 32, 481, 24);
    lblShpNam.setFont(gameFont(FontL));
    lblShpNam.setAlignment(Align::Center);

    Heading(this, 40, 64, txt::CommandingOfficer());
    Row(this, 40, 88, txt::NameCaption(), lblPly);
    Row(this, 40, 128, txt::RankCaption(), lblRnk);
    Row(this, 40, 168, txt::AgeCaption(), lblAge);
    Row(this, 40, 208, txt::ShipsDestroyedCaption(), lblShpDes);
    Row(this, 40, 248, txt::EffectivityCaption(), lblEff);
    Row(this, 40, 288, txt::ReputationCaption(), lblRep);
    // Each rule lies 4 pixels above the next row's caption, between the value above and the
    // caption below.
    for (double y : {124, 164, 204, 244, 284}) Rule(this, 40, y);
    Mark(this, 32, 88, 320);

    Heading(this, 40, 336, txt::StructureHeading());
    // The black frame behind the two bars shows the share of structure lost for good.
    shpStr.setBounds(40, 360, 219, 17);
    shpStr.setFillColor(Qt::black);
    shpStr.setBorderColor(rgb(Grey));
    shpStrRep.setFillColor(rgb(DarkRed));
    // With no border, each bar's drawn length is exactly its computed length.
    shpStrRep.setBorderWidth(0);
    shpStrInt.setFillColor(rgb(Green));
    shpStrInt.setBorderWidth(0);
    for (Label* l : {&lblStrInt, &lblStrDam}) {
        l->setFont(gameFont(FontM));
        l->setBackStyleTransparent(true);
        l->setAlignment(Align::Center);
    }
    lblStrInt.setBounds(40, 384, 217, 16);
    lblStrDam.setBounds(40, 400, 217, 16);

    Heading(this, 288, 64, txt::PropulsionSystem());
    Row(this, 288, 88, txt::Fuel(), lblFul);
    Row(this, 288, 128, txt::TopSpeedCaption(), lblTopSpd);
    Row(this, 288, 168, txt::DistanceCoveredCaption(), lblDstCov);
    for (double y : {124, 164}) Rule(this, 288, y);
    Mark(this, 280, 88, 200);
    Heading(this, 288, 216, txt::WeaponSystems());
    Row(this, 288, 240, txt::AmmunitionCaption(), lblAmm);
    Mark(this, 280, 240, 272);
    Heading(this, 288, 288, txt::Sensors());
    Row(this, 288, 312, txt::RangeCaption(), lblScnRng);
    Mark(this, 280, 312, 344);
    Heading(this, 288, 360, txt::Cargo());
    Row(this, 288, 384, txt::DefenseSystemsCaption(), lblDef);
    Mark(this, 280, 384, 416);
}

void frmSts::Form_Activate()
{
    HidMapSel();
    lblRep.setCaption(txt::CourageWord(RepBnd(Rep)));
    lblDef.setCaption(txt::Tons(DefLod, DefCap));
    // An officer not yet rated gets a text instead of a percentage.
    lblEff.setCaption(FgtRtd() ? txt::Percent(QString::number(FgtEff())) : txt::NotYetRated());
    lblShpNam.setCaption(txt::ShipCaption(ShpNam));
    lblPly.setCaption(txt::OfficerName(PlyFamNam, PlyFstNam, PlyNikNam));
    // The rank is clamped to 0..8, as in frmRep.
    lblRnk.setCaption(RnkNam[std::clamp<int>(Rnk, 0, 8)]);
    lblAge.setCaption(QString::number(Age()));
    lblShpDes.setCaption(QStringLiteral("%1/%2").arg(ShpDes).arg(ShpAtt));
    lblAmm.setCaption(QStringLiteral("%1/%2").arg(Amm).arg(AmmMax));
    ShwStr();
    lblTopSpd.setCaption(txt::Lpd(QString::number(TopSpd)));
    // Ful is scaled by 100 and rounded; 0.456 shows as 46.
    lblFul.setCaption(txt::Percent(QString::number(Round(100 * double(Ful)), 'f', 0)));
    lblDstCov.setCaption(txt::Ly(QString::number(Round(DstCov), 'f', 0)));
    lblScnRng.setCaption(txt::Ly(QString::number(ScnRng)));
}

// The bar and its two lines: green the intact structure, dark red what repairs can still
// restore, black what is lost for good.
void frmSts::ShwStr()
{
    // Each length is the share of StrMax, clamped to 0..1 so a bar never leaves its frame; StrMax
    // 200 and StrRep 150 give 217 × 0.75 = 162.75.
    const auto length = [](double part) { return BarLength * std::clamp(part / StrMax, 0.0, 1.0); };
    shpStrRep.setBounds(BarLeft, BarTop, length(StrRep), BarHeight);
    shpStrInt.setBounds(BarLeft, BarTop, length(Str), BarHeight);
    lblStrInt.setCaption(txt::StructureIntact(Pct(Str)));
    // The values are made double before subtracting; with StrMax 200, StrRep 150 and Str 100 the
    // lines read 50, 25 and 25.
    lblStrDam.setCaption(txt::StructureDamaged(Pct(double(StrRep) - Str), Pct(double(StrMax) - StrRep)));
}

void frmSts::Form_KeyDown(int& KeyCode, int)
{
    KeyCode = 0;
    cmdOK_Click();
}

void frmSts::cmdOK_Click()
{
    PlySnd(QStringLiteral("close"));
    Hide();
}
