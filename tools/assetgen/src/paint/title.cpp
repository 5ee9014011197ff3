// SPDX-License-Identifier: GPL-3.0-or-later
// The title lettering "NEBRAX": wide chrome letters with a neon rim and glow.
#include "paint/glyphs.h"
#include "paint/pictures.h"
#include "paint/raster.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace {

// Draws the word into `p` so that it fills the rectangle `box` (letters only, no glow).
QPainterPath fittedWord(const QString &text, const QRectF &box, double slant)
{
    QPainterPath word = wordPath(text, 100, 0.16, slant);
    QRectF b = word.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / b.width(), box.height() / b.height());
    t.translate(-b.left(), -b.top());
    return t.map(word);
}

} // namespace

// Chrome letters: white sky above the horizon, deep blue below, a bright rim.
void paintChromeWord(QPainter &p, const QPainterPath &word, const QColor &sky, const QColor &deep, const QColor &rim,
                     double rimWidth)
{
    QRectF b = word.boundingRect();
    QLinearGradient g(0, b.top(), 0, b.bottom());
    g.setColorAt(0.00, QColor(255, 255, 255));
    g.setColorAt(0.30, sky);
    g.setColorAt(0.54, sky.darker(160));
    g.setColorAt(0.545, deep.lighter(170));
    g.setColorAt(0.75, deep);
    g.setColorAt(1.00, deep.lighter(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(word);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(word);
}

QImage drawTitleWord(int width, int height, double glow)
{
    const double margin = std::max(2.0, glow * 1.2);
    QRectF box(margin, margin, width - 2 * margin, height - 2 * margin);
    QPainterPath word = fittedWord("NEBRAX", box, 0.18);

    QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(word);
    }
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (glow > 0) {
        p.drawImage(0, 0, glowFromAlpha(mask, int(std::lround(glow)), QColor(0x30, 0x90, 0xFF), 1.6));
        p.drawImage(0, 0, glowFromAlpha(mask, std::max(1, int(std::lround(glow * 0.4))), QColor(0xFF, 0x30, 0xE0), 0.9));
    }
    paintChromeWord(p, word, QColor(0x90, 0xE8, 0xFF), QColor(0x10, 0x30, 0xB0), QColor(0xC8, 0xF4, 0xFF),
                    std::max(0.8, height / 60.0));
    p.end();
    return img;
}

void makeTitleArt(PictureCatalogue &cat, const QString &resDir)
{
    // The panel's three toggles, the clock and the version are written over this lettering,
    // so it stays in the background: the same letters, faded well down.
    QImage faded(299, 45, QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    {
        QPainter p(&faded);
        p.setOpacity(0.38);
        p.drawImage(0, 0, drawTitleWord(299, 45, 4));
    }
    cat.save(faded, resDir, "res", "title.png",
             "title artwork “NEBRAX” on a transparent background (shown stretched to 240 × 35)");
}
