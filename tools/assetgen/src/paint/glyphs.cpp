// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/glyphs.h"

#include <QPolygonF>
#include <QTransform>
#include <initializer_list>

namespace {

// Both sizes are in units of the letter height, because every glyph lives in a box of height 1. T
// is the width of a straight stroke and B is the length cut off a bevelled corner.
constexpr double T = 0.21; // stroke
constexpr double B = 0.16; // bevel of outer corners

// Builds a closed, filled polygon from the listed points. It is the base shape of every letter, so
// a glyph's outline follows the order its points are given in.
QPainterPath poly(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    p.closeSubpath();
    return p;
}

// The corners go top-left, top-right, bottom-right, bottom-left, which with y pointing down is
// clockwise on screen.
QPainterPath rect(double x0, double y0, double x1, double y1)
{
    return poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// rectangle with the chosen corners cut at 45 degrees: tl, tr, br, bl
QPainterPath bevelRect(double x0, double y0, double x1, double y1, double b, bool tl, bool tr, bool br, bool bl)
{
    // Each cut corner adds two points instead of one, so the polygon has 4 to 8 vertices. The cuts
    // only stay apart while b is at most half of each side.
    QPolygonF pg;
    if (tl) { pg << QPointF(x0, y0 + b) << QPointF(x0 + b, y0); } else { pg << QPointF(x0, y0); }
    if (tr) { pg << QPointF(x1 - b, y0) << QPointF(x1, y0 + b); } else { pg << QPointF(x1, y0); }
    if (br) { pg << QPointF(x1, y1 - b) << QPointF(x1 - b, y1); } else { pg << QPointF(x1, y1); }
    if (bl) { pg << QPointF(x0 + b, y1) << QPointF(x0, y1 - b); } else { pg << QPointF(x0, y1); }
    QPainterPath p;
    p.addPolygon(pg);
    p.closeSubpath();
    return p;
}

// a band of width w (measured horizontally) from (xa, ya) to (xb, yb)
QPainterPath band(double xa, double ya, double xb, double yb, double w)
{
    // The top edge runs from xa to xa + w at ya and the bottom edge from xb to xb + w at yb. On a
    // slant the stroke is thinner than w measured square to it, and callers pass T * 1.3 or T *
    // 1.35 for slanted strokes.
    return poly({{xa, ya}, {xa + w, ya}, {xb + w, yb}, {xb, yb}});
}

QPainterPath unite(std::initializer_list<QPainterPath> parts)
{
    // Merges the parts one at a time. simplified() then joins the overlapping outlines into one
    // with no inner edges, so the later fill rule cannot punch holes where parts overlap.
    QPainterPath acc;
    for (const auto &p : parts) acc = acc.united(p);
    return acc.simplified();
}

} // namespace

QPainterPath glyphPath(QChar c, double *advance)
{
    // Only 'B' keeps this default width; every other case sets its own w before drawing.
    double w = 0.78;
    QPainterPath p;
    switch (c.unicode()) {
    case 'A':
        w = 0.80;
        // The bar sits at 0.56 ± T/2. The lower cut reaches 1.01, past the bottom edge, so it
        // opens the gap between the legs instead of leaving a thin sliver.
        p = bevelRect(0, 0, w, 1, B * 1.3, true, true, false, false)
                .subtracted(rect(T, T, w - T, 0.56 - T / 2))
                .subtracted(rect(T, 0.56 + T / 2, w - T, 1.01));
        break;
    case 'B':
        // The right side has a notch at half height (points at 0.5 ± B*0.6 and x = w - B*0.6) that
        // splits the letter into two bowls, and the two cut-outs leave a bar of width T centred at
        // 0.5.
        p = poly({{0, 0}, {w - B, 0}, {w, B}, {w, 0.5 - B * 0.6}, {w - B * 0.6, 0.5}, {w, 0.5 + B * 0.6},
                  {w, 1 - B}, {w - B, 1}, {0, 1}})
                .subtracted(rect(T, T, w - T, 0.5 - T / 2))
                .subtracted(rect(T, 0.5 + T / 2, w - T, 1 - T));
        break;
    case 'E':
        w = 0.70;
        // The arms start at T*0.5, inside the stem, so the union has no seam. The middle arm is
        // 0.82 of the width.
        p = unite({bevelRect(0, 0, T, 1, B * 0.8, true, false, false, true), rect(T * 0.5, 0, w, T),
                   rect(T * 0.5, 0.5 - T / 2, w * 0.82, 0.5 + T / 2), rect(T * 0.5, 1 - T, w, 1)});
        break;
    case 'G':
        w = 0.80;
        // The hole runs out to w + 1, which opens the whole right side of the ring. A right stub
        // from 0.48 down to 1 - B and an inward bar starting at 0.45w then form the G's jaw.
        p = unite({bevelRect(0, 0, w, 1, B * 1.3, true, true, true, true).subtracted(rect(T, T, w + 1, 1 - T)),
                   rect(w - T, 0.48, w, 1 - B), rect(w * 0.45, 0.48, w, 0.48 + T)});
        break;
    case 'K':
        w = 0.78;
        // The two arm bands stick out past the glyph box, so the result is clipped to [0, w] × [0,
        // 1] just below.
        p = unite({rect(0, 0, T, 1), band(w - T * 1.35, 0, T * 0.6, 0.56, T * 1.35),
                   band(T * 1.25, 0.44, w - T * 1.35, 1, T * 1.35)});
        p = p.intersected(rect(0, 0, w, 1));
        break;
    case 'M':
        w = 1.0;
        // The V-shaped polygon joins the tops of both stems. Its inner notch reaches down to 0.40
        // and its lower point to 0.72 at the centre.
        p = unite({rect(0, 0, T, 1), rect(w - T, 0, w, 1),
                   poly({{0, 0}, {T * 1.2, 0}, {w / 2, 0.40}, {w - T * 1.2, 0}, {w, 0}, {w / 2, 0.72}})});
        break;
    case 'N':
        w = 0.82;
        // The diagonal runs from the top-left corner, 0 to T*1.35 wide, to the bottom-right
        // corner, w - T*1.35 to w.
        p = unite({rect(0, 0, T, 1), rect(w - T, 0, w, 1), band(0, 0, w - T * 1.35, 1, T * 1.35)});
        break;
    case 'O':
        w = 0.80;
        // The outer bevel is B*1.3 and the inner one B*0.5, so the ring is wider at the corners
        // than along the sides.
        p = bevelRect(0, 0, w, 1, B * 1.3, true, true, true, true)
                .subtracted(bevelRect(T, T, w - T, 1 - T, B * 0.5, true, true, true, true));
        break;
    case 'R':
        w = 0.80;
        // The leg starts 0.01 above the bowl's bottom at 0.56 so the two shapes overlap and unite
        // without a gap.
        p = unite({poly({{0, 0}, {w - B, 0}, {w, B}, {w, 0.56 - B * 0.7}, {w - B * 0.7, 0.56}, {0, 0.56}})
                       .subtracted(rect(T, T, w - T, 0.56 - T)),
                   rect(0, 0, T, 1), band(w * 0.40, 0.56 - 0.01, w - T * 1.3, 1, T * 1.3)});
        p = p.intersected(rect(0, 0, w, 1));
        break;
    case 'V':
        w = 0.84;
        // A single seven-point outline. The inner notch stops at 0.74 and the bottom is a flat of
        // width T*1.24.
        p = poly({{0, 0}, {T * 1.3, 0}, {w / 2, 0.74}, {w - T * 1.3, 0}, {w, 0}, {w / 2 + T * 0.62, 1},
                  {w / 2 - T * 0.62, 1}});
        break;
    case 'X':
        w = 0.84;
        // The second band is the first one mirrored, with its top starting at the right and its
        // bottom at the left, so the two cross at half height.
        p = unite({band(0, 0, w - T * 1.35, 1, T * 1.35), band(w - T * 1.35, 0, 0, 1, T * 1.35)});
        break;
    case ' ':
        // The path stays empty; a space only moves the pen.
        w = 0.45;
        break;
    default:
        // Any other character gives an empty path and a narrow advance of 0.5.
        w = 0.5;
        break;
    }
    // The advance is only written when a pointer is given; a null pointer is skipped.
    if (advance) *advance = w;
    return p;
}

QPainterPath wordPath(const QString &text, double height, double tracking, double slant)
{
    QPainterPath out;
    double x = 0;
    for (QChar c : text) {
        double adv = 0;
        QPainterPath g = glyphPath(c, &adv);
        QTransform t;
        t.translate(x, 0);
        // With QTransform, the scale is applied to the glyph before the translation, so x is in
        // pixels. For example, with height 100 and tracking 0.14, a 'G' moves the pen on by (0.80
        // + 0.14) * 100 = 94 px.
        t.scale(height, height);
        out.addPath(t.map(g));
        // The tracking gap is added after every letter, the last one too, but it does not show in
        // the path's bounding box.
        x += (adv + tracking) * height;
    }
    if (slant != 0.0) {
        // shear about the baseline so the letters lean right
        QTransform sh(1, 0, -slant, 1, slant * height, 0);
        out = sh.map(out);
    }
    // Letters added with addPath may overlap after shearing or with negative tracking. Winding
    // fill fills such overlaps instead of cancelling them as odd-even fill would.
    out.setFillRule(Qt::WindingFill);
    return out;
}
