#include "platform/Line.h"

#include <QPainter>
#include <cmath>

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
    const QPointF pa(std::floor(a.x() + 0.5), std::floor(a.y() + 0.5));
    const QPointF pb(std::floor(b.x() + 0.5), std::floor(b.y() + 0.5));
    const int margin = width_ + 1;
    const int left = int(std::min(pa.x(), pb.x())) - margin, top = int(std::min(pa.y(), pb.y())) - margin;
    const int right = int(std::max(pa.x(), pb.x())) + margin, bottom = int(std::max(pa.y(), pb.y())) + margin;
    from_ = pa - QPointF(left, top);
    to_ = pb - QPointF(left, top);
    setGeometry(left, top, right - left, bottom - top);
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    if (from_ == to_) return; // a line of no length draws nothing
    QPainter p(this);
    QPen pen(color_, width_, dotted_ ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from_, to_);
}

} // namespace platform
