// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: screens, controls, timers, keys, on the offscreen platform.
#include "platform/AppFolder.h"
#include "platform/Backdrop.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Image.h"
#include "platform/KeyCodes.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/Picture.h"
#include "platform/PictureFile.h"
#include "platform/ScreenSetup.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QFileInfo>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include "support/keys.h"
#include "support/timers.h"

using namespace platform;

// Lets gtest print a failing QRect comparison as its position and size instead of a dump of raw
// bytes.
static void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {

// Fixture for the tests that open screens: after each test every loaded screen is unloaded, so the
// next test's Forms::get builds its screens afresh.
class PlatformTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The DeferredDelete flush runs pending deleteLater deletions now, since no event loop
        // runs between tests to do it. Without it, unloaded screens could outlive the test that
        // made them.
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Screens are saved here to be looked at.
QString shot(const QImage& image, const QString& name)
{
    // Screens are saved in a folder under the system temp directory, made if missing. A failed
    // save is ignored and the path is returned anyway, so a shot never fails a test.
    const QString dir = QDir::temp().filePath("nebrax-shots");
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".png";
    image.save(path);
    return path;
}

// Converting to RGB32 makes every pixel opaque, so pixelColor compares equal to an opaque rgb()
// colour whatever format the widget painted in.
QImage grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Exact match with no tolerance: an anti-aliased edge pixel counts as neither colour, which is why
// the scans below only count or skip pixels and never require a whole area.
bool is(const QImage& image, int x, int y, uint32_t hex) { return image.pixelColor(x, y) == rgb(hex); }

// ---------------------------------------------------------------------------------------
// Labels

class NewsScreen : public Form {
public:
    // The label is a member constructed with the form as parent, before the constructor body gives
    // it its place, font and colour.
    Label lblNws{this};
    NewsScreen() : Form(240, 80)
    {
        lblNws.setBounds(40, 24, 160, 24);
        lblNws.setFont(gameFont(FontL));
        lblNws.setForeColor(rgb(0xFF00FF));
        lblNws.setAlignment(Align::Center);
        lblNws.setCaption("NEWS");
    }
};

// Scans every pixel. Inside the label's rectangle it counts only pixels of the label colour and
// records the leftmost and rightmost. Outside it, any pixel that is not black counts as drawn
// where it should not be.
TEST_F(PlatformTest, LabelShowsItsTextInItsColourAtItsPlace)
{
    auto& screen = Forms::get<NewsScreen>();
    screen.Show();
    const QImage image = grab(screen);
    shot(image, "label");
    // right() of this rectangle is 199 (left + width − 1), so text spanning 60..179 leaves 20
    // pixels on each side and the difference below is 0.
    const QRect label(40, 24, 160, 24);
    int inside = 0, outside = 0, minX = 240, maxX = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (label.contains(x, y)) {
                if (!is(image, x, y, 0xFF00FF)) continue;
                ++inside;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            } else if (!is(image, x, y, 0x000000)) {
                ++outside;
            }
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0) << "nothing is drawn outside the label";
    // centred: as much room on the left as on the right (italics lean a pixel or two)
    EXPECT_NEAR((minX - label.left()) - (label.right() - maxX), 0, 4);
}

TEST_F(PlatformTest, LabelBreaksLinesAtLineBreaksAndAtItsWidth)
{
    // A local screen, not one from Forms::get, so it is destroyed at the end of the test rather
    // than by the fixture.
    NewsScreen screen;
    Label& label = screen.lblNws;
    label.setFont(gameFont(FontM));
    // Auto-sized heights below are checked as whole multiples of this one line height of the same
    // font.
    const int lineHeight = QFontMetrics(label.font()).height();

    // CR LF splits the caption into two lines, and neither character stays in a line.
    label.setCaption("Propulsion not available\r\nNo course set");
    EXPECT_EQ(label.lines(), QStringList({"Propulsion not available", "No course set"}));

    label.setCaption("Enemy strength unknown in this sector");
    label.setWidth(100);
    // The caption is wrapped at a width of 100. The same font and width are used again at the end
    // of the test, so this line count is also the expected wrapped height there.
    const QStringList wrapped = label.lines();
    ASSERT_GT(wrapped.size(), 1);
    EXPECT_EQ(wrapped.join(' '), label.Caption()) << "breaks fall on single spaces, which are dropped";
    for (const QString& line : wrapped) EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(line), 100.0) << line.toStdString();

    // auto-size: to the text; with word wrap the width stays and the height follows
    label.setAutoSize(true);
    // The expected width is that of "Speed " with its trailing space, rounded up, so trailing
    // spaces are measured. The height is two lines, one per CR LF part.
    label.setCaption("Fuel \r\nSpeed ");
    EXPECT_EQ(label.Width(), std::ceil(QFontMetricsF(label.font()).horizontalAdvance("Speed ")));
    EXPECT_EQ(label.Height(), 2 * lineHeight);
    // Auto-size changes only width and height; the left edge stays at the 40 set by the screen.
    EXPECT_EQ(label.Left(), 40);
    label.setWordWrap(true);
    label.setWidth(100);
    label.setCaption("Enemy strength unknown in this sector");
    // With word wrap on, auto-size keeps the width set just before and makes the height follow the
    // number of wrapped lines.
    EXPECT_EQ(label.Width(), 100);
    EXPECT_EQ(label.Height(), wrapped.size() * lineHeight);
}

// ---------------------------------------------------------------------------------------
// Picture boxes, shapes, lines

class MapScreen : public Form {
public:
    Picture picMap{this};
    // The marker is a child of the map picture, so its bounds are given in the picture's scale
    // units, not in pixels.
    Shape shpMrk{&picMap, ShapeKind::Circle};
    Picture picFlt{this};
    Shape shpShp{&picFlt, ShapeKind::Rectangle};
    MapScreen() : Form(1024, 768)
    {
        picMap.setBounds(0, 0, 768, 768);
        // 122880 units across 768 pixels gives 160 units per pixel in each direction.
        picMap.setScale(122880, 122880);
        shpMrk.setBounds(60720, 87720, 1440, 1440);
        shpMrk.setFillColor(rgb(0x00FFFF));
        shpMrk.setBorderWidth(0);
        // 65 pixels with a border. The cases below show a 2-pixel border, leaving an inner area of
        // 61 pixels that the scale spreads over.
        picFlt.setBounds(800, 600, 65, 65);
        picFlt.setBorder(true);
        picFlt.setScale(10, 10);
    }
};

