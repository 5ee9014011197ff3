// SPDX-License-Identifier: GPL-3.0-or-later
// The war on the main screen: news, marker colours, the fleet maps, the end of the game from
// the turn, and the warning window.
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "career/frmWrn.h"
#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/sound.h"
#include "state/game_date.h"
#include "state/markers.h"
#include "state/random.h"
#include "support/fixture.h"
#include "support/main_screen.h"
#include "support/war_setup.h"
#include "text/text.h"
#include "war/conquest.h"
#include "war/day_turn.h"
#include "war/sector_strength.h"

using namespace platform;
using namespace script;

namespace {

class WarScreenTest : public GameTest {};

// The course of the map to (x, y) in space, and the propulsion on.
void FlyTo(frmGam& g, float x, float y)
{
    CrdHovX = x, CrdHovY = y, ObjHov = NoObj;
    g.picGalMap_MouseDown(LeftButton, 0, 0, 0);
    g.cmdEng_Click();
    ASSERT_TRUE(g.tmrFly.Enabled());
}

}  // namespace

TEST_F(WarScreenTest, NewsOfDiscoveriesAttacksAndConquests)
{
    frmGam& g = support::StartCareer();
    GamDat = 210000;
    const Sek s = FindNext(30);
    DscObj();
    EXPECT_TRUE(g.shpObj[30]->Visible());
    EXPECT_EQ(g.lblNws.Caption(), QString("Enemy object discovered in space sector %1%2.").arg(s.row).arg(s.col));
    EXPECT_EQ(g.lblNwsDat.Caption(), LngDat(210000) + " ");
    EXPECT_EQ(g.lblMsg.Caption(), "“We have received news.”");
    EXPECT_TRUE(g.lblMsg.Visible());

    // the Torvans attack Alpha, then take Earth
    AttackAlphaNext();
    AttObj();
    EXPECT_EQ(g.lblNws.Caption(), "Zuzuzu on Space station Alpha.");
    ObjDef[9] = 50;
    CnqObj(9, Sek{.row = 7, .col = 4});
    EXPECT_EQ(g.lblNws.Caption(), "Torvans conquer Planet Earth.");
    EXPECT_EQ(g.shpObj[9]->FillColor(), rgb(0xFF0000));
    EXPECT_EQ(GamOvrCod, 16);   // the ship lies docked at Earth
}

TEST_F(WarScreenTest, AConquestEndsTheGameOnlyForAShipDockedWhereTheTorvansTakeIt)
{
    const struct { bool flying; int object; int16_t code; } cases[] = {
        {false, 9, 16},   // docked at Earth
        {true, 9, 0},     // passing over Earth
        {false, 30, 0},   // waiting beside a Torvan object that the allies take
    };
    for (const auto& c : cases) {
        frmGam& g = support::StartCareer();
        CrdPosX = ObjX[c.object], CrdPosY = ObjY[c.object];
        if (c.flying) FlyTo(g, 20000, 0);
        ObjDef[c.object] = 50;
        CnqObj(int16_t(c.object), ObjSek(c.object));
        EXPECT_EQ(GamOvrCod, c.code) << c.object << " " << c.flying;
        EXPECT_EQ(g.tmrFly.Enabled(), c.flying);
        Forms::unload<frmGam>();
    }
}

TEST_F(WarScreenTest, TheTurnThatEndsTheGameStopsAFlyingShipAndLeavesADockedOneAlone)
{
    frmGam& g = support::StartCareer();
    FlyTo(g, 20000, 0);
    Rep = -30;   // the crew mutinies this day
    g.tmrFly_Timer();
    EXPECT_EQ(GamOvrCod, 2);
    EXPECT_FALSE(g.tmrFly.Enabled());
    EXPECT_EQ(g.lblEngSts.Caption(), "Propulsion off\r\nReady for use");
    EXPECT_TRUE(g.cmdEng.Enabled());
    EXPECT_GT(CrdPosX, 0);   // the rest of the day was flown
    const QString logBefore = LogTxt();

    frmGam& h = support::StartCareer();
    Rep = -30;
    DayTrn();
    EXPECT_EQ(GamOvrCod, 2);
    EXPECT_FALSE(h.tmrFly.Enabled());
    EXPECT_FALSE(h.cmdEng.Enabled());   // no course: the propulsion stays unavailable
    EXPECT_EQ(h.lblEngSts.Caption(), "No course set\r\nPropulsion not available");
}

