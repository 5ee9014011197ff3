// SPDX-License-Identifier: GPL-3.0-or-later
// Corner pieces of the screens, the menu panel picture, the icons and GAME OVER.
#include "paint/galaxy.h"
#include "paint/glyphs.h"
#include "paint/pictures.h"
#include "paint/raster.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

enum class Piece { BarLeft, BarRight, StripeEnd };

// Paints a right triangle that fills half of the square and leaves the rest transparent. BarLeft
// has its right angle at the bottom-right, BarRight at the bottom-left and StripeEnd at the
// top-left.
QImage drawPiece(Piece kind, int size, QColor c)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image must be cleared first because a new QImage holds undefined pixels, and the half
    // the triangle does not cover has to stay see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double s = size;
    QPolygonF tri;
    switch (kind) {
    case Piece::BarLeft: // joins the stripe below to the bar on the right
        tri << QPointF(s, 0) << QPointF(s, s) << QPointF(0, s);
        break;
    case Piece::BarRight: // the bar's right end, cut the other way
        tri << QPointF(0, 0) << QPointF(s, s) << QPointF(0, s);
        break;
    case Piece::StripeEnd: // the stripe's lower end
        tri << QPointF(0, 0) << QPointF(s, 0) << QPointF(0, s);
        break;
    }
    p.drawPolygon(tri);
    return img;
}

} // namespace

void makeOrnaments(PictureCatalogue &cat, const QString &resDir)
{
    struct Section {
        const char *name;
        QColor colour;
        const char *what;
    };
    // For each section, the name goes into the file name and the text into the catalogue note.
    const Section main[] = {{"magenta", QColor(0xFF, 0x00, 0xFF), "NEWS"},
                            {"green", QColor(0x00, 0xFF, 0x00), "NAVIGATION"},
                            {"orange", QColor(0xFF, 0x80, 0x00), "PROPULSION CONTROL"}};
    for (const auto &s : main) {
        QString n = s.name;
        // Every colour gets 17-pixel bar ends and an 8-pixel stripe end, the same sizes for all
        // three sections.
        cat.save(drawPiece(Piece::BarLeft, 17, s.colour), resDir, "res", "frmGam_barLeft_" + n + ".png",
                 QString("main screen, %1 title bar, bevelled left end (17 × 17 triangle)").arg(s.what));
        cat.save(drawPiece(Piece::BarRight, 17, s.colour), resDir, "res", "frmGam_barRight_" + n + ".png",
                 QString("main screen, %1 title bar, bevelled right end").arg(s.what));
        cat.save(drawPiece(Piece::StripeEnd, 8, s.colour), resDir, "res", "frmGam_stripeEnd_" + n + ".png",
                 QString("main screen, %1 section stripe, lower end (8 × 8 triangle)").arg(s.what));
    }
    // The battle screen uses red, the log and state screens white, and the state report's section
    // headings grey at 16 px.
    const QColor red(0xFF, 0x00, 0x00), white(0xFF, 0xFF, 0xFF), grey(0xC0, 0xC0, 0xC0);
    cat.save(drawPiece(Piece::BarLeft, 17, red), resDir, "res", "frmBat_Picture8.png",
             "battle screen corner ornament at (8, 8): red bevelled left end of the title bar");
    cat.save(drawPiece(Piece::BarRight, 17, red), resDir, "res", "frmBat_Picture1.png",
             "battle screen corner ornament at (504, 8): red bevelled right end of the title bar");
    cat.save(drawPiece(Piece::StripeEnd, 8, red), resDir, "res", "frmBat_Picture4.png",
             "battle screen ornament at (8, 256): lower end of the red stripe");
    // Both screens get the same white pieces. Only the file prefix and the label differ, and the
    // label is picked from the screen name.
    for (const char *screen : {"frmLog", "frmSts"}) {
        QString s = screen;
        QString label = s == "frmLog" ? "log window" : "state report";
        cat.save(drawPiece(Piece::BarLeft, 17, white), resDir, "res", s + "_barLeft.png",
                 label + " corner at (8, 8): white bevelled left end of the title bar");
        cat.save(drawPiece(Piece::BarRight, 17, white), resDir, "res", s + "_barRight.png",
                 label + " corner at (504, 8): white bevelled right end of the title bar");
        cat.save(drawPiece(Piece::StripeEnd, 8, white), resDir, "res", s + "_stripeEnd.png",
                 label + ": lower end of the white stripe down the left edge");
    }
    cat.save(drawPiece(Piece::BarLeft, 16, grey), resDir, "res", "frmSts_headLeft.png",
             "state report: grey bevelled left end of a section heading (16 × 16)");
    cat.save(drawPiece(Piece::BarRight, 16, grey), resDir, "res", "frmSts_headRight.png",
             "state report: grey bevelled right end of a section heading (16 × 16)");
}