TEST_F(PlatformTest, PictureScalePlacesChildrenAndReportsTheMouseInUnits)
{
    MapScreen screen;
    // 60720 × 768 / 122880 = 379.5, 87720 × 768 / 122880 = 548.25; 1440 units are 9 pixels
    EXPECT_EQ(screen.shpMrk.geometry(), QRect(380, 548, 9, 9));

    struct Case {
        double scaleWidth, scaleHeight;
        QRectF bounds;
        QRect pixels;
    };
    // Each case sets a scale, places the shape in units and expects the pixel rectangle. Edges are
    // snapped separately: for 46 and 48 of 49 units the left lands at 2 + 57 and the width is 60 −
    // 57 = 3.
    const Case cases[] = {
        {10, 10, {5, 5, 1, 1}, {33, 33, 6, 6}},      // inside a 2-pixel border: 2 + 30.5 .. 2 + 36.6
        {10, 10, {0, 0, 10, 10}, {2, 2, 61, 61}},    // the whole inner area
        {100, 10, {0, 0, 50, 10}, {2, 2, 31, 61}},   // 50 of 100 units over 61 pixels: 30.5 rounds up
        {49, 49, {46, 0, 2, 49}, {59, 2, 3, 61}},    // 46 × 61 / 49 = 57.3, 48 × 61 / 49 = 59.8
    };
    for (const Case& c : cases) {
        screen.picFlt.setScale(c.scaleWidth, c.scaleHeight);
        screen.shpShp.setBounds(c.bounds.x(), c.bounds.y(), c.bounds.width(), c.bounds.height());
        EXPECT_EQ(screen.shpShp.geometry(), c.pixels) << c.scaleWidth << " x " << c.scaleHeight;
    }
    // a new scale moves what is already placed
    screen.picMap.setScale(61440, 61440);
    EXPECT_EQ(screen.shpMrk.geometry(), QRect(759, 1097, 18, 18)); // 1096.5 .. 1114.5
    // The original scale is restored so that the mouse checks below map at 160 units per pixel.
    screen.picMap.setScale(122880, 122880);

    QPointF down, moved;
    int button = 0;
    // Mouse handlers get the button, a second int and the position already converted to scale
    // units.
    screen.picMap.onMouseDown = [&](int b, int, double x, double y) { button = b, down = {x, y}; };
    screen.picMap.onMouseMove = [&](int, int, double x, double y) { moved = {x, y}; };
    // Pixel 384 at 160 units per pixel is 61440 units on both axes.
    QTest::mousePress(&screen.picMap, Qt::RightButton, {}, QPoint(384, 384));
    EXPECT_EQ(button, RightButton);
    EXPECT_EQ(down, QPointF(61440, 61440));
    // Pixel (1, 767) gives 1 × 160 = 160 and 767 × 160 = 122720 units.
    QTest::mouseMove(&screen.picMap, QPoint(1, 767));
    EXPECT_EQ(moved, QPointF(160, 122720));
}

TEST_F(PlatformTest, DrawingLayerTilesKeepsWhileHiddenAndLiesUnderTheChildren)
{
    MapScreen screen;
    Picture& map = screen.picFlt;
    // Hidden before drawing: what is drawn meanwhile must still show once the picture is visible.
    map.setVisible(false);
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row) map.fillRect(col, row, col + 1, row + 1, rgb((col + row) % 2 ? 0x0000FF : 0x00FF00));
    // A vertical line at x = 5 from y 4.5 to 5.5 crosses the centre: 5 units × 6.1 pixels = 30.5,
    // found at inner pixel 2 + 30.
    map.drawLine(5, 4.5, 5, 5.5, rgb(0x808080));
    map.setVisible(true);
    screen.shpShp.setBounds(0, 0, 1, 1);
    screen.shpShp.setFillColor(rgb(0xFF0000));
    screen.shpShp.setBorderWidth(0);

    const QImage image = grab(map);
    shot(image, "fleet-map");
    int gaps = 0;
    // Only the inner area is checked (pixels 2..62 inside the 2-pixel border). Every pixel there
    // must be a cell colour, the line colour or the child shape's colour.
    for (int y = 2; y < 63; ++y)
        for (int x = 2; x < 63; ++x)
            if (!is(image, x, y, 0x0000FF) && !is(image, x, y, 0x00FF00) && !is(image, x, y, 0x808080) && !is(image, x, y, 0xFF0000)) ++gaps;
    EXPECT_EQ(gaps, 0) << "cells meet without gaps";
    EXPECT_TRUE(is(image, 2, 2, 0xFF0000)) << "a child shape covers the drawing";
    EXPECT_TRUE(is(image, 2 + 30, 2 + 30, 0x808080)) << "the line through the centre";
    EXPECT_TRUE(is(image, 0, 0, 0x808080)) << "sunken border";

    // After Cls, a pixel in the former drawing shows black, the picture's back colour.
    map.Cls();
    EXPECT_TRUE(is(grab(map), 40, 40, 0x000000)) << "Cls leaves the back colour";
}

TEST_F(PlatformTest, ABatchDrawsAsTheSingleCallsDo)
{
    // Two identical screens: one is drawn call by call, the other through a Batch with the same
    // calls in the same order.
    MapScreen one, many;
    // Red is the column × 25 and green the row × 25, at most 225 for column or row 9, so each fits
    // in its own byte. Blue is fixed at 0x80.
    auto cell = [](int col, int row) { return rgb(col * 25 << 16 | row * 25 << 8 | 0x80); };
    {
        // The batch lives to the end of this block, so the comparison below runs only after it is
        // gone.
        Picture::Batch batch(many.picFlt);
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) {
                one.picFlt.fillRect(col, row, col + 1, row + 1, cell(col, row));
                batch.fillRect(col, row, col + 1, row + 1, cell(col, row));
            }
        one.picFlt.drawLine(5, 4.5, 5, 5.5, rgb(0x808080));
        batch.drawLine(5, 4.5, 5, 5.5, rgb(0x808080));
        one.picFlt.drawCircle(4.5, 7.5, 0.7071, rgb(0xC0C0C0));
        batch.drawCircle(4.5, 7.5, 0.7071, rgb(0xC0C0C0));
        one.picFlt.fillRect(0, 0, 1, 1, QColor(0, 0, 0, 0));   // a fill replaces what lies there
        batch.fillRect(0, 0, 1, 1, QColor(0, 0, 0, 0));
    }
    // The two drawings must be exactly equal, pixel for pixel.
    EXPECT_EQ(one.picFlt.drawing(), many.picFlt.drawing());
}