TEST_F(WarScreenTest, FleetMapsShowTheFleetsAndFollowTheShip)
{
    frmGam& g = support::StartCareer();
    const QColor light = rgb(0xC0C0C0);
    auto circleAt = [&](Picture& map, int col, int row) {
        const QPointF c = map.toPixels(col + 0.5 + std::sqrt(0.5), row + 0.5) - QPointF(2, 2);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (map.drawing().pixelColor(int(c.x()) + dx, int(c.y()) + dy) == light) return true;
        return false;
    };
    // the new world painted them: the humans strong round Earth, the ship's circle in 74
    EXPECT_GT(g.picFltMen.drawing().pixelColor(g.picFltMen.toPixels(4.5, 7.2).toPoint() - QPoint(2, 2)).blue(), 200);
    EXPECT_TRUE(circleAt(g.picFltAll, 4, 7));
    EXPECT_FALSE(g.picFltAll.Visible());
    g.cmdFltInf_Click();
    for (Picture* p : {&g.picFltMen, &g.picFltApr, &g.picFltAld, &g.picFltTvn, &g.picFltAll})
        EXPECT_TRUE(p->Visible());

    // the maps are painted by the day's turn, before the ship moves: a day's flight into
    // sector 64 moves the circle there with the next day
    CrdPosX = 9800;
    FlyTo(g, 30000, 0);
    g.tmrFly_Timer();
    ASSERT_EQ(g.lblSekPos.Caption(), "Space sector 64");
    EXPECT_TRUE(circleAt(g.picFltAll, 4, 7));
    g.tmrFly_Timer();
    EXPECT_TRUE(circleAt(g.picFltAll, 4, 6));
    EXPECT_TRUE(circleAt(g.picFltTvn, 4, 6));
    EXPECT_FALSE(circleAt(g.picFltAll, 4, 7));
    support::Shot(g.grab().toImage(), "main-screen-war");
}

namespace {

// Reads the warning window during the next turn, then closes it with a click on its button.
struct WarningProbe {
    QTimer probe;
    bool shown = false, selectionHidden = false;
    QString speech, talk;
    QRect dat, tlk, wrn, ok;
    QColor speechColour;
    WarningProbe()
    {
        probe.setSingleShot(true);
        QObject::connect(&probe, &QTimer::timeout, [this] {
            auto* w = dynamic_cast<frmWrn*>(Forms::active());
            if (!w) return;
            shown = true;
            selectionHidden = !Forms::get<frmGam>().lblObjSel.Visible();
            speech = w->lblWrn.Caption();
            talk = w->lblTlk.Caption();
            speechColour = w->lblWrn.ForeColor();
            dat = w->lblDat.geometry(), tlk = w->lblTlk.geometry(), wrn = w->lblWrn.geometry();
            ok = w->cmdOK.geometry();
            support::Shot(w->grab().toImage(), "warning");
            QTest::mouseClick(&w->cmdOK, Qt::LeftButton, {}, QPoint(8, 8));
        });
        probe.start(0);
    }
};

}  // namespace

TEST_F(WarScreenTest, TheSecondCommandingOfficerWarnsOverTheMap)
{
    frmGam& g = support::StartCareer();
    support::HoverPixel(g, support::PixelX(0), support::PixelY(0));   // Earth's information
    ASSERT_TRUE(g.lblObjSel.Visible());
    SndOn = True;
    DayNoFgt = 364;
    WarningProbe probe;
    DayTrn();
    ASSERT_TRUE(probe.shown);
    EXPECT_TRUE(probe.selectionHidden);
    EXPECT_EQ(probe.talk, "The   ship’s   Second   Commanding  Officer wants to have a talk with you.");
    EXPECT_TRUE(probe.speech.startsWith("“I  hope  you  didn’t  forget  the reason"));
    EXPECT_EQ(probe.speechColour, rgb(0xFFFF00));
    EXPECT_EQ(probe.dat, QRect(16, 16, 325, 25));
    EXPECT_EQ(probe.tlk, QRect(16, 56, 325, 41));
    EXPECT_EQ(probe.wrn, QRect(16, 120, 325, 97));
    EXPECT_EQ(probe.ok, QRect(325, 208, 32, 16));
    EXPECT_FALSE(Forms::loaded<frmWrn>());
    EXPECT_TRUE(sound::SndFil().endsWith("/click.mp3"));
}

TEST_F(WarScreenTest, ADaysRepaintLeavesTheScreenAsAWholePaintingWould)
{
    frmGam& g = support::StartCareer();
    g.cmdFltInf_Click();
    CrdPosX = 9000;
    FlyTo(g, 30000, 0);
    QCoreApplication::processEvents();
    for (int day = 0; day < 3; ++day) {
        g.tmrFly_Timer();
        QCoreApplication::processEvents();   // only what changed is painted
    }
    g.tmrShpBlk.setEnabled(false);
    g.tmrEngBlk.setEnabled(false);
    g.tmrEngStsBlk.setEnabled(false);
    g.tmrTim.setEnabled(false);
    QCoreApplication::processEvents();
    // what the screen shows (the offscreen screen may be smaller than the window)
    const QRect seen = QRect(g.mapToGlobal(QPoint(0, 0)), g.size()) & g.screen()->geometry();
    const QImage shown = g.screen()->grabWindow(0, seen.x(), seen.y(), seen.width(), seen.height())
                             .toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = g.grab(QRect(g.mapFromGlobal(seen.topLeft()), seen.size()))
                             .toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), whole.size());
    ASSERT_GE(shown.width(), 768);   // the map at least
    int differ = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) differ += shown.pixel(x, y) != whole.pixel(x, y);
    EXPECT_EQ(differ, 0);
}
