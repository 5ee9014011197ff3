#include "platform/Forms.h"

#include "platform/FormStack.h"
#include "platform/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <map>

namespace platform {

namespace {
std::map<std::type_index, Form*>& registry()
{
    static std::map<std::type_index, Form*> forms;
    return forms;
}

bool live(const Form* form) { return !form->isHidden() && !form->Unloaded(); }
} // namespace

Form* Forms::find(std::type_index type)
{
    const auto it = registry().find(type);
    return it == registry().end() ? nullptr : it->second;
}

void Forms::add(std::type_index type, Form* form)
{
    registry()[type] = form;
    form->key_ = type;
}

void Forms::forget(Form* form)
{
    if (!form->key_) return;
    const auto it = registry().find(*form->key_);
    if (it != registry().end() && it->second == form) registry().erase(it);
    form->key_.reset();
}

void Forms::unloadAll()
{
    std::vector<Form*> forms;
    for (const auto& entry : registry()) forms.push_back(entry.second);
    for (Form* form : forms) form->Unload();
}

Form* Forms::active()
{
    const detail::FormStack& stack = detail::formStack();
    for (auto it = stack.modal.rbegin(); it != stack.modal.rend(); ++it)
        if (live(*it)) return *it;
    for (auto it = stack.shown.rbegin(); it != stack.shown.rend(); ++it)
        if (live(*it)) return *it;
    return nullptr;
}

std::vector<Form*> Forms::all() { return detail::formStack().all; }

namespace {
// The control of the active screen that has the focus, or the screen.
QWidget* keyTarget()
{
    Form* form = Forms::active();
    if (!form) return nullptr;
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == form || form->isAncestorOf(focus)) ? focus : form;
}
} // namespace

void sendKeyToActive(int keyCode, int shift)
{
    const QtKey key = qtKey(keyCode, shift);
    if (!key.key) return;
    if (QWidget* target = keyTarget()) {
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(target, &press);
    }
    // the press may have closed the screen: the release goes where the keyboard is now
    if (QWidget* target = keyTarget()) {
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(target, &release);
    }
}

void postKeyToActive(int keyCode, int shift, int delayMs)
{
    QTimer::singleShot(std::max(0, delayMs), qApp, [keyCode, shift] { sendKeyToActive(keyCode, shift); });
}

} // namespace platform