class ShapesScreen : public Form {
public:
    // These shapes are direct children of the form, which has no scale, so their bounds are
    // pixels.
    Shape shpDot{this, ShapeKind::Circle};
    Shape shpBox{this, ShapeKind::RoundedRectangle};
    Line linWay{this};
    Line linDot{this};
    ShapesScreen() : Form(120, 80)
    {
        // A 9 × 9 circle at (10, 10) has its centre pixel at (14, 14) and its rim's top at y 10.
        // The corner pixel (10, 10) lies outside the round outline.
        shpDot.setBounds(10, 10, 9, 9);
        shpDot.setFillColor(rgb(0xFF0000));
        shpDot.setBorderColor(rgb(0x00FF00));
        shpBox.setBounds(40, 10, 60, 20);
        shpBox.setBorderColor(rgb(0xFFFFFF));
        shpBox.setBorderWidth(2);
        // A line from x 10 to 110: the probes expect pixel 109 drawn and pixel 110 left out, so
        // the end point is excluded.
        linWay.setPoints(10, 50, 110, 50);
        linWay.setBorderColor(rgb(0x00FF00));
        linDot.setPoints(10, 70, 110, 70);
        linDot.setBorderColor(rgb(0x00FF00));
        linDot.setDotted(true);
    }
};

