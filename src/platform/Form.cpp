// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include "platform/Backdrop.h"
#include "platform/Control.h"
#include "platform/FormStack.h"
#include "platform/Forms.h"
#include "platform/KeyCodes.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace platform {

namespace detail {

// A function-local static, created on first use and shared by Form, Forms and the key preview.
FormStack& formStack()
{
    static FormStack stack;
    return stack;
}

namespace {

// Removes every occurrence; a form that is not in the list leaves it unchanged.
void erase(std::vector<Form*>& list, Form* form)
{
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

// A null widget is never inside; the screen itself counts as inside.
bool inside(const QWidget* widget, const Form* form)
{
    return widget && (widget == form || form->isAncestorOf(widget));
}

// Focus to the screen's first control that takes the focus, or to the screen itself.
void focusInto(Form* form)
{
    // A focus already somewhere in the screen is left where it is, so refreshing the activation
    // does not pull it off the control the player chose.
    if (inside(QApplication::focusWidget(), form)) return;
    if (form->window()->isVisible()) form->window()->activateWindow();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // isVisibleTo(form) skips controls hidden within the screen while still accepting them
        // when the screen itself is hidden; the first match in findChildren order wins.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    form->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace

// Focus is set on every call, for example when a modal screen above closes, but Form_Activate runs
// only when the active screen changes. A disabled (blocked) screen gets no focus.
void refreshActive()
{
    FormStack& stack = formStack();
    Form* next = Forms::active();
    if (next && next->isEnabled()) focusInto(next);
    if (next == stack.active) return;
    // Recorded before Form_Activate runs, so a refreshActive called from inside that handler sees
    // no change and does not call it again.
    stack.active = next;
    if (next) next->Form_Activate();
}

void updateBlocking()
{
    FormStack& stack = formStack();
    // a modal screen that has hidden or unloaded blocks nothing, even before its loop returns
    Form* top = nullptr;
    // Innermost modal first: the top one is the first that is neither hidden nor unloaded. With
    // none, `top` stays null and every screen is enabled.
    for (auto it = stack.modal.rbegin(); it != stack.modal.rend() && !top; ++it)
        if (!(*it)->isHidden() && !(*it)->Unloaded()) top = *it;
    for (Form* form : stack.all) {
        // Every screen but the top modal one is blocked, modal screens lower in the stack
        // included.
        const bool blocked = top && form != top;
        // WA_ForceDisabled reflects the screen's own explicit disabling, so the base setEnabled is
        // called only when the state has to change.
        if (form->testAttribute(Qt::WA_ForceDisabled) != blocked) form->QWidget::setEnabled(!blocked);
    }
}

} // namespace detail

// The key preview of every screen, as one application-wide event filter.
class KeyPreview : public QObject {
public:
    using QObject::QObject;

    // A single filter, owned by qApp, on the application object, so it sees every key event for
    // every object before that object does.
    static void install()
    {
        static KeyPreview* preview = nullptr;
        if (!preview) {
            preview = new KeyPreview(qApp);
            qApp->installEventFilter(preview);
        }
    }

    bool eventFilter(QObject* object, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        // the key is on its way to the control, after the preview (see below)
        if (e == delivering_) return false;
        auto* target = qobject_cast<QWidget*>(object);
        if (!target) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        // Taken on any screen and never delivered. Only a fresh press acts, and queued, so the
        // relayout happens after this event is done; releases and repeats are just swallowed.
        if (switchesFullScreen(*key)) {
            // after this event: the switch lays every window out anew
            if (e->type() == QEvent::KeyPress && !key->isAutoRepeat())
                QMetaObject::invokeMethod(qApp, [] { backdrop().switchFullScreen(); }, Qt::QueuedConnection);
            e->accept();
            return true;
        }
        int code = keyCode(*key);
        // Keys with no classic code go through Qt untouched.
        if (code == 0) return false;
        Form* form = formOf(target);
        if (!form) {
            // the backdrop itself has the keyboard: the key is for the active screen
            Backdrop* back = detail::existingBackdrop();
            Form* active = Forms::active();
            // Only a key sent to the backdrop itself, while the active screen lies on the backdrop
            // (not a top-level one), goes to that screen.
            if (target != back || !active || active->parentWidget() != back) return false;
            form = active;
            target = active;
        }
        // A blocked screen, a disabled target, or a screen that is unloaded but not yet deleted
        // swallows the key.
        if (!form->isEnabled() || !target->isEnabled() || form->Unloaded()) {
            e->accept(); // a screen under a modal one takes no keys
            return true;
        }
        const int shift = shiftState(key->modifiers());
        // The handler may destroy the target; the QPointer turns null if it does.
        QPointer<QWidget> alive(target);
        if (e->type() == QEvent::KeyPress)
            form->Form_KeyDown(code, shift);
        else if (!key->isAutoRepeat())
            form->Form_KeyUp(code, shift);
        // A handler that set KeyCode to 0 consumed the key, and it is not delivered.
        if (code != 0 && alive) {
            // Deliver it now: left to Qt, a key the control ignores would travel up to the
            // screen and be previewed a second time.
            QEvent* outer = delivering_;
            // The outer pointer is restored afterwards, so a key sent from inside a handler is
            // delivered and previewed correctly.
            delivering_ = e;
            QCoreApplication::sendEvent(alive, e);
            delivering_ = outer;
        }
        // Accepted either way, so the event does not travel on to the parents.
        e->accept();
        return true;
    }

private:
    // F11 and Alt+Enter, on every screen, before the screen sees them.
    static bool switchesFullScreen(const QKeyEvent& key)
    {
        return key.key() == Qt::Key_F11 ||
               ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && (key.modifiers() & Qt::AltModifier));
    }

    // The nearest Form, starting with the widget itself; nullptr for the backdrop and for widgets
    // outside any screen.
    static Form* formOf(QWidget* w)
    {
        for (; w; w = w->parentWidget())
            if (auto* form = qobject_cast<Form*>(w)) return form;
        return nullptr;
    }

    QEvent* delivering_ = nullptr;
};

// TopLevel: a frameless window with no parent. Otherwise a plain child of the backdrop.
Form::Form(int width, int height, Window window)
    : QWidget(window == Window::TopLevel ? nullptr : &backdrop(),
              window == Window::TopLevel ? Qt::Window | Qt::FramelessWindowHint : Qt::Widget)
{
    KeyPreview::install();
    setFixedSize(width, height);
    // Tracking gives mouseMoveEvent, and so Form_MouseMove, also with no button held.
    setMouseTracking(true);
    // Tab and clicks never give the screen itself the focus.
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills every exposed part, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The base setVisible, so the override's modal and activation bookkeeping does not run for a
    // screen that was never shown.
    QWidget::setVisible(false); // loaded, not shown
    detail::formStack().all.push_back(this);
    // A screen created while a modal one is up is disabled at once.
    detail::updateBlocking();
    centre();
}

Form::~Form()
{
    detail::FormStack& stack = detail::formStack();
    detail::erase(stack.all, this);
    detail::erase(stack.modal, this);
    detail::erase(stack.shown, this);
    if (stack.active == this) stack.active = nullptr;
    Forms::forget(this);
    // `loop_` still points at the QEventLoop on ShowModal's stack; quitting it lets ShowModal
    // return, and ShowModal checks its QPointer before touching members.
    if (loop_) loop_->quit();
    detail::updateBlocking();
}

bool Form::Modal() const
{
    const auto& modal = detail::formStack().modal;
    return std::find(modal.begin(), modal.end(), this) != modal.end();
}

void Form::setPlace(int left, int top)
{
    place_ = QPoint(left, top);
    centre();
}

void Form::centre()
{
    // With a place, the offset is from the top-left corner of a 1024 × 768 area centred on the
    // parent: a parent of 1280 × 800 and place (100, 50) give move(128 + 100, 16 + 50) = (228,
    // 66).
    if (QWidget* parent = parentWidget(); parent && place_) {
        move((parent->width() - 1024) / 2 + place_->x(), (parent->height() - 768) / 2 + place_->y());
    } else if (QWidget* parent = parentWidget()) {
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

void Form::raiseAndShow()
{
    // A screen on a hidden backdrop would stay unseen, so the backdrop is shown first.
    if (parentWidget() && parentWidget()->isHidden()) backdrop().Show();
    centre();
    QWidget::setVisible(true);
    // (the offscreen platform cannot raise windows and says so)
    if (!isWindow() || QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    if (isWindow()) activateWindow();
    detail::FormStack& stack = detail::formStack();
    // Moved to the end of `shown`, so it counts as the latest shown for Forms::active.
    detail::erase(stack.shown, this);
    stack.shown.push_back(this);
}

void Form::Show()
{
    // An unloaded screen waits for deletion and is never shown again.
    if (unloaded_) return;
    raiseAndShow();
    detail::refreshActive();
}

void Form::ShowModal()
{
    // A screen already running its own modal loop returns at once.
    if (unloaded_ || loop_) return;
    detail::FormStack& stack = detail::formStack();
    // Pushed before updateBlocking, so this screen is the top modal one that stays enabled.
    stack.modal.push_back(this);
    raiseAndShow();
    detail::updateBlocking();
    QPointer<Form> alive(this);
    detail::refreshActive();
    // Form_Activate may hide, unload or destroy the screen; then no loop runs at all.
    if (alive && !isHidden() && !unloaded_) {
        QEventLoop loop;
        loop_ = &loop;
        // Blocks here until setVisible(false), Unload or the destructor quits the loop; events,
        // and so every screen's timers, keep running inside it.
        loop.exec();
        // If the screen was destroyed during the loop, its destructor already took it off every
        // list, and no member is touched.
        if (alive) loop_ = nullptr;
    }
    if (alive) detail::erase(stack.modal, this);
    detail::updateBlocking();
    // The blocking and the activation are worked out again, so the screen below becomes the active
    // one.
    detail::refreshActive();
}

void Form::Hide() { setVisible(false); }

void Form::setVisible(bool visible)
{
    // Read before the change: only a shown-to-hidden transition does the bookkeeping below.
    const bool wasShown = !isHidden();
    QWidget::setVisible(visible);
    if (visible || !wasShown) return;
    if (loop_) {
        loop_->quit(); // ShowModal hands the activation on when its loop has returned
        // updateBlocking skips a hidden modal screen, so the others take input again before the
        // loop has returned.
        detail::updateBlocking();
    } else {
        // A screen that is not modal hands the activation on straight away.
        detail::refreshActive();
    }
}

void Form::Unload()
{
    // A second Unload does nothing.
    if (unloaded_) return;
    unloaded_ = true;
    Form_Unload();
    // Timers that are children of the screen are stopped after Form_Unload, so none fires while
    // the screen waits for deletion.
    for (Timer* timer : findChildren<Timer*>()) timer->setEnabled(false);
    // Forgotten, so the next Forms::get builds a new screen of this type.
    Forms::forget(this);
    detail::erase(detail::formStack().shown, this);
    setVisible(false);
    // setVisible does nothing for a screen already hidden, so the modal loop is quit here as well.
    if (loop_) loop_->quit(); // also when it was hidden already
    // Deleted once control is back in the event loop; ShowModal's QPointer sees that.
    deleteLater();
}

void Form::setBackColor(QColor color)
{
    back_ = color;
    update();
}

void Form::setDialogFrame(bool on)
{
    dialogFrame_ = on;
    update();
}

void Form::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // part by part: filling into a clip of many rectangles is very much slower
    for (const QRect& part : e->region()) {
        p.setClipRect(part);
        p.fillRect(part, back_);
    }
    p.setClipping(false);
    // The frame is drawn over the fill: light outer and white inner lines on the top and left,
    // dark outer and grey inner lines on the bottom and right. A 100-pixel-wide screen has its
    // right lines at x = 99 and x = 98.
    if (!dialogFrame_) return;
    const int w = width(), h = height();
    p.fillRect(0, 0, w, 1, QColor(0xD4, 0xD0, 0xC8));
    p.fillRect(0, 0, 1, h, QColor(0xD4, 0xD0, 0xC8));
    p.fillRect(1, 1, w - 2, 1, Qt::white);
    p.fillRect(1, 1, 1, h - 2, Qt::white);
    p.fillRect(0, h - 1, w, 1, QColor(0x40, 0x40, 0x40));
    p.fillRect(w - 1, 0, 1, h, QColor(0x40, 0x40, 0x40));
    p.fillRect(1, h - 2, w - 2, 1, QColor(0x80, 0x80, 0x80));
    p.fillRect(w - 2, 1, 1, h - 2, QColor(0x80, 0x80, 0x80));
}

void Form::mousePressEvent(QMouseEvent* e)
{
    // Positions are in the screen's pixels.
    Form_MouseDown(mouseButton(e->button()), shiftState(e->modifiers()), e->position().x(), e->position().y());
}

// A double click counts as a second press, so each quick click gives its own Form_MouseDown.
void Form::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void Form::mouseMoveEvent(QMouseEvent* e)
{
    // While moving, the button argument is the mask of every button held.
    Form_MouseMove(mouseButtons(e->buttons()), shiftState(e->modifiers()), e->position().x(), e->position().y());
}

} // namespace platform
