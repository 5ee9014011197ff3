// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <optional>

namespace platform {

namespace {
// A function-local static, so the pinned moment exists on first use, whatever the order of static
// initialisation.
std::optional<QDateTime>& pinned()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

QDateTime now()
{
    // While pinned, every call returns the same moment.
    return pinned() ? *pinned() : QDateTime::currentDateTime();
}

void pinClock(const QDateTime& moment) { pinned() = moment; }
void unpinClock() { pinned().reset(); }

} // namespace platform