TEST_F(PlatformTest, ShapesAndLinesAreDrawnWhereTheirBoundsSay)
{
    ShapesScreen screen;
    const QImage image = grab(screen);
    shot(image, "shapes");
    struct Probe {
        int x, y;
        uint32_t colour;
        const char* what;
    };
    const Probe probes[] = {
        {14, 14, 0xFF0000, "circle's fill"},   {14, 10, 0x00FF00, "circle's border"},
        {10, 10, 0x000000, "outside the circle's rim"}, {70, 10, 0xFFFFFF, "rounded box's border"},
        {70, 20, 0x000000, "rounded box is not filled"}, {40, 10, 0x000000, "rounded corner"},
        {10, 50, 0x00FF00, "line's start"},    {109, 50, 0x00FF00, "line's end"},
        {60, 51, 0x000000, "1-pixel line"},    {110, 50, 0x000000, "last point left out"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(is(image, p.x, p.y, p.colour)) << p.what;
    int dotted = 0;
    for (int x = 10; x < 110; ++x) dotted += is(image, x, 70, 0x00FF00);
    EXPECT_GT(dotted, 20);
    EXPECT_LT(dotted, 80) << "a dotted line has gaps";

    // Once the fill is transparent, the centre shows the black form behind it.
    screen.shpDot.setFillTransparent(true);
    EXPECT_TRUE(is(grab(screen), 14, 14, 0x000000)) << "fill switched off, as the ship blinks";
}

// A runaway position (a scale gone wrong, an infinity) places a control far off, at the
// widget limit, and never through an out-of-range conversion to int.
TEST_F(PlatformTest, HugeOrNaNPositionsStopAtTheWidgetLimit)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // QWIDGETSIZE_MAX is Qt's largest widget size. Positions are clamped to ± this value.
    const int far = QWIDGETSIZE_MAX;
    struct Case {
        double v;
        int pixel;
    };
    // Halves round up: 2.5 gives 3 and −2.5 gives −2. Anything beyond the limit, infinities
    // included, stops at ± far, and NaN becomes 0.
    const Case cases[] = {
        {2.5, 3},     {-2.5, -2},    {2.49, 2},  {3e9, far},   {-3e9, -far},
        {1e300, far}, {-1e300, -far}, {inf, far}, {-inf, -far}, {nan, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(snapToPixel(c.v), c.pixel) << c.v;
    // The arguments are left, top, width and height. Left −inf clamps to −far and the NaN top to
    // 0, the rectangle spans 2 × far across, and a height of 1e300 becomes far.
    EXPECT_EQ(snapToPixels(-inf, nan, inf, 1e300), QRect(-far, 0, 2 * far, far));

    ShapesScreen screen;
    // A left of 1e300 and a NaN top place the circle at (far, 0) instead of overflowing an int.
    screen.shpDot.setBounds(1e300, nan, 1e300, 9);
    EXPECT_EQ(screen.shpDot.geometry().topLeft(), QPoint(far, 0));
    // The line's box reaches 2 pixels past its snapped points on each side. The left is −far − 2,
    // the NaN y becomes 0 so the top is −2, and the height is 0 to 50 plus 2 + 2 = 54.
    screen.linWay.setPoints(-1e300, nan, inf, 50);
    const QRect line = screen.linWay.geometry();
    EXPECT_EQ(line.left(), -far - 2);
    EXPECT_EQ(line.top(), -2);
    EXPECT_EQ(line.height(), 54);
}

// ---------------------------------------------------------------------------------------
// Screens: modal loops, timers, unloading, keys

class Ticker : public Form {
public:
    // The stepped-clock test at the end shows that the second argument is the interval in ms and
    // that true starts the timer at once.
    Timer tmrTim{this, 5, true};
    int ticks = 0;
    // Counts Form_Activate calls; the posted-key test checks that closing a modal question
    // activates this screen again.
    int activations = 0;
    Ticker() : Form(200, 100) { tmrTim.onTimer = [this] { ++ticks; }; }
    void Form_Activate() override { ++activations; }
};

class Dialog : public Form {
public:
    Timer tmrEnd{this};
    bool unloadAtEnd = false;
    std::vector<int> keys;
    Dialog() : Form(100, 50)
    {
        // unloadAtEnd chooses whether ShowModal ends because the dialog hides or because it
        // unloads.
        tmrEnd.onTimer = [this] {
            if (unloadAtEnd)
                Unload();
            else
                Hide();
        };
    }
    // Sets the interval and starts the end timer. It must be called before ShowModal, because the
    // modal loop only returns once this timer hides or unloads the screen.
    void closeAfter(int ms, bool unload)
    {
        unloadAtEnd = unload;
        tmrEnd.setInterval(ms);
        tmrEnd.setEnabled(true);
    }
    void Form_KeyDown(int& KeyCode, int) override { keys.push_back(KeyCode); }
};

TEST_F(PlatformTest, ShowModalReturnsWhenTheScreenHidesOrUnloadsWhileOtherTimersRun)
{
    // With the stepped clock, timers fire only when clock.step is called, so each round's firings
    // are counted exactly.
    support::SteppedTimers clock;
    // First round: the dialog ends by hiding. Second round: it ends by unloading.
    for (const bool unload : {false, true}) {
        auto& ticker = Forms::get<Ticker>();
        ticker.Show();
        const int before = ticker.ticks;
        auto& dialog = Forms::get<Dialog>();
        dialog.closeAfter(100, unload);
        // A zero-delay single shot runs once the modal loop is processing events. A 100 ms step
        // fires the dialog's end timer once and falls due 20 times for the ticker's 5 ms timer,
        // and the check below asks for at least 5 of those.
        QTimer::singleShot(0, [&] { clock.step(100); });   // from inside the modal loop
        dialog.ShowModal();
        EXPECT_FALSE(dialog.Visible());
        // A hidden dialog stays loaded, and an unloaded one does not.
        EXPECT_EQ(Forms::loaded<Dialog>(), !unload);
        EXPECT_GE(ticker.ticks - before, 5) << "the other screen's timer kept firing";
        EXPECT_EQ(Forms::active(), &ticker);
        EXPECT_FALSE(dialog.tmrEnd.Busy());
        // In the hide round the dialog stays loaded with its end timer on; it is switched off
        // here, and closeAfter starts it again in the next round.
        if (!unload) dialog.tmrEnd.setEnabled(false);
    }
}

// Runs on the wall clock, not the stepped one: the modal screen below really lasts about 150 ms.
TEST_F(PlatformTest, TimerHandlerIsNotReenteredWhileItsModalScreenIsUp)
{
    auto& ticker = Forms::get<Ticker>();
    ticker.Show();
    int depth = 0, deepest = 0, calls = 0, callsWhenModalEnded = 0;
    bool busyInside = false;
    ticker.tmrTim.onTimer = [&] {
        ++calls;
        deepest = std::max(deepest, ++depth);
        // Only the first call opens a modal dialog from inside the handler, so later calls return
        // at once.
        if (calls == 1) {
            ticker.tmrTim.setInterval(5); // a handler that sets its own interval restarts its timer
            auto& dialog = Forms::get<Dialog>();
            // Sampled 50 ms into the modal screen, while the first call is still running: Busy()
            // must report the timer as inside its handler.
            QTimer::singleShot(50, [&] { busyInside = ticker.tmrTim.Busy(); });
            dialog.closeAfter(150, true);
            dialog.ShowModal(); // 150 ms of 5 ms ticks
            callsWhenModalEnded = calls;
        }
        --depth;
    };
    // The second and third calls can only come after the modal screen closes, because
    // callsWhenModalEnded is 1 and deepest stays 1, so the handler never ran nested.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 3; }, 3000));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(callsWhenModalEnded, 1) << "ticks during the handler's modal screen are dropped";
    EXPECT_TRUE(busyInside);
}

// A screen unloaded in its own timer's handler is deleted after the handler; one deleted by
// a nested event loop while the handler still runs is counted.
TEST_F(PlatformTest, TimerCountsAScreenDeletedUnderItsRunningHandler)
{
    for (const bool nestedLoop : {false, true}) {
        // destroyedWhileBusy is a running total across tests, so only its change in this round is
        // checked.
        const int before = Timer::destroyedWhileBusy();
        auto& ticker = Forms::get<Ticker>();
        // The QPointer becomes null when the screen is destroyed, so the test can check the
        // deletion without touching a deleted object.
        QPointer<Ticker> alive(&ticker);
        // The handler captures the QPointer by value, not a reference to the screen, so it never
        // reaches the screen through a dangling reference.
        ticker.tmrTim.onTimer = [alive, nestedLoop] {
            alive->Unload();
            if (!nestedLoop) return;
            QEventLoop loop;   // as a modal screen's loop would
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        };
        // fire() runs the handler at once, without waiting for the interval.
        ticker.tmrTim.fire();
        // The deferred deletion is flushed by hand. After this the screen is gone in both rounds,
        // and only the round where the handler still ran a nested loop when deletion happened adds
        // one to the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(alive);
        EXPECT_EQ(Timer::destroyedWhileBusy() - before, nestedLoop ? 1 : 0) << "nested loop " << nestedLoop;
    }
}

// With the clock stopped no timer fires by itself, not even after a handler fired by hand has
// set its own interval; fire() runs the handler at once and is dropped while it runs.
TEST_F(PlatformTest, StoppedClockLeavesTheTimersToTheirDriver)
{
    // A static Timer setting, so it is set back to false below before the test ends.
    Timer::setClockStopped(true);
    auto& ticker = Forms::get<Ticker>();
    ticker.Show();
    int calls = 0, nested = 0;
    ticker.tmrTim.onTimer = [&] {
        ++calls;
        // Inside the handler the interval is changed to 1 and the timer retimed to 2 ms. With the
        // clock stopped, neither may make it fire by itself.
        ticker.tmrTim.setInterval(1);
        ticker.tmrTim.retime(2);
        if (calls == 1) ticker.tmrTim.fire();   // inside its own handler: dropped
        nested = std::max(nested, calls);
    };
    ticker.tmrTim.fire();
    EXPECT_EQ(calls, 1);
    // 60 ms of real time with events processed, far longer than the 1 or 2 ms set in the handler.
    QTest::qWait(60);
    Timer::setClockStopped(false);
    EXPECT_EQ(calls, 1) << "a timer fired on the clock while it was stopped";
    EXPECT_EQ(nested, 1);
    // Re-enabling with the clock running again restarts the timer on the wall clock, and at least
    // two more calls must follow.
    ticker.tmrTim.setEnabled(true);   // the clock runs again
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 3; }, 3000));
}

