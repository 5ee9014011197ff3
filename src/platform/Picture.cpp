// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Picture.h"

#include "platform/GameScale.h"
#include "platform/PictureFile.h"
#include "platform/Sunken.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {
constexpr int BorderPixels = SunkenPixels;
} // namespace

Picture::Picture(QWidget* parent) : QWidget(parent), Control(this)
{
    // Clicking gives the box keyboard focus, but tabbing does not.
    setFocusPolicy(Qt::ClickFocus);
}

void Picture::setBackColor(QColor color)
{
    back_ = color;
    update();
}

void Picture::setBorder(bool on)
{
    if (border_ == on) return;
    border_ = on;
    // The border changes the inner area, so the layer and the children's places are brought up to
    // date.
    sync();
}

bool Picture::setImage(const QString& path)
{
    const QPixmap image = path.isEmpty() ? QPixmap() : readPicture(path);
    // An empty path counts as success, and clears the image. A path that cannot be read returns
    // false and also clears the image.
    const bool ok = path.isEmpty() || !image.isNull();
    setImage(image);
    return ok;
}

void Picture::setImage(const QPixmap& image)
{
    image_ = image;
    // Dropping the cached stretched copy makes the next paint rescale the new image.
    stretched_ = QPixmap();
    update();
}

QRect Picture::inner() const
{
    const int b = border_ ? BorderPixels : 0;
    return rect().adjusted(b, b, -b, -b);
}

// A scale of 0 or less means one unit per pixel of the inner area.
double Picture::ScaleWidth() const { return scaleWidth_ > 0 ? scaleWidth_ : inner().width(); }
double Picture::ScaleHeight() const { return scaleHeight_ > 0 ? scaleHeight_ : inner().height(); }

void Picture::setScale(double scaleWidth, double scaleHeight)
{
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
    rescaled();
}

void Picture::setScaleWidth(double scaleWidth) { setScale(scaleWidth, ScaleHeight()); }
void Picture::setScaleHeight(double scaleHeight) { setScale(ScaleWidth(), scaleHeight); }

QPointF Picture::pixelsPerUnit() const
{
    const QRect in = inner();
    const double w = ScaleWidth(), h = ScaleHeight();
    // A zero scale gives 1.0 pixel per unit, so nothing is divided by zero.
    return {w != 0 ? in.width() / w : 1.0, h != 0 ? in.height() / h : 1.0};
}

QPointF Picture::toPixels(double x, double y) const
{
    const QRect in = inner();
    const double w = ScaleWidth(), h = ScaleHeight();
    // multiply before dividing: 60720 × 768 / 122880 is exactly 379.5
    return {in.left() + (w != 0 ? x * in.width() / w : x), in.top() + (h != 0 ? y * in.height() / h : y)};
}

QPointF Picture::toUnits(QPointF pixel) const
{
    const QRect in = inner();
    const double x = pixel.x() - in.left(), y = pixel.y() - in.top();
    // This is the inverse of toPixels: pixel 379.5 in an inner width of 768 at scale 122880 gives
    // 379.5 × 122880 / 768 = 60720 units.
    return {in.width() != 0 ? x * ScaleWidth() / in.width() : x, in.height() != 0 ? y * ScaleHeight() / in.height() : y};
}

QPointF Picture::mouseUnits(QPointF pixel) const { return toUnits(pixel); }

void Picture::rescaled()
{
    // Only children that are Placed are re-placed, so their pixels follow the new units. Other
    // children are left alone.
    for (QObject* child : children())
        if (auto* placed = dynamic_cast<Placed*>(child)) placed->place();
    update();
}

void Picture::place()
{
    Control::place();
    // sync runs after Control::place because a hidden box gets no resizeEvent when its geometry
    // changes.
    sync();
}

void Picture::resizeEvent(QResizeEvent*) { sync(); }

// A hidden box gets no resize events: everything that depends on its size is brought up to
// date here, from place() as well as from resizeEvent().
void Picture::sync()
{
    // A border wider than the box would give a negative inner size, so the size is clamped to 0.
    const QSize size = inner().size().expandedTo(QSize(0, 0));
    // Returning on an unchanged size keeps the layer from being reallocated and the children from
    // being re-placed on every call.
    if (size == synced_) return;
    synced_ = size;
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    // The old drawing is copied at the top-left without scaling: shrinking crops it, and growing
    // adds transparent area.
    if (!layer_.isNull() && !layer.isNull()) {
        QPainter p(&layer);
        p.drawImage(0, 0, layer_);
    }
    layer_ = layer;
    stretched_ = QPixmap();
    rescaled();
}

