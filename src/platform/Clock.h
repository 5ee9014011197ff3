// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>

namespace platform {

// The local date and time; every clock read of the game goes through here.
QDateTime now();

// Tests fix the clock to a moment, and release it again.
void pinClock(const QDateTime& moment);
void unpinClock();

} // namespace platform
