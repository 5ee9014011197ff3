#include "platform/Backdrop.h"

#include "platform/Form.h"
#include "platform/FormStack.h"
#include "platform/ScreenSetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>

namespace platform {

namespace {
Backdrop* theBackdrop = nullptr;

void destroyBackdrop()
{
    delete theBackdrop;
    theBackdrop = nullptr;
}

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

QSize wanted()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize();
    return size.expandedTo(QSize(1024, 768));
}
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

// With --window the backdrop is a normal window of the game's size, beside the player's others.
Backdrop::Backdrop()
    : QWidget(nullptr, windowed() ? Qt::Window : Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (windowed()) {
        setWindowTitle(QStringLiteral("Nebrax"));
        setWindowIcon(QIcon(QStringLiteral(":/icon256.png")));
        setFixedSize(1024, 768);
    } else {
        resize(wanted());
    }
}

void Backdrop::Show()
{
    if (windowed()) {
        show();
    } else if (offscreen()) {
        setGeometry(QRect(QPoint(0, 0), wanted()));
        show();
    } else {
        showFullScreen();
        raise();
    }
    activateWindow();
}

void Backdrop::Hide() { hide(); }

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}

void Backdrop::resizeEvent(QResizeEvent*)
{
    for (QObject* child : children())
        if (auto* form = qobject_cast<Form*>(child)) form->centre();
}

} // namespace platform
