// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Image.h"

#include "platform/GameScale.h"
#include "platform/PictureFile.h"

#include <QPainter>

namespace platform {

// The Control side reaches the widget through the pointer passed here.
Image::Image(QWidget* parent) : QWidget(parent), Control(this) {}

bool Image::setPicture(const QString& path)
{
    // An empty path clears the picture and counts as success; an unreadable one also clears it but
    // returns false.
    const QPixmap picture = path.isEmpty() ? QPixmap() : readPicture(path);
    const bool ok = path.isEmpty() || !picture.isNull();
    setPicture(picture);
    return ok;
}

void Image::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    place();
    update();
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    place();
    update();
}

void Image::place()
{
    // Unstretched, the control takes the picture's pixel size, kept in its container's units: 64
    // pixels at 2 pixels per unit make a width of 32 units.
    if (!stretch_ && !picture_.isNull()) {
        const QPointF scale = pixelsPerUnit(parentWidget());
        width_ = picture_.width() / scale.x();
        height_ = picture_.height() / scale.y();
        const QPointF tl = unitsToPixels(parentWidget(), left_, top_);
        // Only the top-left corner is snapped, so the picture keeps its exact pixel size.
        const QRect at = snapToPixels(tl.x(), tl.y(), tl.x(), tl.y());
        setGeometry(at.left(), at.top(), picture_.width(), picture_.height());
        return;
    }
    // A stretched image, or one without a picture, takes its bounds as set.
    Control::place();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter p(this);
    if (stretch_) {
        // Stretched pictures are always smoothed, whatever the scale.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    } else {
        smoothWhenScaled(p);
        p.drawPixmap(0, 0, picture_);
    }
}

} // namespace platform
