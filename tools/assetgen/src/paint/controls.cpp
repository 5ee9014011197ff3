// SPDX-License-Identifier: GPL-3.0-or-later
// Small pictures of the controls: the star badge, the OK button, the hand pointer and
// the engine power scale and bar.
#include "paint/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

QImage drawStar()
{
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    // The centre sits 0.4 px below the middle so all five points fit the 12 × 12 picture: the top
    // tip lands at y 6.4 − 5.9 = 0.5 and the two lower tips (at 54°) at about 6.4 + 5.9·0.809 ≈
    // 11.2.
    const double cx = 6.0, cy = 6.4, ro = 5.9, ri = 2.45;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices 36° apart, starting straight up, alternate between the outer radius (even
        // i) and the inner radius (odd i), which gives a five-pointed star.
        double a = -kPi / 2 + i * kPi / 5;
        double r = (i % 2) ? ri : ro;
        star << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    // The gradient centre is half a pixel above the star's centre, so the pale highlight sits
    // towards the top.
    QRadialGradient g(cx, cy - 0.5, 5.5);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xC0));
    g.setColorAt(0.45, QColor(0xFF, 0xFF, 0x00));
    g.setColorAt(1, QColor(0xE0, 0xC0, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(star);
    return img;
}

// 6 x 8 pixel letters for the OK button, crisp at that size
const char *const kLetterO[8] = {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."};
const char *const kLetterK[8] = {"##..##", "##.##.", "####..", "###...", "####..", "##.##.", "##..##", "##..##"};

QImage drawOk()
{
    QImage img(32, 16, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 16);
    g.setColorAt(0.0, QColor(0xFF, 0xFF, 0xA0));
    g.setColorAt(0.35, QColor(0xFF, 0xFF, 0x00));
    g.setColorAt(1.0, QColor(0xC8, 0xB0, 0x00));
    p.setPen(QPen(QColor(0x90, 0x80, 0x00), 1));
    p.setBrush(g);
    // The 0.5 offsets put the 1 px pen on pixel centres, so the border stays one crisp pixel wide
    // inside the 32 × 16 picture.
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 15), 3.5, 3.5);
    // The painter is ended before setPixel writes the letters, so they land as plain unsmoothed
    // pixels on top of the finished gradient.
    p.end();
    auto blit = [&](const char *const rows[8], int x0) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x)
                if (rows[y][x] == '#') img.setPixel(x0 + x, 4 + y, qRgb(0, 0, 0));
    };
    // The letters cover x 9–14 and 17–22 on rows 4–11. That leaves 9 px on each side and 4 px
    // above and below, so the word is centred.
    blit(kLetterO, 9);
    blit(kLetterK, 17);
    return img;
}

QImage drawHand()
{
    // The premultiplied alpha format with a transparent fill leaves everything outside the hand
    // outline see-through.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // index finger, its tip at pixel (10, 1)
    QPainterPath finger;
    // The finger spans x 8 to 13 with its rounded top at y 1.5, so its tip falls on pixel (10, 1),
    // the hot spot named in the catalogue note and the README.
    finger.addRoundedRect(QRectF(8.0, 1.5, 5.0, 14.5), 2.5, 2.5);
    // back of the hand with the folded fingers
    QPainterPath palm;
    palm.addRoundedRect(QRectF(7.5, 11.5, 16.5, 14.0), 3.5, 3.5);
    QPainterPath knuckles;
    for (int i = 0; i < 3; ++i) knuckles.addEllipse(QPointF(15.3 + i * 3.4, 13.2), 2.0, 2.4);
    // thumb lying across the palm's left side
    QPainterPath thumbShape;
    // The thumb is built around the origin near its right end. The transform below turns it by
    // −28° about that end and then moves it to (10.5, 18).
    thumbShape.addRoundedRect(QRectF(-8.5, -2.5, 9.5, 5.0), 2.5, 2.5);
    QTransform tilt;
    tilt.translate(10.5, 18.0);
    tilt.rotate(-28);
    QPainterPath thumb = tilt.map(thumbShape);
    // Uniting and simplifying gives one outline, so the black pen at drawPath traces only the
    // outer edge and leaves no seams where the parts overlap.
    QPainterPath hand = finger.united(palm).united(knuckles).united(thumb).simplified();

    QLinearGradient skin(0, 0, 24, 0);
    skin.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    skin.setColorAt(1, QColor(0xDC, 0xDC, 0xE4));
    p.setBrush(skin);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hand);
    // creases between the folded fingers and along the thumb
    p.setPen(QPen(QColor(0x50, 0x50, 0x60), 0.9));
    p.drawLine(QPointF(16.9, 12.8), QPointF(16.9, 17.0));
    p.drawLine(QPointF(20.3, 12.8), QPointF(20.3, 17.0));
    p.drawLine(QPointF(13.2, 13.0), QPointF(13.2, 16.5));

    // blue cuff
    QRectF cuff(8.0, 24.5, 15.5, 6.5);
    QLinearGradient blue(0, cuff.top(), 0, cuff.bottom());
    blue.setColorAt(0, QColor(0x60, 0x90, 0xFF));
    blue.setColorAt(0.5, QColor(0x10, 0x30, 0xE0));
    blue.setColorAt(1, QColor(0x00, 0x10, 0x90));
    p.setBrush(blue);
    p.setPen(QPen(Qt::black, 1.0));
    // The cuff is drawn after the hand and starts at y 24.5, above the palm's bottom edge at 25.5,
    // so it covers the wrist end of the palm.
    p.drawRoundedRect(cuff, 1.5, 1.5);
    p.setPen(QPen(QColor(0xA0, 0xC0, 0xFF), 0.8));
    p.drawLine(QPointF(9.5, 26.2), QPointF(22.0, 26.2));
    return img;
}

