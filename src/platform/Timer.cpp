// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Timer.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace platform {

namespace {
// While true, timers ignore the wall clock and fall due against steppedNow. Only stepTimers moves
// steppedNow on.
bool stepped = false;
qint64 steppedNow = 0;   // the stepped time (ms)
bool clockStopped = false;
// Counts timers whose destructor ran while their handler was still running. It is never reset.
int destroyedBusy = 0;

// Registry of every live Timer in construction order. setStepped and stepTimers walk it, and the
// destructor takes the timer out of it.
std::vector<Timer*>& timers()
{
    static std::vector<Timer*> all;   // oldest first
    return all;
}
}  // namespace

void Timer::setClockStopped(bool stopped) { clockStopped = stopped; }

Timer::Timer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(std::max(0, intervalMs)), enabled_(enabled)
{
    timers().push_back(this);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    // restart runs last, so the first count starts only once the timer is registered and its
    // timeout is connected.
    restart();
}

Timer::~Timer()
{
    if (busy_) ++destroyedBusy;
    std::erase(timers(), this);
}

int Timer::destroyedWhileBusy() { return destroyedBusy; }

void Timer::setStepped(bool on)
{
    stepped = on;
    for (Timer* timer : timers()) timer->restart();
}

void Timer::stepTimers(int ms)
{
    // A negative step counts as 0, so the stepped clock never goes back.
    const qint64 until = steppedNow + std::max(0, ms);
    for (;;) {
        Timer* next = nullptr;
        // Picks the earliest due timer. The strict < makes the oldest timer win a tie.
        for (Timer* timer : timers())
            if (timer->due_ >= 0 && timer->due_ <= until && (!next || timer->due_ < next->due_)) next = timer;
        if (!next) break;
        // max keeps steppedNow from going back if a due time lies before it.
        steppedNow = std::max(steppedNow, next->due_);
        // tick sets due_ to steppedNow + interval_. With interval 100, due 100 and a step of 250,
        // the timer fires at 100 and 200, then waits for 300.
        next->tick();
    }
    // The clock ends at until even when nothing fired.
    steppedNow = until;
}

void Timer::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    restart();
}

void Timer::retime(int ms)
{
    // A timer that is not counting takes the plain path, which starts its count afresh.
    if (!enabled_ || interval_ <= 0 || ms <= 0 || clockStopped || (stepped ? due_ < 0 : !since_.isValid())) {
        setInterval(ms);
        return;
    }
    interval_ = ms;
    if (stepped)
        due_ = std::max(steppedNow, last_ + ms);
    else
        timer_.start(int(std::max<qint64>(0, ms - since_.elapsed())));
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    restart();
}

void Timer::setPrecise(bool on)
{
    timer_.setTimerType(on ? Qt::PreciseTimer : Qt::CoarseTimer);
    restart();
}

void Timer::restart()
{
    // Cleared first so a stopped timer is never picked by stepTimers.
    due_ = -1;
    if (stepped) {
        timer_.stop();
        if (enabled_ && interval_ > 0) {
            last_ = steppedNow;
            due_ = steppedNow + interval_;
        }
    } else if (enabled_ && interval_ > 0 && !clockStopped) {
        timer_.start(interval_);
        since_.start();
    } else
        timer_.stop();
}

void Timer::tick()
{
    if (stepped) {
        last_ = steppedNow;
        due_ = steppedNow + interval_;
    } else {
        since_.start();
        if (timer_.interval() != interval_ && !clockStopped) timer_.start(interval_); // after a retime
    }
    // A tick during the handler is dropped, and so is one with no handler, though the count still
    // moves on above.
    if (busy_ || !onTimer) return;
    busy_ = true;
    // QPointer notices if the handler deleted this timer. busy_ is then left alone, and the
    // destructor has already counted it.
    QPointer<Timer> alive(this);
    // The copy keeps the running callable alive even if the handler assigns onTimer.
    const auto handler = onTimer; // the handler may replace itself
    handler();
    if (alive) busy_ = false;
}

} // namespace platform
