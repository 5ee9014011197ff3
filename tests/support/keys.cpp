// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

#include "platform/Forms.h"
#include "platform/KeyCodes.h"

namespace support {

namespace {
// The control of the active screen that has the focus, or the screen.
QWidget* keyTarget()
{
    platform::Form* form = platform::Forms::active();
    if (!form) return nullptr;
    QWidget* focus = QApplication::focusWidget();
    // offscreen, a window may not have been activated yet: its own focus is where keys go
    if (!focus) focus = form->window()->focusWidget();
    return focus && (focus == form || form->isAncestorOf(focus)) ? focus : form;
}
}  // namespace

void sendKeyToActive(int keyCode, int shift)
{
    const platform::QtKey key = platform::qtKey(keyCode, shift);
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

}  // namespace support