// x range of segment i (0..99) of the 201-pixel power pictures: one percent is 2.01 pixels
void segment(int i, int &x0, int &x1)
{
    // For i ≤ 99, 0.01·i stays below 1, so this is 2i + 1: i 0 → 1, i 50 → 101, i 99 → 199. Lit
    // columns are the odd ones, and the even columns between them are the gaps.
    x0 = int(std::floor(i * 2.01)) + 1;
    x1 = x0; // one lit column, one dark gap
}

QImage drawPowerScale()
{
    QImage img(201, 25, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    for (int i = 0; i < 100; ++i) {
        int x0, x1;
        segment(i, x0, x1);
        QColor c = (i % 10 == 9) ? QColor(0xA0, 0xA0, 0xA0) : QColor(0x70, 0x70, 0x70);
        // Every tenth segment (i 9, 19, … 99) is lighter, marking the end of each 10 % step.
        p.fillRect(QRect(x0, 10, x1 - x0 + 1, 11), c);
    }
    // tick marks: long every 10 %, short every 5 %
    for (int k = 0; k <= 20; ++k) {
        // Tick k sits at k·5·2.01 rounded: k 1 → 10, k 10 → 101. Tick k 20 gives 201, which min
        // pulls back to 200, the last column of the 201-px picture.
        int x = std::min(200, int(std::lround(k * 5 * 2.01)));
        bool major = k % 2 == 0;
        p.fillRect(QRect(x, major ? 1 : 5, 1, major ? 8 : 4), major ? QColor(0xD0, 0xD0, 0xD0) : QColor(0x90, 0x90, 0x90));
    }
    p.fillRect(QRect(0, 22, 201, 1), QColor(0x60, 0x60, 0x60));
    return img;
}

QImage drawPowerBar()
{
    QImage img(201, 25, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    for (int i = 0; i < 100; ++i) {
        int x0, x1;
        segment(i, x0, x1);
        // green (hue 120) through yellow (60) to red (0)
        double hue = 120.0 * (1.0 - i / 99.0);
        QColor c = QColor::fromHsvF(hue / 360.0, 1.0, 1.0);
        QColor dim = QColor::fromHsvF(hue / 360.0, 1.0, 0.55);
        p.fillRect(QRect(x0, 2, x1 - x0 + 1, 21), c);
        p.fillRect(QRect(x0, 2, x1 - x0 + 1, 2), c.lighter(140));
        // The dim column goes in the even gap column right of each segment. For i 99 that is
        // column 200, the picture's last.
        p.fillRect(QRect(x0 + 1, 4, 1, 17), dim); // a dim column in the gap keeps the bar solid
    }
    return img;
}

} // namespace

// Each picture is saved under the folder tag "res", which is what writeResourceIndex selects for
// res.qrc and the README table.
void makeControls(PictureCatalogue &cat, const QString &resDir)
{
    cat.save(drawStar(), resDir, "res", "star.png", "badge: yellow star on black (imgStr1 … imgStr5)");
    cat.save(drawOk(), resDir, "res", "ok.png", "small yellow OK button (cmdOK, lblSkpInt, the dialogs’ button picture)");
    cat.save(drawHand(), resDir, "res", "hand.png",
             "hand pointer: pointing hand with a blue cuff, transparent, hot spot (10, 1)");
    cat.save(drawPowerScale(), resDir, "res", "powerscale.png",
             "engine power scale: 100 grey segments (2.01 px each) with ticks every 5 % and 10 %");
    cat.save(drawPowerBar(), resDir, "res", "powerbar.png",
             "engine power bar: 100 segments from green through yellow to red, aligned with the scale");
}