namespace {

// Centres the galaxy in a square with a radius of 0.47 of the size, so a disc ending near 1 unit
// keeps a 3% margin. For example, size 256 gives centre 128 and radius about 120 px. The low star
// density keeps small sizes from turning grainy.
QImage galaxyDisc(int size, double brightness, uint32_t seed)
{
    LightBuffer buf(size, size);
    GalaxyView v;
    v.cx = v.cy = size / 2.0;
    v.radius = size * 0.47;
    v.rotation = 0.6;
    v.brightness = brightness;
    v.coreBrightness = 1.5;
    v.starDensity = 0.15;
    v.seed = seed;
    renderGalaxy(buf, v);
    return buf.toImage(1.8, 1.1);
}

QImage drawIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double s = size;
    QPainterPath frame;
    // The frame is inset by 2% with corners rounded at 18% of the size. Everything up to the
    // setClipping(false) call below is clipped to it.
    frame.addRoundedRect(QRectF(s * 0.02, s * 0.02, s * 0.96, s * 0.96), s * 0.18, s * 0.18);
    p.setClipPath(frame);
    p.fillRect(img.rect(), QColor(0x02, 0x03, 0x0C));
    QImage gal = galaxyDisc(size, 1.3, 2471);
    // Plus adds the galaxy's light to the dark fill. The black parts of the galaxy picture
    // therefore leave the backdrop colour unchanged.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, gal);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // the initial of the game in chrome with a neon glow
    QPainterPath n = wordPath("N", s * 0.56, 0, 0.16);
    // The letter is centred on the bounding box of the already slanted path, at (0.5s, 0.52s),
    // which is (128, 133.12) at size 256.
    QRectF b = n.boundingRect();
    n.translate(s * 0.5 - b.center().x(), s * 0.52 - b.center().y());
    QImage mask(size, size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The mask painter lives in its own block, so it has finished and is released before
        // glowFromAlpha reads the mask; only the letter's alpha is used.
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::white);
        m.drawPath(n);
    }
    // The glow radius is size/22 but at least 2, so 11 at 256 and 2 at 48. It is drawn before the
    // chrome letter so the letter stays on top.
    p.drawImage(0, 0, glowFromAlpha(mask, std::max(2, size / 22), QColor(0x30, 0x90, 0xFF), 1.8));
    paintChromeWord(p, n, QColor(0x90, 0xE8, 0xFF), QColor(0x10, 0x30, 0xB0), QColor(0xC8, 0xF4, 0xFF),
                    std::max(1.0, s / 110.0));
    // Clipping is turned off before stroking so the whole pen width of the border shows; the
    // stroke is centred on the clip edge. The pen is s/64 wide, 4 px at size 256.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0x00, 0xFF), std::max(1.0, s / 64.0)));
    p.drawPath(frame);
    return img;
}

