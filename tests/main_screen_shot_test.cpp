// SPDX-License-Identifier: GPL-3.0-or-later
// The main screen as the player sees it: a new world with a course set and object info
// showing, grabbed to a PNG (temp/nebrax-shots/main-screen.png) to be looked at.
#include <QImage>
#include <QResource>

#include "career/log.h"
#include "flight/frmGam.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "support/fixture.h"
#include "support/main_screen.h"

using namespace platform;
using namespace script;

namespace {

class MainScreenShot : public GameTest {};

bool Is(const QImage& image, int x, int y, uint32_t hex) { return image.pixelColor(x, y) == rgb(hex); }

int Count(const QImage& image, const QRect& area, uint32_t hex)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += Is(image, x, y, hex);
    return n;
}

}  // namespace

TEST_F(MainScreenShot, NewWorldWithACourseAndObjectInfo)
{
    // To look at the screen with pictures that are not built in yet, name a compiled
    // resource file (rcc -binary) in NEBRAX_SHOT_RCC.
    const QString rcc = qEnvironmentVariable("NEBRAX_SHOT_RCC");
    if (!rcc.isEmpty()) QResource::registerResource(rcc);
    pinClock(QDateTime(QDate(2024, 5, 1), QTime(14, 35)));
    frmGam& g = support::StartCareer();
    g.tmrTim_Timer();
    {
        const QImage ship = g.grab(QRect(380, 548, 9, 9)).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(Count(ship, ship.rect(), 0xFFFFFF), 20) << "the ship: a white marker at Earth";
    }
    AddLog("Left Planet Earth.");
    support::ClickPixel(g, support::PixelX(ObjY[41]), support::PixelY(ObjX[41])); // course for Manhattan
    ShwNws("The Torvans have discovered Space station Omega.");
    ShwMsg("Course for Planet Manhattan has been set.");
    support::HoverPixel(g, support::PixelX(ObjY[3]), support::PixelY(ObjX[3])); // Bright Place
    ASSERT_EQ(ObjHov, 3);
    const QImage image = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString path = support::Shot(image, "main-screen");
    RecordProperty("png", path.toStdString());

    // title bars in their colours, beside their centred black texts
    EXPECT_TRUE(Is(image, 1000, 184, 0xFF00FF));
    EXPECT_TRUE(Is(image, 1000, 272, 0x00FF00));
    EXPECT_TRUE(Is(image, 1000, 464, 0xFF8000));
    EXPECT_GT(Count(image, QRect(792, 176, 217, 17), 0x000000), 20) << "NEWS in black on magenta";
    // stripes down the sections' left side
    EXPECT_TRUE(Is(image, 780, 220, 0xFF00FF));
    EXPECT_TRUE(Is(image, 780, 400, 0x00FF00));
    EXPECT_TRUE(Is(image, 780, 600, 0xFF8000));
    // a rule runs on after its caption, and its tick runs down at the right
    EXPECT_TRUE(Is(image, 1000, 376, 0x00C000));
    EXPECT_TRUE(Is(image, 1016, 390, 0x00C000));
    EXPECT_FALSE(Is(image, 800, 376, 0x00C000)) << "the caption \"Distance \" covers the rule's start";
    // the full fuel gauge, green
    EXPECT_TRUE(Is(image, 900, 504, 0x00FF00));
    // the course: the destination circle in green and the dotted way in dark green
    EXPECT_GT(Count(image, g.shpCrs.geometry(), 0x00FF00), 8);
    EXPECT_GT(Count(image, QRect(0, 0, 768, 768), 0x008000), 100);
    // the message line in yellow at the top of the map, the object information in green
    EXPECT_GT(Count(image, QRect(256, 16, 512, 56), 0xFFFF00), 100);
    EXPECT_GT(Count(image, g.lblObjSel.geometry(), 0x00FF00), 100);
}