class Menu : public Form {
public:
    Label cmdGo{this};
    int clicks = 0;
    std::vector<int> keys;
    // Static counters are shared by every Menu instance and outlive any one screen, so the test
    // resets them before use.
    static inline int loads = 0, unloads = 0;
    Menu() : Form(200, 100)
    {
        cmdGo.setBounds(10, 10, 80, 20);
        cmdGo.setCaption("Go");
        cmdGo.setHand(true);
        // The label works as a button: a click runs onClick.
        cmdGo.onClick = [this] { ++clicks; };
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }
    void Form_KeyDown(int& KeyCode, int) override { keys.push_back(KeyCode); }
};

TEST_F(PlatformTest, UnloadedScreenComesBackInItsDesignState)
{
    Menu::loads = Menu::unloads = 0;
    // The first Forms::get loads the screen, so Form_Load runs once. Hide and Show reuse the same
    // instance.
    Forms::get<Menu>().cmdGo.setCaption("Changed");
    Forms::get<Menu>().Show();
    Forms::get<Menu>().Hide();
    EXPECT_EQ(Forms::get<Menu>().cmdGo.Caption(), "Changed") << "hiding keeps the state";
    EXPECT_EQ(Menu::loads, 1);

    // Unloading runs Form_Unload. The next Forms::get builds a new screen with the caption from
    // its constructor, and loads reaches 2.
    Forms::unload<Menu>();
    EXPECT_FALSE(Forms::loaded<Menu>());
    EXPECT_EQ(Menu::unloads, 1);
    EXPECT_EQ(Forms::get<Menu>().cmdGo.Caption(), "Go");
    EXPECT_EQ(Menu::loads, 2);
}

TEST_F(PlatformTest, ScreenUnderAModalScreenTakesNoInput)
{
    auto& menu = Forms::get<Menu>();
    menu.Show();
    auto& dialog = Forms::get<Dialog>();
    // Waits until the backdrop window is active, so that key clicks sent to the focus widget are
    // really delivered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    // Runs once inside the dialog's modal loop. It tries a click and a key on the menu, sends B to
    // whatever has the focus, then hides the dialog to end ShowModal.
    QTimer::singleShot(20, [&] {
        QTest::mouseClick(&menu.cmdGo, Qt::LeftButton);
        QTest::keyClick(&menu, Qt::Key_A);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
        dialog.Hide();
    });
    dialog.ShowModal();
    EXPECT_EQ(menu.clicks, 0);
    EXPECT_TRUE(menu.keys.empty());
    // Only B arrived, and at the dialog. The A sent straight to the menu reached no screen.
    EXPECT_EQ(dialog.keys, std::vector<int>{vk::B}) << "the modal screen has the keyboard";

    // With the modal screen closed, the menu takes clicks and keys again.
    QTest::mouseClick(&menu.cmdGo, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_EQ(menu.clicks, 1);
    EXPECT_EQ(menu.keys, std::vector<int>{vk::A});

    // a modal screen that unloads inside one of its own handlers blocks nothing from then on,
    // though its loop returns only after the handler (as when a day of service ends the game)
    menu.Hide();
    // The dialog above was hidden, not unloaded, so Forms::get returns that same screen here.
    auto& station = Forms::get<Dialog>();
    QTimer::singleShot(20, [&] {
        // The screen unloads itself from inside a handler running in its own modal loop. The menu
        // shown right after must already take the click and the key.
        station.Unload();
        menu.Show();
        QTest::mouseClick(&menu.cmdGo, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    });
    station.ShowModal();
    EXPECT_EQ(menu.clicks, 2);
    EXPECT_EQ(menu.keys, (std::vector<int>{vk::A, vk::C}));
}

class NameDialog : public Form {
public:
    TextBox txtNam{this};
    std::vector<int> keys, ups;
    std::vector<size_t> keysSeenAtChange;
    NameDialog() : Form(300, 100)
    {
        txtNam.setBounds(10, 10, 240, 26);
        // At most 5 characters; extra typing is dropped.
        txtNam.setMaxLength(5);
        // Records how many keys the screen had seen when the text changed, to prove the screen's
        // KeyDown runs before the box types.
        txtNam.onChange = [this] { keysSeenAtChange.push_back(keys.size()); };
    }
    void Form_KeyDown(int& KeyCode, int) override
    {
        keys.push_back(KeyCode);
        // Setting KeyCode to 0 consumes the key: the text box never types an X, with or without
        // Shift.
        if (KeyCode == vk::X) KeyCode = 0;
    }
    void Form_KeyUp(int& KeyCode, int) override { ups.push_back(KeyCode); }
};

TEST_F(PlatformTest, ScreenSeesEveryKeyBeforeItsFocusedControl)
{
    auto& dialog = Forms::get<NameDialog>();
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&backdrop()));
    // The focus is on the box's inner editor widget, not on the TextBox itself.
    ASSERT_EQ(QApplication::focusWidget(), dialog.txtNam.editor()) << "the first text box has the focus";

    // A reaches the screen and is typed; x reaches the screen and is consumed.
    QTest::keyClicks(QApplication::focusWidget(), "ax");
    // Shift+X is seen as a Shift press and then an X, both by the screen; the X is consumed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ShiftModifier);
    // Sent to the TextBox widget, which passes them to its editor. The screen sees all five keys,
    // but f is dropped because the text already holds 5 characters.
    QTest::keyClicks(&dialog.txtNam, "bcdef"); // keys sent to the box reach its editor
    EXPECT_EQ(dialog.txtNam.Text(), "abcde") << "X is consumed by the screen; at most 5 characters";
    EXPECT_EQ(dialog.keys, (std::vector<int>{vk::A, vk::X, vk::Shift, vk::X, vk::B, vk::C, vk::D, vk::E, vk::F}));
    ASSERT_FALSE(dialog.keysSeenAtChange.empty());
    EXPECT_EQ(dialog.keysSeenAtChange.front(), 1u) << "the screen saw the A before the box typed it";

    // a key the box ignores is previewed once, not again on its way up to the screen
    dialog.keys.clear();
    dialog.ups.clear();
    // Escape is not used by the text box, yet the screen must see it once going down and once
    // coming up.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog.keys, std::vector<int>{vk::Esc});
    EXPECT_EQ(dialog.ups, std::vector<int>{vk::Esc});

    // auto-repeat: presses come through, the releases between them do not
    dialog.keys.clear();
    dialog.ups.clear();
    // The last constructor argument marks both events as auto-repeated.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    EXPECT_EQ(dialog.keys, (std::vector<int>{vk::Left, vk::Left}));
    // The auto-repeated release between the two presses never reaches Form_KeyUp.
    EXPECT_TRUE(dialog.ups.empty());
}