QImage drawMenuPanelPicture()
{
    QImage img(122, 37, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a small galaxy at the left
    QImage gal = galaxyDisc(35, 0.9, 77);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(1, 1, gal);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // the lettering and the four colours of the panels below it
    QImage word = drawTitleWord(84, 20, 2);
    p.drawImage(37, 2, word);
    const QColor cols[4] = {QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x80, 0x00),
                            QColor(0xFF, 0x00, 0x00)};
    for (int i = 0; i < 4; ++i) {
        QPolygonF bar;
        // The bars sit at x = 40, 60, 80 and 100. Each is a 15-pixel parallelogram leaning right,
        // with its top from x + 3 to x + 18 and its bottom from x to x + 15. The last one's top
        // ends at 118, where the grey rule below also ends.
        double x = 40 + i * 20;
        bar << QPointF(x + 3, 25) << QPointF(x + 18, 25) << QPointF(x + 15, 30) << QPointF(x, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(cols[i]);
        p.drawPolygon(bar);
    }
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // At y 33.5 the 1-pixel line is centred on a pixel row, so antialiasing does not smear it over
    // two rows.
    p.drawLine(QPointF(40, 33.5), QPointF(118, 33.5));
    return img;
}

QImage drawGameOver()
{
    LightBuffer buf(800, 400);
    renderStarField(buf, 900, 0.45, 404);
    // a dim red glare behind the words
    for (int i = 0; i < 7; ++i)
        buf.addGlow(160 + i * 80, 200, 70, Rgb(0.5f, 0.05f, 0.03f) * 0.22f);
    // The tone-mapped picture is turned into premultiplied ARGB before it is painted on.
    QImage img = buf.toImage(1.4, 1.1).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QPainterPath word = wordPath("GAME OVER", 100, 0.14, 0.16);
    QRectF b = word.boundingRect();
    QTransform t;
    t.translate(400, 200);
    // The word is scaled so its width is 700 px, which leaves 50 px on each side. The height
    // passed to wordPath therefore only sets the stroke proportions. The last translation added is
    // applied first, so the word's box centre moves to the origin, then the word is scaled, then
    // it is moved to (400, 200).
    double k = 700.0 / b.width();
    t.scale(k, k);
    t.translate(-b.center().x(), -b.center().y());
    word = t.map(word);

    QImage mask(800, 400, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::white);
        m.drawPath(word);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A wide red glow (radius 18) goes under a tighter orange one (radius 5), and both go under
    // the chrome letters.
    p.drawImage(0, 0, glowFromAlpha(mask, 18, QColor(0xFF, 0x20, 0x00), 1.3));
    p.drawImage(0, 0, glowFromAlpha(mask, 5, QColor(0xFF, 0x90, 0x20), 1.2));
    paintChromeWord(p, word, QColor(0xFF, 0xC0, 0x60), QColor(0x90, 0x00, 0x00), QColor(0xFF, 0xE0, 0xA0), 2.0);
    // a thin horizon line through the picture
    QLinearGradient line(0, 0, 800, 0);
    line.setColorAt(0, QColor(0xFF, 0x30, 0x00, 0));
    line.setColorAt(0.5, QColor(0xFF, 0x60, 0x10, 200));
    line.setColorAt(1, QColor(0xFF, 0x30, 0x00, 0));
    p.setPen(QPen(QBrush(line), 1.5));
    // The line lies 26 px below the scaled word's bottom edge, which is half the scaled height
    // below the centre line at 200.
    p.drawLine(QPointF(0, 200 + b.height() * k / 2 + 26), QPointF(800, 200 + b.height() * k / 2 + 26));
    // The painter is ended before the image is converted, so all painting is in the image.
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void makeBadges(PictureCatalogue &cat, const QString &resDir)
{
    cat.save(drawMenuPanelPicture(), resDir, "res", "menupanel.png",
             "small picture of the menu panel at (8, 324): galaxy, lettering and the panel colours");
    const QImage big = drawIcon(256);
    cat.save(big, resDir, "res", "icon256.png", "application icon");
    // Each smaller icon is drawn anew at its own size rather than scaled down. The glow, rim and
    // border widths follow the size formulas in drawIcon.
    for (int s : {128, 64, 48})
        cat.save(drawIcon(s), resDir, "res", QString("icon%1.png").arg(s), "application icon, smaller size");
}

void makeGameOver(PictureCatalogue &cat, const QString &resDir)
{
    cat.save(drawGameOver(), resDir, "res", "gameover.png", "the words GAME OVER (picGamOvr)");
}
