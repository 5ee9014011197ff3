// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Backdrop.h"

#include "platform/Form.h"
#include "platform/FormStack.h"
#include "platform/GameScale.h"
#include "platform/ScreenSetup.h"
#include "platform/ShrunkView.h"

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

// The screen's size in device pixels.
QSizeF devicePixels(const QScreen& screen) { return QSizeF(screen.geometry().size()) * screen.devicePixelRatio(); }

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

Backdrop::~Backdrop() { delete shrunk_; } // the view lets go of the backdrop first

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
    playerWindow().activateWindow();
}

void Backdrop::switchFullScreen()
{
    setWindowed(!windowed());
    if (isVisible()) {
        showAsChosen();
        playerWindow().activateWindow();
    }
}

QWidget& Backdrop::playerWindow()
{
    if (shrunk_) return *shrunk_;
    return *this;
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
    // a screen too small for the game area, found before the backdrop was first a window
    if (!shrunk_ && !shownOnce_ && scaleFollowsScreen() && screen && shrinkScale(devicePixels(*screen)) < 1)
        shrunk_ = new ShrunkView(*this);
    if (shrunk_) show(); // in the view
    QWidget& win = playerWindow();
    if (!windowed()) {
        win.setMinimumSize(0, 0);
        win.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        win.setGeometry(whole); // also where no window manager makes it full screen
        win.showFullScreen();
        win.raise();
        return;
    }
    // A window, centred on the free part of its screen.
    const QRect free = screen ? screen->availableGeometry() : whole;
    QSize size = GameArea;
    if (shrunk_) size = (QSizeF(GameArea) * shrinkScale(QSizeF(free.size()) * WindowShare)).toSize();
    else if (scaleFollowsScreen() && screen) size = newWindowSize(*screen, WindowShare);
    else setFixedSize(GameArea);
    win.showNormal();
    win.setGeometry(QRect(free.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void Backdrop::Hide()
{
    hide();
    if (shrunk_) shrunk_->hide();
}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void Backdrop::resizeEvent(QResizeEvent*)
{
    if (!shrunk_) { // in a view, the view sizes it
        fitGameArea(*this, !windowed());
        // the screen measured at the scale before may be a pixel off: cover it exactly
        if (!windowed() && !offscreen() && isVisible() && screen() && geometry() != screen()->geometry())
            setGeometry(screen()->geometry());
    }
    for (QObject* child : children())
        if (auto* form = qobject_cast<Form*>(child)) form->centre();
}

} // namespace platform
