// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box: a container with its own drawing scale.
//
// setScale(w, h) makes the inner area (inside the optional 2-pixel sunken border) w units
// wide and h units high with (0, 0) at its top-left corner; until then a unit is a pixel.
// The scale stays when the box is resized. Child controls are placed in these units, mouse
// handlers report them, and the drawing layer draws in them.
//
// Layers from the bottom: back colour, background image (stretched over the inner area),
// the persistent drawing layer (kept until Cls or overdrawn, also while hidden), children.
#include "platform/Control.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace platform {

class Picture : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);

    void setBackColor(QColor color);
    QColor BackColor() const { return back_; }
    // The 2-pixel sunken border.
    void setBorder(bool on);
    bool Border() const { return border_; }

    // Background image from a resource (":/name.png") or a file; an empty path clears it.
    // Returns false when the file cannot be read (the box then shows no image).
    bool setImage(const QString& path);
    void setImage(const QPixmap& image);
    const QPixmap& image() const { return image_; }

    void setScale(double scaleWidth, double scaleHeight);
    void setScaleWidth(double scaleWidth);
    void setScaleHeight(double scaleHeight);
    double ScaleWidth() const;
    double ScaleHeight() const;

    QPointF pixelsPerUnit() const;
    QPointF toPixels(double x, double y) const; // widget pixels of a point in units
    QPointF toUnits(QPointF pixel) const;       // units of a widget pixel

    // Drawing layer, in units. Corners of fillRect are opposite corners in any order; the
    // circle's radius is in horizontal units; widths are in pixels.
    void Cls();
    void fillRect(double x1, double y1, double x2, double y2, QColor color);
    void drawLine(double x1, double y1, double x2, double y2, QColor color, int width = 1);
    void drawCircle(double cx, double cy, double radius, QColor color, int width = 1);
    void drawText(double x, double y, const QString& text, QColor color, const QFont& font);
    const QImage& drawing() const { return layer_; }

    // Many drawings at once: they land on the drawing layer exactly as the single calls put
    // them there, but with one painter, and the box is repainted once, when the batch ends.
    class Batch {
    public:
        explicit Batch(Picture& picture);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        void fillRect(double x1, double y1, double x2, double y2, QColor color);
        void drawLine(double x1, double y1, double x2, double y2, QColor color, int width = 1);
        void drawCircle(double cx, double cy, double radius, QColor color, int width = 1);

    private:
        Picture& picture_;
        QPainter painter_;
    };

    void place() override;

protected:
    QPointF mouseUnits(QPointF pixel) const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { mousePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouseRelease(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePress(e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouseMove(e); }

private:
    QRect inner() const;
    void sync();
    void rescaled();
    QPointF layerPoint(double x, double y) const;

    QColor back_ = Qt::black;
    bool border_ = false;
    QPixmap image_;
    QPixmap stretched_;
    double scaleWidth_ = 0, scaleHeight_ = 0; // 0: pixels
    QImage layer_;
    bool drawn_ = false;   // anything on the drawing layer since it was last cleared
    QSize synced_{-1, -1};
};

} // namespace platform
