// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A filled or outlined shape in its bounds. Square, circle and rounded square take the
// largest square centred in the bounds. The border lies inside the bounds.
// Shapes take no mouse input: the mouse reaches whatever lies beneath.
// Defaults: rectangle, no fill, white 1-pixel border.
#include "platform/Control.h"

#include <QColor>
#include <QWidget>

namespace platform {

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent, ShapeKind kind = ShapeKind::Rectangle);

    void setKind(ShapeKind kind);
    ShapeKind Kind() const { return kind_; }
    void setFillColor(QColor color); // also makes the fill solid
    QColor FillColor() const { return fill_; }
    void setFillTransparent(bool transparent);
    bool FillTransparent() const { return fillTransparent_; }
    void setBorderColor(QColor color);
    QColor BorderColor() const { return border_; }
    // Border width in pixels; 0 draws no border.
    void setBorderWidth(int pixels);
    int BorderWidth() const { return borderWidth_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ShapeKind kind_;
    QColor fill_ = Qt::black;
    bool fillTransparent_ = true;
    QColor border_ = Qt::white;
    int borderWidth_ = 1;
};

} // namespace platform
