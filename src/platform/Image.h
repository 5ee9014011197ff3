// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture shown in its bounds: stretched to them, or (the default) at its own size, the
// control then taking the picture's size.
#include "platform/Control.h"

#include <QPixmap>
#include <QWidget>

namespace platform {

class Image : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);

    // From a resource (":/name.png") or a file; an empty path clears it. False when the
    // file cannot be read (nothing is shown then).
    bool setPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    void setStretch(bool on);
    bool Stretch() const { return stretch_; }

    void place() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override { mousePress(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouseRelease(e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePress(e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouseMove(e); }

private:
    QPixmap picture_;
    bool stretch_ = false;
};

} // namespace platform