void Picture::paintEvent(QPaintEvent* e)
{
    sync();
    QPainter p(this);
    smoothWhenScaled(p);
    const QRect in = inner();
    // The stretched copy is rebuilt only when the inner size changes. At the same size, the image
    // itself is used.
    if (!image_.isNull() && !in.isEmpty() && stretched_.size() != in.size())
        stretched_ = image_.size() == in.size()
            ? image_
            : image_.scaled(in.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Part by part, each clipped to itself: a moving line over a large picture leaves a few
    // strips to repaint, and drawing into a clip of many rectangles is very much slower.
    for (const QRect& part : e->region()) {
        p.setClipRect(part);
        p.fillRect(part, back_);
        const QRect inside = part & in;
        if (inside.isEmpty()) continue;
        const QRect source = inside.translated(-in.topLeft());
        if (!stretched_.isNull()) p.drawPixmap(inside, stretched_, source);
        // While nothing has been drawn since Cls, compositing the transparent layer is skipped.
        if (drawn_ && !layer_.isNull()) p.drawImage(inside, layer_, source);
    }
    p.setClipping(false);
    // The border is painted last, with clipping off, over the background, image and layer.
    if (border_) paintSunken(p, width(), height());
}

QPointF Picture::layerPoint(double x, double y) const
{
    // The layer's origin is the inner area's top-left, not the widget's.
    return toPixels(x, y) - QPointF(inner().topLeft());
}

void Picture::Cls()
{
    sync();
    // An empty inner area gives a null layer, so there is nothing to clear.
    if (layer_.isNull()) return;
    layer_.fill(Qt::transparent);
    drawn_ = false;
    update();
}

Picture::Batch::Batch(Picture& picture) : picture_(picture)
{
    // sync runs first so the painter opens on a layer of the current size. If the layer is null,
    // the painter stays inactive and every drawing call does nothing.
    picture_.sync();
    if (picture_.layer_.isNull()) return;
    painter_.begin(&picture_.layer_);
    picture_.drawn_ = true;
}

Picture::Batch::~Batch()
{
    // The painter is ended before update, so the repaint sees the finished drawing. An inactive
    // batch asks for no repaint.
    if (!painter_.isActive()) return;
    painter_.end();
    picture_.update();
}

void Picture::Batch::fillRect(double x1, double y1, double x2, double y2, QColor color)
{
    if (!painter_.isActive()) return;
    const QPointF a = picture_.layerPoint(std::min(x1, x2), std::min(y1, y2));
    const QPointF b = picture_.layerPoint(std::max(x1, x2), std::max(y1, y2));
    // Source mode replaces pixels together with their alpha, so filling with a transparent colour
    // erases the layer.
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(snapToPixels(a.x(), a.y(), b.x(), b.y()), color);
}

void Picture::Batch::drawLine(double x1, double y1, double x2, double y2, QColor color, int width)
{
    if (!painter_.isActive()) return;
    // The batch shares one painter, so a previous fillRect may have left Source mode on. The mode
    // is set back for blending.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(picture_.layerPoint(x1, y1), picture_.layerPoint(x2, y2));
}

void Picture::Batch::drawCircle(double cx, double cy, double radius, QColor color, int width)
{
    if (!painter_.isActive()) return;
    const QPointF c = picture_.layerPoint(cx, cy);
    // The radius uses the horizontal scale only, so unequal scales still draw a circle, not an
    // ellipse.
    const double r = radius * picture_.pixelsPerUnit().x();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(QPen(color, width));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(c, r, r);
}

void Picture::fillRect(double x1, double y1, double x2, double y2, QColor color)
{
    // Each single call uses a throwaway Batch, which means one repaint request per call.
    Batch(*this).fillRect(x1, y1, x2, y2, color);
}

void Picture::drawLine(double x1, double y1, double x2, double y2, QColor color, int width)
{
    Batch(*this).drawLine(x1, y1, x2, y2, color, width);
}

void Picture::drawCircle(double cx, double cy, double radius, QColor color, int width)
{
    Batch(*this).drawCircle(cx, cy, radius, color, width);
}

void Picture::drawText(double x, double y, const QString& text, QColor color, const QFont& font)
{
    // Text bypasses Batch with its own painter. The y coordinate is the top of the text, and the
    // baseline is placed one ascent lower.
    sync();
    if (layer_.isNull()) return;
    drawn_ = true;
    const QPointF at = layerPoint(x, y);
    QPainter p(&layer_);
    p.setPen(color);
    p.setFont(font);
    p.drawText(QPointF(at.x(), at.y() + QFontMetricsF(font).ascent()), text);
    update();
}

} // namespace platform
