// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While one lives, the screens' timers run on a stepped clock instead of the wall clock:
// step(ms) fires whatever falls due, so a test that waits for a timer never depends on how
// busy the machine is.
#include "platform/Timer.h"

namespace support {

class SteppedTimers {
public:
    SteppedTimers() { platform::Timer::setStepped(true); }
    ~SteppedTimers() { platform::Timer::setStepped(false); }
    SteppedTimers(const SteppedTimers&) = delete;
    SteppedTimers& operator=(const SteppedTimers&) = delete;

    void step(int ms) { platform::Timer::stepTimers(ms); }
};

}  // namespace support
