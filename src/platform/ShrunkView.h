// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game area drawn smaller than its own pixels, on a screen (or in a window) lower than 768
// or narrower than 1024 pixels. Qt's painter draws nothing smaller than a device pixel, so the
// backdrop, with every screen on it, lies in this view instead, which scales it down to fit:
// uniformly, black around it, mouse and keys passed on to the screens beneath.
#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace platform {

class ShrunkView : public QGraphicsView {
public:
    // Takes the backdrop, a window never shown before, into the view.
    explicit ShrunkView(QWidget& backdrop);
    // Gives the backdrop back, as a window of its own again.
    ~ShrunkView() override;

    // The scale the game area is drawn at: as large as the view holds it, at most its own pixels.
    double scale() const { return scale_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The pointer of the control under the mouse (the hand over an entry): the view does not
    // take it over by itself.
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QGraphicsScene scene_;
    QWidget& backdrop_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double scale_ = 1.0;
};

} // namespace platform
