// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Shape.h"

#include <QPainter>
#include <QPainterPath>

namespace platform {

// Mouse events pass through to whatever lies beneath.
Shape::Shape(QWidget* parent, ShapeKind kind) : QWidget(parent), Control(this), kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(ShapeKind kind)
{
    kind_ = kind;
    update();
}

void Shape::setFillColor(QColor color)
{
    // The call does nothing only when the colour is the same and the fill is already solid; a
    // transparent fill becomes solid even at the same colour.
    if (color == fill_ && !fillTransparent_) return;
    fill_ = color;
    fillTransparent_ = false;
    update();
}

void Shape::setFillTransparent(bool transparent)
{
    fillTransparent_ = transparent;
    update();
}

void Shape::setBorderColor(QColor color)
{
    border_ = color;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    // A negative width counts as 0.
    borderWidth_ = std::max(0, pixels);
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QRectF box = rect();
    const bool square = kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundedSquare;
    if (square) {
        const double side = std::min(box.width(), box.height());
        // The offset of the square is floored to whole pixels. For example, 100 × 60 gives a
        // 60-pixel square at x 20, y 0.
        box = QRectF(std::floor((box.width() - side) / 2), std::floor((box.height() - side) / 2), side, side);
    }
    if (box.isEmpty()) return;
    const bool round = kind_ == ShapeKind::Oval || kind_ == ShapeKind::Circle;
    const bool rounded = kind_ == ShapeKind::RoundedRectangle || kind_ == ShapeKind::RoundedSquare;
    // The corner radius is a sixth of the shorter side, so a 60-pixel side gives a radius of 10.
    const double radius = std::min(box.width(), box.height()) / 6.0;
    const double bw = borderWidth_;

    QPainter p(this);
    if (!round && !rounded) {
        // pixel-exact rectangles: fill, then the border as strips inside the box
        const QRect r = box.toRect();
        if (!fillTransparent_) p.fillRect(r, fill_);
        if (bw > 0) {
            // The strips are capped at just over half the shorter side, so opposite strips meet
            // without reaching past the box. For example, a 10-pixel border on a 5-pixel-high box
            // gives strips 3 high.
            const int b = std::min(borderWidth_, std::min(r.width(), r.height()) / 2 + 1);
            p.fillRect(r.left(), r.top(), r.width(), b, border_);
            // r.bottom() is the last row, so adding 1 back makes the strip cover the last b rows.
            p.fillRect(r.left(), r.bottom() - b + 1, r.width(), b, border_);
            p.fillRect(r.left(), r.top(), b, r.height(), border_);
            p.fillRect(r.right() - b + 1, r.top(), b, r.height(), border_);
        }
        return;
    }
    QPainterPath outer, inner;
    auto path = [&](QPainterPath& path, const QRectF& r, double rad) {
        if (round)
            path.addEllipse(r);
        else
            path.addRoundedRect(r, rad, rad);
    };
    path(outer, box, radius);
    const QRectF in = box.adjusted(bw, bw, -bw, -bw);
    // The inner radius shrinks by the border width to keep the border even. A border as wide as
    // the box leaves the inner path empty, and the border fills everything.
    if (in.isValid() && !in.isEmpty()) path(inner, in, std::max(0.0, radius - bw));
    // With a border the fill covers only the inner shape, and the ring between the outer and inner
    // shapes is the border.
    if (!fillTransparent_) p.fillPath(bw > 0 ? inner : outer, fill_);
    if (bw > 0) p.fillPath(outer.subtracted(inner), border_);
}

} // namespace platform
