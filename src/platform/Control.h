// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Common ground of the controls placed on a screen or inside a picture box.
//
// A control's bounds are in its container's scale: pixels on a Form, user units inside a
// Picture (see Picture::setScale). The control is re-placed whenever that scale changes.
// Visibility, enabling and tooltips are QWidget's own setVisible / setEnabled / setToolTip;
// Visible() and Enabled() read the control's own setting, whatever its container's state.
#include <QPointF>
#include <qnamespace.h>
#include <QRect>
#include <functional>

class QMouseEvent;
class QWidget;

namespace platform {

// Mouse buttons as handlers receive them (a bit mask while moving).
inline constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;

// Anything that is positioned in its container's scale.
class Placed {
public:
    virtual ~Placed() = default;
    // Puts the widget where its container's scale says.
    virtual void place() = 0;
};

// Pixels of a container per unit of its scale (1, 1 on a Form).
QPointF pixelsPerUnit(const QWidget* container);
// Pixel position in a container of a point given in its scale.
QPointF unitsToPixels(const QWidget* container, double x, double y);
// Rounds a position in container pixels to a whole pixel, halves up. A position beyond Qt's
// largest widget size (a runaway scale, an infinity) stops there and NaN gives 0, so that
// sums and differences of two such pixels stay well inside int.
int snapToPixel(double v);
// Rounds a rectangle in container pixels to whole pixels, edge by edge, so that
// neighbouring rectangles meet without gaps.
QRect snapToPixels(double left, double top, double right, double bottom);

class Control : public Placed {
public:
    void setBounds(double left, double top, double width, double height);
    void setPosition(double left, double top);
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }

    bool Visible() const;
    bool Enabled() const;

    // The game's hand pointer over the control.
    void setHand(bool on);
    bool Hand() const { return hand_; }

    void place() override;

    // Mouse handlers; button as LeftButton..MiddleButton (a mask for moves), shift as in
    // KeyCodes.h, x and y in the control's scale units from its top-left corner (a
    // Picture's own user scale, otherwise its container's scale).
    std::function<void()> onClick;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;

protected:
    explicit Control(QWidget* self);
    QWidget* widget() const { return self_; }
    // Position of a point of the widget (pixels) in the units its mouse handlers report.
    virtual QPointF mouseUnits(QPointF pixel) const;
    // To be called from the widget's mouse event handlers.
    void mousePress(QMouseEvent* e);
    void mouseRelease(QMouseEvent* e);
    void mouseMove(QMouseEvent* e);

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;

private:
    QWidget* self_;
    bool hand_ = false;
    bool pressed_ = false;
};

// Button number of a Qt button, and the mask of Qt buttons.
int mouseButton(Qt::MouseButton button);
int mouseButtons(Qt::MouseButtons buttons);

} // namespace platform
