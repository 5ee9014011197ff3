// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the menu's tests: the menu screen at a given point of its life, a program end
// awaited, and a modal dialog seen and answered.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QTimer>

#include "platform/Backdrop.h"
#include "platform/Forms.h"
#include "platform/Label.h"
#include "shell/frmMnu.h"
#include "state/script.h"
#include "support/keys.h"

namespace support {

// Every line of the label's text within its height (the label cuts off what lies below).
inline bool Fits(const platform::Label& label)
{
    const QFontMetrics fm = label.fontMetrics();
    return (label.lines().size() - 1) * fm.height() + fm.ascent() <= label.Height();
}

// Where a screen stands in the 1024 × 768 game area in the middle of the backdrop.
inline QPoint InArea(const platform::Form& f)
{
    const QSize b = platform::backdrop().size();
    return f.pos() - QPoint((b.width() - 1024) / 2, (b.height() - 768) / 2);
}

// The menu screen shown, its intro run to the end: the panel shows.
inline frmMnu& MenuPanel()
{
    frmMnu& m = platform::Forms::get<frmMnu>();
    m.Show();
    m.lblSkpInt_Click();
    while (m.tmrAnm.Enabled()) m.tmrAnm_Timer();
    return m;
}

// Runs the application's event loop until the program ends itself; its exit code, or -1 when
// it has not ended within timeoutMs.
inline int RunToEnd(int timeoutMs = 3000)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    watchdog.start(timeoutMs);
    return QCoreApplication::exec();
}

// At the next turn of the event loop: the name of the screen then active, then a key to it.
inline void AnswerActive(QString& seen, int keyCode)
{
    QTimer::singleShot(0, [&seen, keyCode] {
        platform::Form* f = platform::Forms::active();
        seen = f ? QString::fromLatin1(f->metaObject()->className()) : QString();
        support::sendKeyToActive(keyCode);
    });
}

}  // namespace support
