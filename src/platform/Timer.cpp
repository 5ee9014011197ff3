#include "platform/Timer.h"

#include <QPointer>

namespace platform {

namespace {
bool clockStopped = false;
}

void Timer::setClockStopped(bool stopped) { clockStopped = stopped; }

Timer::Timer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(std::max(0, intervalMs)), enabled_(enabled)
{
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    restart();
}

void Timer::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    restart();
}

void Timer::retime(int ms)
{
    if (!enabled_ || interval_ <= 0 || ms <= 0 || !since_.isValid() || clockStopped) {
        setInterval(ms);
        return;
    }
    interval_ = ms;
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
    if (enabled_ && interval_ > 0 && !clockStopped) {
        timer_.start(interval_);
        since_.start();
    } else
        timer_.stop();
}

void Timer::tick()
{
    since_.start();
    if (timer_.interval() != interval_ && !clockStopped) timer_.start(interval_); // after a retime
    if (busy_ || !onTimer) return;
    busy_ = true;
    QPointer<Timer> alive(this);
    const auto handler = onTimer; // the handler may replace itself
    handler();
    if (alive) busy_ = false;
}

} // namespace platform
