// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the modal screens that a game step opens one after another: each time a screen of
// a watched type becomes the active one, its handler runs inside that screen's modal loop.
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/Form.h"
#include "platform/Forms.h"

namespace support {

class ModalWatch {
public:
    // A timer is never re-entered, so each look is a single shot of its own: a handler that
    // opens a further modal screen is answered from that screen's loop.
    ModalWatch() { schedule(); }

    // Runs `handle` on every screen of type F that becomes active; the handler should close it
    // (or leave it to another step of the test).
    template <class F>
    ModalWatch& on(std::function<void(F&)> handle)
    {
        handlers_.push_back([handle](platform::Form* form) {
            F* f = dynamic_cast<F*>(form);
            if (f) handle(*f);
            return f != nullptr;
        });
        return *this;
    }

    // The screens handled so far, by class name, in order ("frmPrm frmFrdOpt").
    QString seen;

private:
    void schedule()
    {
        QTimer::singleShot(1, &guard_, [this] {
            schedule();
            poll();
        });
    }

    void poll()
    {
        platform::Form* active = platform::Forms::active();
        if (!active || active == last_.data() || active->Unloaded()) return;
        // a screen whose handler is still running (it opened another) is not answered again
        for (const auto& b : busy_)
            if (b == active) return;
        last_ = active;
        const QString name = QString::fromLatin1(active->metaObject()->className());
        for (auto& handler : handlers_) {
            const int at = seen.size();
            seen += (seen.isEmpty() ? "" : " ") + name;
            busy_.emplace_back(active);
            const bool handled = handler(active);
            busy_.pop_back();
            if (handled) return;
            seen.truncate(at);
        }
    }

    QObject guard_;
    std::vector<QPointer<platform::Form>> busy_;
    QPointer<platform::Form> last_;
    std::vector<std::function<bool(platform::Form*)>> handlers_;
};

}  // namespace support
