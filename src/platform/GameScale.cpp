// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameScale.h"

#include "platform/ScreenSetup.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

namespace platform {

namespace {
// Qt's own factor over the desktop's scale; the game's scale is their product.
double factor = 1.0;

// The global factor is Qt's own; its warnings are silenced only for the length of the call, then
// the previous handler comes back.
void setFactor(double f)
{
    // Qt warns that windows are open: they are laid out anew right after.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QHighDpiScaling::setGlobalFactor(f);
    qInstallMessageHandler(previous);
    factor = f;
}
} // namespace

void setGameScale(double scale, const QScreen* screen)
{
    // Dividing by the factor in force gives the desktop's own scale: a device pixel ratio of 2
    // with factor 1 is a desktop of 2, so a scale of 3 sets factor 1.5.
    const double desktop = screen->devicePixelRatio() / factor;
    setFactor(scale / desktop);
}

void fitGameArea(QWidget& window, bool wholeScreen)
{
    // The synchronous geometry changes below resize the window again and call back here; the flag
    // stops that recursion.
    static bool fitting = false; // the new layout resizes the window once more
    QWindow* handle = window.windowHandle();
    // Nothing happens while the scale does not follow the screen, or while the window has no
    // native window or screen yet.
    if (fitting || !scaleFollowsScreen() || !handle || !handle->handle() || !handle->screen()) return;
    const double desktop = handle->screen()->devicePixelRatio() / factor;
    // Both sizes are in native device pixels: the whole screen's size for full screen, otherwise
    // the window's own size.
    const double scale = wholeScreen ? gameScale(handle->screen()->handle()->geometry().size(), desktop)
                                     : fitScale(handle->handle()->geometry().size());
    // A non-positive scale, or a factor already within 1e-6 of the new one, changes nothing and
    // skips the relayout.
    if (scale <= 0 || std::abs(scale / desktop - factor) < 1e-6) return;
    fitting = true;
    setFactor(scale / desktop);
    // Delivered synchronously, so every visible window is laid out at the new factor before this
    // returns.
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->handle() && w->isVisible())
            QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
                w, w->handle()->geometry());
    fitting = false;
    for (QWidget* w : QApplication::topLevelWidgets()) w->update();
}

QSize newWindowSize(const QScreen& screen, double share)
{
    const double ratio = screen.devicePixelRatio(), desktop = ratio / factor;
    // The smaller of the whole-screen scale and `share` of the free-space scale, but never below
    // 1: 2 against 1.4 gives 1.4, and 0.8 gives 1.
    const double scale = std::max(1.0, std::min(gameScale(QSizeF(screen.geometry().size()) * ratio, desktop),
                                                 share * fitScale(QSizeF(screen.availableGeometry().size()) * ratio)));
    // Divided by the ratio to give the screen's own units: a scale of 1.5 at ratio 1 gives 1536 ×
    // 1152.
    return (QSizeF(1024, 768) * (scale / ratio)).toSize();
}

void smoothWhenScaled(QPainter& painter)
{
    const double ratio = painter.device()->devicePixelRatio();
    // A ratio of 1.5 is smoothed; a ratio of 1 or 2 keeps every pixel sharp.
    if (ratio != std::floor(ratio)) painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace platform
