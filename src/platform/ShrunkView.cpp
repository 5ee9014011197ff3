// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShrunkView.h"

#include "platform/ScreenSetup.h"

#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <cmath>

namespace platform {

ShrunkView::ShrunkView(QWidget& backdrop)
    : backdrop_(backdrop)
{
    setWindowTitle(backdrop.windowTitle());
    setWindowIcon(backdrop.windowIcon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(Qt::black);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setScene(&scene_);
    // The proxy carries the backdrop's painting and input into the scene.
    proxy_ = scene_.addWidget(&backdrop);
    proxy_->setPos(0, 0);
}

// Detaching the widget first keeps the proxy, which the scene destroys, from deleting the backdrop
// along with it.
ShrunkView::~ShrunkView() { proxy_->setWidget(nullptr); }

void ShrunkView::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    const QSizeF size = e->size();
    scale_ = shrinkScale(size);
    // the backdrop fills the view; the screens on it centre themselves
    backdrop_.resize(QSizeF(size / scale_).toSize().expandedTo(QSize(1024, 768)));
    // The scene takes the backdrop's size. For example, a 512 × 300 view gives scale 0.390625 and
    // a backdrop of 1311 × 768.
    scene_.setSceneRect(QRectF(QPointF(0, 0), QSizeF(backdrop_.size())));
    setTransform(QTransform::fromScale(scale_, scale_));
}

void ShrunkView::mouseMoveEvent(QMouseEvent* e)
{
    QGraphicsView::mouseMoveEvent(e);
    // Because the proxy sits at 0, 0, scene coordinates are the backdrop's own coordinates.
    QWidget* w = backdrop_.childAt(mapToScene(e->position().toPoint()).toPoint());
    while (w && !w->testAttribute(Qt::WA_SetCursor)) w = w->parentWidget();
    // Only a widget with a cursor of its own counts; finding the backdrop or nothing resets the
    // view's cursor.
    if (w && w != &backdrop_) viewport()->setCursor(w->cursor());
    else viewport()->unsetCursor();
}

} // namespace platform
