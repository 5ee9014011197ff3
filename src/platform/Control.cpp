// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Control.h"

#include "platform/Cursor.h"
#include "platform/KeyCodes.h"
#include "platform/Picture.h"

#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {

// A Picture container has its own unit scale; any other container counts one unit as one pixel.
QPointF pixelsPerUnit(const QWidget* container)
{
    if (auto* picture = qobject_cast<const Picture*>(container))
        return picture->pixelsPerUnit();
    return {1.0, 1.0};
}

QPointF unitsToPixels(const QWidget* container, double x, double y)
{
    if (auto* picture = qobject_cast<const Picture*>(container))
        return picture->toPixels(x, y);
    return {x, y};
}

// Rounds half up, so 2.5 becomes 3 and -2.5 becomes -2. NaN gives 0, and the clamp to
// ±QWIDGETSIZE_MAX keeps the int conversion in range.
int snapToPixel(double v)
{
    constexpr double limit = QWIDGETSIZE_MAX;
    const double p = std::floor(v + 0.5);
    if (std::isnan(p)) return 0;
    return int(std::clamp(p, -limit, limit));
}

// The edges are snapped separately, so controls that share a unit edge share a pixel edge. From
// 0.4 to 10.6, for example, gives x 0 and width 11, never negative.
QRect snapToPixels(double left, double top, double right, double bottom)
{
    const int l = snapToPixel(left), t = snapToPixel(top);
    const int r = snapToPixel(right), b = snapToPixel(bottom);
    return QRect(l, t, std::max(0, r - l), std::max(0, b - t));
}

// Buttons other than left, right and middle give 0.
int mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

// The held buttons combine as a bitmask of the game's codes.
int mouseButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0)
         | (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

// Mouse tracking lets moves without a held button reach onMouseMove.
Control::Control(QWidget* self) : self_(self)
{
    self_->setMouseTracking(true);
}

void Control::setBounds(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    // Negative sizes become 0, so the stored size is never negative.
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    place();
}

void Control::setPosition(double left, double top) { setBounds(left, top, width_, height_); }
void Control::setLeft(double left) { setBounds(left, top_, width_, height_); }
void Control::setTop(double top) { setBounds(left_, top, width_, height_); }
void Control::setWidth(double width) { setBounds(left_, top_, width, height_); }
void Control::setHeight(double height) { setBounds(left_, top_, width_, height); }

bool Control::Visible() const { return !self_->isHidden(); }
// WA_ForceDisabled is the control's own flag, so a control inside a disabled parent still reports
// itself enabled.
bool Control::Enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }

void Control::setHand(bool on)
{
    hand_ = on;
    if (on)
        self_->setCursor(handCursor());
    else
        self_->unsetCursor();
}

// Both corners are converted from the container's units, and the size comes from the snapped
// corners.
void Control::place()
{
    const QWidget* container = self_->parentWidget();
    const QPointF tl = unitsToPixels(container, left_, top_);
    const QPointF br = unitsToPixels(container, left_ + width_, top_ + height_);
    self_->setGeometry(snapToPixels(tl.x(), tl.y(), br.x(), br.y()));
}

QPointF Control::mouseUnits(QPointF pixel) const
{
    // Pixels are divided by the container's scale, turning a mouse position back into units.
    const QPointF scale = pixelsPerUnit(self_->parentWidget());
    return {pixel.x() / scale.x(), pixel.y() / scale.y()};
}

void Control::mousePress(QMouseEvent* e)
{
    e->accept();
    // Only a left press can start a click.
    if (e->button() == Qt::LeftButton) pressed_ = true;
    if (onMouseDown) {
        const QPointF u = mouseUnits(e->position());
        onMouseDown(mouseButton(e->button()), shiftState(e->modifiers()), u.x(), u.y());
    }
}

void Control::mouseRelease(QMouseEvent* e)
{
    e->accept();
    // the handlers may unload the screen; the widget lives on until the event loop deletes it
    const bool click = pressed_ && e->button() == Qt::LeftButton && self_->rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    if (onMouseUp) {
        const QPointF u = mouseUnits(e->position());
        onMouseUp(mouseButton(e->button()), shiftState(e->modifiers()), u.x(), u.y());
    }
    // A click needs a left press and a left release inside the widget. onClick fires after
    // onMouseUp.
    if (click && onClick) onClick();
}

void Control::mouseMove(QMouseEvent* e)
{
    e->accept();
    if (onMouseMove) {
        const QPointF u = mouseUnits(e->position());
        onMouseMove(mouseButtons(e->buttons()), shiftState(e->modifiers()), u.x(), u.y());
    }
}

} // namespace platform