class StartWindow : public Form {
public:
    std::vector<int> keys;
    // Window::TopLevel gives the screen a window of its own at exactly its design size, instead of
    // a place on the backdrop.
    StartWindow() : Form(250, 186, Window::TopLevel) { setDialogFrame(true); }
    void Form_KeyDown(int& KeyCode, int) override { keys.push_back(KeyCode); }
};

TEST_F(PlatformTest, TopLevelScreenIsAWindowOfItsOwnThatTakesKeys)
{
    auto& start = Forms::get<StartWindow>();
    start.Show();
    EXPECT_TRUE(start.isWindow());
    EXPECT_EQ(start.size(), QSize(250, 186));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape); // to whatever has the keyboard
    EXPECT_EQ(start.keys, std::vector<int>{vk::Esc});
    shot(grab(start), "start-window");
}

class LogWindow : public Form {
public:
    // The multi-line kind uses a QPlainTextEdit as its editor, as the cast below checks.
    TextBox txtLog{this, TextBox::Kind::MultiLine};
    LogWindow() : Form(240, 120)
    {
        txtLog.setBounds(8, 8, 224, 104);
        txtLog.setFont(gameFont(FontM));
    }
};

TEST_F(PlatformTest, MultiLineTextBoxShowsLineBreaksAndGivesBackItsTextExactly)
{
    auto& log = Forms::get<LogWindow>();
    QString text;
    // Each entry, put in front of the ones before it, adds three CR LF breaks. 12 × 3 = 36 breaks
    // give 37 blocks, the last one empty after the final pair.
    for (int i = 1; i <= 12; ++i) text = "     Entry " + QString::number(i) + "\r\nShip left the station.\r\n\r\n" + text;
    log.txtLog.setText(text);
    // Text() returns the CR LF pairs and leading spaces exactly as they were set.
    EXPECT_EQ(log.txtLog.Text(), text);
    auto* editor = qobject_cast<QPlainTextEdit*>(log.txtLog.editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->document()->blockCount(), 37) << "CR LF is one line break";
    EXPECT_TRUE(editor->isReadOnly());
    log.Show();
    shot(grab(log), "log");
}

