#include "platform/Backdrop.h"

#include "platform/Form.h"
#include "platform/FormStack.h"

#include <QCoreApplication>
#include <QGuiApplication>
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

Backdrop::Backdrop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(wanted());
}

void Backdrop::Show()
{
    if (offscreen()) {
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
