// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A straight line between two points given in the container's scale.
// Lines take no mouse input: the mouse reaches whatever lies beneath.
// Defaults: white, 1 pixel wide, solid.
#include "platform/Control.h"

#include <QColor>
#include <QWidget>

namespace platform {

class Line : public QWidget, public Placed {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);

    void setPoints(double x1, double y1, double x2, double y2);
    void setX1(double x) { setPoints(x, y1_, x2_, y2_); }
    void setY1(double y) { setPoints(x1_, y, x2_, y2_); }
    void setX2(double x) { setPoints(x1_, y1_, x, y2_); }
    void setY2(double y) { setPoints(x1_, y1_, x2_, y); }
    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }

    void setBorderColor(QColor color);
    QColor BorderColor() const { return color_; }
    void setBorderWidth(int pixels);
    int BorderWidth() const { return width_; }
    void setDotted(bool dotted);
    bool Dotted() const { return dotted_; }

    bool Visible() const { return !isHidden(); }

    void place() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor color_ = Qt::white;
    int width_ = 1;
    bool dotted_ = false;
    QPointF from_, to_; // end points in the widget's pixels
};

} // namespace platform