TEST(KeyCodes, QtKeysTranslateToClassicCodes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Letters give the same code with or without Shift. Digits are 48–57 on the main row and
    // 96–105 with KeypadModifier. Keypad Enter gives 13 like Return. Shift+! gives 49, the code of
    // the 1 key. An unknown key gives 0.
    const Case cases[] = {
        {Qt::Key_F1, {}, 112},       {Qt::Key_F8, {}, 119},          {Qt::Key_F12, {}, 123},
        {Qt::Key_A, {}, 65},         {Qt::Key_A, Qt::ShiftModifier, 65}, {Qt::Key_Z, {}, 90},
        {Qt::Key_0, {}, 48},         {Qt::Key_9, {}, 57},            {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Return, {}, 13},    {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, {}, 27},    {Qt::Key_Space, {}, 32},        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Tab, {}, 9},        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Shift, {}, 16},     {Qt::Key_Control, {}, 17},
        {Qt::Key_PageUp, {}, 33},    {Qt::Key_PageDown, {}, 34},     {Qt::Key_End, {}, 35},
        {Qt::Key_Home, {}, 36},      {Qt::Key_Left, {}, 37},         {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},     {Qt::Key_Down, {}, 40},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49}, {Qt::Key_Minus, {}, 189}, {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_unknown, {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(keyCode(c.key, c.modifiers), c.code) << std::hex << c.key;

    // Shift and Ctrl map to their masks together, and KeypadModifier adds no bit.
    EXPECT_EQ(shiftState(Qt::ShiftModifier | Qt::ControlModifier), ShiftMask | CtrlMask);
    EXPECT_EQ(shiftState(Qt::AltModifier | Qt::KeypadModifier), AltMask);

    // and back: every code the screens use can be sent as a Qt key
    for (int code : {8, 9, 13, 16, 17, 27, 32, 33, 34, 35, 36, 37, 38, 39, 40, 48, 57, 65, 89, 90, 96, 105, 112, 123}) {
        const QtKey key = qtKey(code);
        EXPECT_EQ(keyCode(key.key, key.modifiers), code) << code;
    }
    // Without Shift the key's text is lower case, and with ShiftMask upper case.
    EXPECT_EQ(qtKey(vk::Y).text, "y");
    EXPECT_EQ(qtKey(vk::Y, ShiftMask).text, "Y");
}

class Question : public Form {
public:
    int answer = 0;
    Question() : Form(120, 60) {}
    // Y or Return answers 1 and N or Esc answers −1, and either unloads the question. Any other
    // key leaves it open with answer 0.
    void Form_KeyDown(int& KeyCode, int) override
    {
        if (KeyCode == vk::Y || KeyCode == vk::Return) answer = 1;
        if (KeyCode == vk::N || KeyCode == vk::Esc) answer = -1;
        if (answer != 0) Unload();
    }
};

// Derives from Ticker, so it has the timer and the count of activations.
class Asker : public Ticker {
public:
    std::vector<int> answers;
    // one handler asking twice, as a flight tick may
    void cmdAsk_Click(int questions)
    {
        for (int i = 0; i < questions; ++i) {
            // Each question unloads itself when answered, so every loop pass gets a new Question
            // whose answer starts at 0.
            auto& question = Forms::get<Question>();
            question.ShowModal();
            answers.push_back(question.answer);
        }
    }
};

TEST_F(PlatformTest, PostedKeyAnswersTheModalScreenAHandlerOpens)
{
    auto& asker = Forms::get<Asker>();
    asker.Show();
    EXPECT_EQ(asker.activations, 1);

    // Posted before the question exists. It is delivered once the modal loop runs, to the screen
    // active then: the question.
    postKeyToActive(vk::Y);
    asker.cmdAsk_Click(1);
    EXPECT_EQ(asker.answers, std::vector<int>{1});
    EXPECT_EQ(asker.activations, 2) << "the screen is active again when the question closes";

    // Both keys are posted before either question opens: the Return answers the first question
    // with 1, and the Esc the second with −1.
    postKeyToActive(vk::Return, 0, 0);
    postKeyToActive(vk::Esc, 0, 100);
    asker.cmdAsk_Click(2);
    EXPECT_EQ(asker.answers, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(Forms::active(), &asker);
}

// ---------------------------------------------------------------------------------------
// Fonts, folders, clock

TEST(Fonts, PointSizesAndFamiliesResolveToInstalledFaces)
{
    // Pixel sizes follow pt × 96 / 72 rounded: 24 pt gives 32 pixels, 6 gives 8 and 15.75 gives
    // exactly 21.
    struct Case {
        double pt;
        int pixels;
    };
    for (const Case c : {Case{FontS, 11}, Case{FontM, 13}, Case{FontL, 16}, Case{15.75, 21}, Case{24, 32}, Case{6, 8}})
        EXPECT_EQ(gameFont(c.pt).pixelSize(), c.pixels) << c.pt;

    // The default game font resolves to a specific installed face and is bold and italic.
    const QFontInfo arial(gameFont(FontS));
    EXPECT_EQ(arial.family(), "Liberation Sans");
    EXPECT_TRUE(arial.bold());
    EXPECT_TRUE(arial.italic());
    // Passing false, false turns both bold and italic off.
    const QFontInfo plain(gameFont(FontS, false, false));
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
    EXPECT_EQ(QFontInfo(gameFont(8.25, false, false, "Tahoma")).family(), "DejaVu Sans");
    // The heavy family must resolve to a face of at least bold weight.
    const QFontInfo black(gameFont(24, true, true, "Arial Black"));
    EXPECT_GE(black.weight(), int(QFont::Bold));
}

// The test program has no data/ beside it: it counts as installed, and writes to the user's
// folder. (Programs with data/ beside them and installed ones: tests/install/install_test.sh.)
TEST(AppFolder, HomeVariableWhenSetAndNotEmptyElseTheUsersFolderOfThisProgram)
{
    ASSERT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/data"));
    QTemporaryDir xdg;
    // The XDG data folder is pointed at a temporary folder, so the user folder made below is
    // created there and not in the real home.
    qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
    // A home variable that is set and not empty is used as it stands, and dataPath adds "/data/"
    // and the file name to it.
    qputenv("NEBRAX_HOME", "/tmp/nebrax-home");
    EXPECT_EQ(appFolder(), "/tmp/nebrax-home");
    EXPECT_EQ(dataPath("current.gam"), "/tmp/nebrax-home/data/current.gam");
    // Expected user folder: the XDG data folder, then a fixed program folder, then the test
    // executable's own file name.
    const QString users = xdg.path() + "/nebrax/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // An empty value and an unset variable both count as not set.
    for (const char* unset : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        if (unset) qputenv("NEBRAX_HOME", unset);
        else qunsetenv("NEBRAX_HOME");
        EXPECT_EQ(appFolder(), users);
        EXPECT_TRUE(QFileInfo(users).isDir()) << "made on first use";
        EXPECT_EQ(dataPath("current.gam"), users + "/data/current.gam");
    }
    // The home variable is already unset by the last round; only the XDG variable is left to
    // clear.
    qunsetenv("XDG_DATA_HOME");
}

TEST(ScreenSetup, OptionsFromTheCommandLineWinOverTheVariable)
{
    struct Case {
        QStringList args;
        const char* variable;
        int scale;
        bool window;
    };
    // --scale takes its value as the next argument or after "=". 0 and 9 are rejected and 1 to 4
    // accepted. A rejected or missing command-line value falls back to the variable, and −1 there
    // gives 0. Of --window and --fullscreen the later one wins.
    const Case cases[] = {
        {{"nebrax_eng"}, nullptr, 0, false},
        {{"nebrax_eng", "--window"}, nullptr, 0, true},
        {{"nebrax_eng", "--scale", "3"}, nullptr, 3, false},
        {{"nebrax_eng", "--scale=2", "--window"}, nullptr, 2, true},
        {{"nebrax_eng"}, "2", 2, false},
        {{"nebrax_eng", "--scale", "1"}, "3", 1, false},
        {{"nebrax_eng", "--scale", "0"}, nullptr, 0, false},   // not a scale
        {{"nebrax_eng", "--scale", "two"}, "4", 4, false},
        {{"nebrax_eng", "--scale", "9"}, nullptr, 0, false},
        {{"nebrax_eng", "--scale"}, nullptr, 0, false},        // the value is missing
        {{"nebrax_eng"}, "-1", 0, false},
        {{"nebrax_eng", "--fullscreen"}, nullptr, 0, false},
        {{"nebrax_eng", "--fullscreen", "--window"}, nullptr, 0, true}, // the last one counts
        {{"nebrax_eng", "--window", "--fullscreen"}, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        if (c.variable) qputenv("NEBRAX_SCALE", c.variable);
        else qunsetenv("NEBRAX_SCALE");
        // The variable is set or cleared before each parse, since screenOptions reads it along
        // with the arguments.
        const ScreenOptions o = screenOptions(c.args);
        EXPECT_EQ(o.scale, c.scale) << c.args.join(' ').toStdString() << " NEBRAX_SCALE=" << (c.variable ? c.variable : "");
        EXPECT_EQ(o.window, c.window) << c.args.join(' ').toStdString();
    }
    qunsetenv("NEBRAX_SCALE");
}

TEST(ScreenSetup, LargestWholeMultipleOfTheGamesPixelsThatTheScreenHolds)
{
    struct Case {
        QSize screen;
        int scale;
    };
    // The largest n with 1024n ≤ width and 768n ≤ height, at least 1. For 7680 × 4320: 7.5 and 5.6
    // give 5; for 5120 × 2880: 5 and 3.75 give 3. Screens smaller than 1024 × 768 still get 1.
    for (const Case c : {Case{{1024, 768}, 1}, Case{{1600, 1200}, 1}, Case{{2048, 1536}, 2},
                         Case{{3840, 2160}, 2}, Case{{2560, 1440}, 1}, Case{{2047, 1536}, 1},
                         Case{{5120, 2880}, 3}, Case{{7680, 4320}, 5}, Case{{800, 600}, 1}})
        EXPECT_EQ(wholeScale(c.screen), c.scale) << c.screen.width() << " x " << c.screen.height();
}

// The game area on a whole screen of so many device pixels, on desktops of several scales.
TEST(ScreenSetup, TheGameAreaFitsEveryScreenWholeMultiplesKeptWhereTheyFit)
{
    struct Case {
        QSize screen;
        double desktop;
        double scale;
    };
    // As these cases show: with the desktop scale at or below the whole multiple, the whole
    // multiple is kept. Above it, the area fills the screen's height: 1080 / 768 = 1.40625, 1440 /
    // 768 = 1.875, 2160 / 768 = 2.8125. Screens below 1024 × 768 stay at 1.
    for (const Case c : {Case{{1024, 768}, 1, 1}, Case{{1920, 1080}, 1, 1},
                         Case{{1920, 1080}, 1.25, 1.40625}, // the desktop's 1.25 leaves room: fill it
                         Case{{1920, 1080}, 1.5, 1.40625},  // the desktop's 1.5 would overflow
                         Case{{1280, 800}, 1, 1}, Case{{1366, 768}, 1, 1},
                         Case{{2560, 1440}, 1.5, 1.875}, Case{{2048, 1536}, 1, 2},
                         Case{{3840, 2160}, 1, 2}, Case{{3840, 2160}, 2, 2}, Case{{3840, 2160}, 2.5, 2.8125},
                         // smaller screens: Qt draws the game's own pixels, a view shrinks them
                         Case{{1280, 720}, 1, 1}, Case{{800, 600}, 1, 1}, Case{{1280, 720}, 1.5, 1}}) {
        const double scale = gameScale(c.screen, c.desktop);
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.screen.width() << " x " << c.screen.height() << " at " << c.desktop;
        // The fit check applies only to screens at least 1024 × 768; smaller ones are shrunk by a
        // view, as the next test covers.
        if (c.screen.width() >= 1024 && c.screen.height() >= 768) {
            EXPECT_LE(1024 * scale, c.screen.width() + 1e-9);
            EXPECT_LE(768 * scale, c.screen.height() + 1e-9);
        }
    }
}

// Below 1024 × 768 in either direction the game area is shrunk to fit, 4:3 kept; never grown.
TEST(ScreenSetup, SmallScreensShrinkTheGameAreaToFit)
{
    struct Case {
        QSizeF pixels;
        double scale;
    };
    // The smallest of 1, width / 1024 and height / 768. 1280 × 720 gives 720 / 768 = 0.9375, 1024
    // × 600 gives 600 / 768 = 0.78125, and 800 × 768 gives 800 / 1024 = 0.78125.
    for (const Case c : {Case{{1280, 720}, 0.9375}, Case{{1024, 600}, 0.78125}, Case{{800, 768}, 0.78125},
                         Case{{1023, 768}, 1023.0 / 1024}, Case{{1024, 768}, 1}, Case{{1920, 1080}, 1}})
        EXPECT_DOUBLE_EQ(shrinkScale(c.pixels), c.scale) << c.pixels.width() << " x " << c.pixels.height();
}

// Pictures are read by their name's ending, and still when the content is of another kind.
TEST(PictureFile, ReadByItsEndingOrElseByItsContent)
{
    QTemporaryDir dir;
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("red.png"), "PNG"));
    // Saved under a .png name with JPEG content, so reading by the name's ending alone would fail.
    ASSERT_TRUE(picture.save(dir.filePath("really_a_jpeg.png"), "JPG"));
    for (const char* name : {"red.png", "really_a_jpeg.png"}) {
        const QPixmap read = readPicture(dir.filePath(name));
        EXPECT_EQ(read.size(), QSize(12, 8)) << name;
    }
    // A path starting with ":/" is read from the Qt resources built into the test.
    EXPECT_EQ(readPicture(QStringLiteral(":/ok.png")).isNull(), false);
    // A missing file gives a null pixmap, not an error.
    EXPECT_TRUE(readPicture(dir.filePath("missing.png")).isNull());
}

TEST(Clock, PinnedClockStaysUntilReleased)
{
    const QDateTime moment(QDate(2005, 1, 15), QTime(23, 59));
    // While pinned, now() returns exactly the pinned moment. After unpinClock it follows the wall
    // clock again, within 2 seconds.
    pinClock(moment);
    EXPECT_EQ(now(), moment);
    unpinClock();
    EXPECT_LE(std::abs(now().secsTo(QDateTime::currentDateTime())), 2);
}

} // namespace

