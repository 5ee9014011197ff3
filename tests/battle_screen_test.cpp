// SPDX-License-Identifier: GPL-3.0-or-later
// The battle screen's layout, and a picture of it in the middle of a fight
// (temp/nebrax-shots/battle.png) to be looked at.
#include <QImage>

#include "combat/frmBat.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "state/random.h"
#include "state/script.h"
#include "support/combat.h"
#include "support/fixture.h"
#include "support/main_screen.h"

using namespace platform;
using namespace script;

namespace {

class BattleScreen : public CombatTest {};

QImage Grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

int Count(const QImage& image, const QRect& area, uint32_t hex)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == rgb(hex);
    return n;
}

}  // namespace

TEST_F(BattleScreen, ControlsWhereTheLayoutPutsThem)
{
    frmBat& b = support::OpenBattle(NoObj);
    EXPECT_EQ(b.size(), QSize(528, 272));
    support::ExpectPlaces({
        {&b.Label9, 24, 8, 481, 17},   {&b.lblTim, 464, 8, 41, 17},    {&b.Picture8, 8, 8, 17, 17},
        {&b.Picture1, 504, 8, 17, 17}, {&b.Picture4, 8, 256, 8, 8},    {&b.Shape1, 8, 24, 9, 233},
        {&b.picEnmStr, 24, 32, 17, 201}, {&b.picFrdStr, 496, 32, 17, 201}, {&b.Label3, 48, 32, 441, 17},
        {&b.Label2, 48, 56, 441, 17},  {&b.lblMsg, 48, 80, 441, 17},   {&b.Label4, 48, 104, 441, 17},
        {&b.PicBatFld, 48, 128, 441, 40}, {&b.shpFirRdy, 256, 176, 25, 25}, {&b.Label7, 232, 208, 73, 17},
        {&b.lblAmm, 256, 224, 25, 17}, {&b.lblObj, 24, 240, 225, 17},  {&b.Label1, 288, 240, 225, 17}});
    EXPECT_EQ(b.PicBatFld.ScaleWidth(), 49);
    EXPECT_EQ(b.picEnmStr.ScaleHeight(), 100);
    EXPECT_EQ(b.picFrdStr.ScaleHeight(), 100);
    EXPECT_EQ(b.shpEnm.Width(), 2);
    EXPECT_EQ(b.shpShp.Width(), 2);
    EXPECT_EQ(b.shpEnmMis.Width(), 1);
    EXPECT_EQ(b.shpFrdMis.Width(), 1);
    EXPECT_EQ(b.Label9.font().pixelSize(), fontPixels(FontL));
    EXPECT_EQ(b.Label7.font().pixelSize(), fontPixels(FontS));
    EXPECT_EQ(b.lblObj.font().pixelSize(), fontPixels(FontM));
    EXPECT_EQ(b.Label7.ForeColor(), rgb(0xC06000));
    EXPECT_EQ(b.lblObj.Alignment(), Align::Left);
    EXPECT_EQ(b.Label1.Alignment(), Align::Right);
}

// Mid-fight: the ship moved in to 20, both missiles under way, the hull hit hard and the
// weapons failed, the opponent's bar down to two thirds.
TEST_F(BattleScreen, APictureOfAFight)
{
    Str = 70, StrRep = 85, Amm = 18;
    frmBat& b = support::OpenBattle(support::TvnPlanet, 900);
    support::MoveShipTo(b, 20);
    EnmStr = 604;
    b.FirMis();
    support::FlyOwnMissile(b);   // about 4 off
    b.tmrFrdFir_Timer();
    b.FirMis();
    for (int k = 0; k < 12; ++k) b.tmrFrdMisFly_Timer();
    RndFeed({0.5, 0.0});
    b.tmrEnmFir_Timer();
    support::StepEnemyMissile(b);   // a heavy hit at 20 fails the weapons
    b.tmrEnmFir_Timer();
    for (int k = 0; k < 10; ++k) b.tmrEnmMisFly_Timer();
    for (int k = 0; k < 83; ++k) b.tmrTim_Timer();
    const QImage image = Grab(b);
    RecordProperty("png", support::Shot(image, "battle").toStdString());

    EXPECT_EQ(b.lblTim.Caption(), "01:23");
    EXPECT_TRUE(b.Label3.Visible() && b.lblMsg.Visible() && b.Label4.Visible());
    // the strip at y 128..167, 9 pixels to a unit: opponent at 1, ship at 20, the enemy
    // missile at 12, the own one at 8
    EXPECT_GT(Count(image, QRect(48 + 9, 128, 18, 40), 0xFF0000), 200) << "the opponent, red";
    EXPECT_GT(Count(image, QRect(48 + 9 * 20, 128, 18, 40), 0xFFFFFF), 200) << "the ship, white";
    EXPECT_GT(Count(image, QRect(48 + 9 * 12, 128, 9, 40), 0xFFFF00), 40) << "the enemy missile, yellow";
    EXPECT_GT(Count(image, QRect(48 + 9 * 8, 128, 9, 40), 0x00FF00), 40) << "own missile, green";
    EXPECT_GT(Count(image, QRect(256, 176, 25, 25), 0xFF0000), 200) << "weapons failed: red indicator";
    // opponent's bar: green up from the bottom two thirds, dark red above
    EXPECT_EQ(image.pixelColor(32, 40), rgb(0x800000));
    EXPECT_EQ(image.pixelColor(32, 220), rgb(0x00FF00));
    // own bars: green to 64 % after the hit, dark red to 85 %, black above
    EXPECT_EQ(image.pixelColor(504, 36), rgb(0x000000));
    EXPECT_EQ(image.pixelColor(504, 80), rgb(0x800000));
    EXPECT_EQ(image.pixelColor(504, 225), rgb(0x00FF00));
    EXPECT_EQ(image.pixelColor(12, 100), rgb(0xFF0000)) << "the red stripe";
    EXPECT_GT(Count(image, QRect(24, 8, 481, 17), 0x000000), 50) << "the title in black on red";
}
