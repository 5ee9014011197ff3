// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Backdrop.h"

#include "platform/Form.h"
#include "platform/FormStack.h"
#include "platform/GameScale.h"
#include "platform/ScreenSetup.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace platform {

namespace {
Backdrop* theBackdrop = nullptr;
const QSize GameArea(1024, 768);

void destroyBackdrop()
{
    delete theBackdrop;
    theBackdrop = nullptr;
}

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// A new window's share of the free space of its screen, at most.
constexpr double WindowShare = 0.9;
} // namespace

Backdrop* detail::existingBackdrop() { return theBackdrop; }

Backdrop& backdrop()
{
    if (!theBackdrop) {
        theBackdrop = new Backdrop;
        qAddPostRoutine(destroyBackdrop);
    }
    return *theBackdrop;
}

Backdrop::Backdrop()
    : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Nebrax"));
    resize(GameArea);
}

// The screen the backdrop lies on; the first time, the one under the mouse.
QScreen* Backdrop::homeScreen() const
{
    QScreen* screen = shownOnce_ ? this->screen() : QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

void Backdrop::Show()
{
    // only now: reading the icon loads Qt's picture readers, which the start-up window can do without
    if (windowIcon().isNull()) setWindowIcon(QIcon(QStringLiteral(":/icon256.png")));
    showAsChosen();
    shownOnce_ = true;
    activateWindow();
}

void Backdrop::switchFullScreen()
{
    setWindowed(!windowed());
    if (isVisible()) {
        showAsChosen();
        activateWindow();
    }
}

void Backdrop::showAsChosen()
{
    QScreen* screen = homeScreen();
    const QRect whole = screen ? screen->geometry() : QRect(QPoint(0, 0), GameArea);
    if (offscreen()) {
        setGeometry(QRect(QPoint(0, 0), windowed() ? GameArea : whole.size().expandedTo(GameArea)));
        show();
        return;
    }
    if (!windowed()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setGeometry(whole); // also where no window manager makes it full screen
        showFullScreen();
        raise();
        return;
    }
    // A window, centred on the free part of its screen.
    const QRect free = screen ? screen->availableGeometry() : whole;
    QSize size = GameArea;
    if (scaleFollowsScreen() && screen) size = newWindowSize(*screen, WindowShare);
    else setFixedSize(GameArea);
    showNormal();
    setGeometry(QRect(free.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void Backdrop::Hide() { hide(); }

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void Backdrop::resizeEvent(QResizeEvent*)
{
    fitGameArea(*this, !windowed());
    // the screen measured at the scale before may be a pixel off: cover it exactly
    if (!windowed() && !offscreen() && isVisible() && screen() && geometry() != screen()->geometry())
        setGeometry(screen()->geometry());
    for (QObject* child : children())
        if (auto* form = qobject_cast<Form*>(child)) form->centre();
}

} // namespace platform
