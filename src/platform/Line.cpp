// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Line.h"

#include <QPainter>
#include <algorithm>

namespace platform {

Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::setBorderColor(QColor color)
{
    if (color == color_) return;
    color_ = color;
    update();
}

void Line::setBorderWidth(int pixels)
{
    // A width below 1 is raised to 1. The margin depends on the width, so the widget is re-placed.
    width_ = std::max(1, pixels);
    place();
}

void Line::setDotted(bool dotted)
{
    dotted_ = dotted;
    update();
}

void Line::place()
{
    // the widget covers the line's bounding box with room for the pen
    const QPointF a = unitsToPixels(parentWidget(), x1_, y1_);
    const QPointF b = unitsToPixels(parentWidget(), x2_, y2_);
    const QPoint pa(snapToPixel(a.x()), snapToPixel(a.y()));
    const QPoint pb(snapToPixel(b.x()), snapToPixel(b.y()));
    // The margin is the pen width plus one pixel on every side. For points (10,10) and (30,10) at
    // width 1, the margin is 2, the geometry is (8, 8, 24, 4), and the line is drawn from (2,2) to
    // (22,2).
    const int margin = width_ + 1;
    const int left = std::min(pa.x(), pb.x()) - margin, top = std::min(pa.y(), pb.y()) - margin;
    const int right = std::max(pa.x(), pb.x()) + margin, bottom = std::max(pa.y(), pb.y()) + margin;
    // The end points are stored relative to the widget's own corner, for paintEvent to use.
    from_ = QPointF(pa - QPoint(left, top));
    to_ = QPointF(pb - QPoint(left, top));
    setGeometry(left, top, right - left, bottom - top);
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    if (from_ == to_) return; // a line of no length draws nothing
    QPainter p(this);
    // Flat caps end the stroke exactly at the end points, so thick lines do not overhang.
    QPen pen(color_, width_, dotted_ ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from_, to_);
}

} // namespace platform
