// SPDX-License-Identifier: GPL-3.0-or-later
// The game drawn at twice its pixel size, as `--scale 2` chooses it on a large screen: the
// screens are drawn sharp at the screen's pixels and a click lands on the control under it.
#include <QImage>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/Backdrop.h"
#include "platform/ScreenSetup.h"
#include "support/fixture.h"
#include "support/main_screen.h"

// Before the test runner makes its application, as the programs do before theirs.
static const bool scaledByTwo = [] {
    char program[] = "nebrax_tests_scaled", option[] = "--scale", two[] = "2";
    char* argv[] = {program, option, two, nullptr};
    platform::setUpScreen(3, argv);
    return true;
}();

using ScaledScreen = GameTest;

namespace {
// The share of 2 × 2 blocks of one colour inside a rectangle of the screen's pixels.
double UniformBlocks(const QImage& image, const QRect& area)
{
    int uniform = 0, all = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            uniform += p == image.pixel(x + 1, y) && p == image.pixel(x, y + 1) && p == image.pixel(x + 1, y + 1);
            ++all;
        }
    return double(uniform) / all;
}

bool HasColour(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}
} // namespace

TEST_F(ScaledScreen, DrawnAtTheScreensPixelsAndAClickLandsOnTheControlUnderIt)
{
    ASSERT_TRUE(scaledByTwo);
    frmGam& g = support::StartCareer();
    platform::Backdrop& backdrop = platform::backdrop();
    backdrop.Show();
    QApplication::processEvents();
    QWindow* window = backdrop.windowHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->devicePixelRatio(), 2.0);

    // The screen in the screen's own pixels: twice as wide and high.
    const QImage shot = g.grab().toImage();
    support::Shot(shot, "scaled_main_screen");
    ASSERT_EQ(shot.size(), QSize(2048, 1536));
    // The galaxy map's picture is blown up pixel by pixel, not blurred.
    EXPECT_GT(UniformBlocks(shot, QRect(0, 0, 1536, 1536)), 0.9);
    // The APA switch's red text lies where the switch is, at twice its place.
    const QRect apa(g.cmdAut.Left(), g.cmdAut.Top(), g.cmdAut.Width(), g.cmdAut.Height());
    EXPECT_TRUE(HasColour(shot, QRect(apa.topLeft() * 2, apa.size() * 2), qRgb(255, 0, 0)));
    // Text is drawn at the screen's pixels: its edges are finer than a doubled pixel.
    EXPECT_LT(UniformBlocks(shot, QRect(apa.topLeft() * 2, apa.size() * 2)), 0.99);

    // A click through the window system: beside the switch nothing happens, on it APA turns on.
    const QPoint onApa = g.mapTo(&backdrop, apa.center());
    ASSERT_FALSE(g.ApaOn());
    QTest::mouseClick(window, Qt::LeftButton, {}, onApa + QPoint(0, apa.height()));
    EXPECT_FALSE(g.ApaOn());
    QTest::mouseClick(window, Qt::LeftButton, {}, onApa);
    EXPECT_TRUE(g.ApaOn());
}