// The stepped clock the tests use: timers fire as often as they fall due, restart and retime
// as on the wall clock, and nothing fires by itself.
TEST(SteppedTimers, FireAsOftenAsTheyFallDueAndKeepTheirRules)
{
    QObject owner;
    // Interval 100 ms and started at once, owned by a plain QObject rather than a screen.
    Timer a(&owner, 100, true);
    int fired = 0;
    a.onTimer = [&] { ++fired; };
    {
        // The stepped clock lasts only for this block, and while it exists the timer does not fire
        // on the wall clock.
        support::SteppedTimers clock;
        QTest::qWait(150);
        EXPECT_EQ(fired, 0) << "no timer fires on the wall clock";
        // 350 ms gives firings at 100, 200 and 300, leaving 50 ms since the last one.
        clock.step(350);
        EXPECT_EQ(fired, 3);
        clock.step(40);          // 90 ms since the last firing
        a.setEnabled(true);      // starts the count afresh
        // Counted from the restart, 99 ms is not yet due, and the next millisecond fires it.
        clock.step(99);
        EXPECT_EQ(fired, 3);
        clock.step(1);
        EXPECT_EQ(fired, 4);
        clock.step(30);
        a.retime(50);            // the next firing 50 ms after the last: 20 ms from now
        // 19 ms after the retime the timer has not fired, and 20 ms fires it.
        clock.step(19);
        EXPECT_EQ(fired, 4);
        clock.step(1);
        EXPECT_EQ(fired, 5);
        // A disabled timer never fires, however far the clock is stepped.
        a.setEnabled(false);
        clock.step(1000);
        EXPECT_EQ(fired, 5);
    }
}
