// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen's timer: fires its handler every Interval milliseconds while Enabled.
//
// Setting Enabled (even to true again) or Interval starts the count afresh. An interval of
// 0 never fires. The handler is never re-entered: a tick that comes while the handler is
// still running (say inside a modal screen it opened) is dropped. A timer belongs to its
// screen (its QObject parent); unloading the screen stops it.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent, int intervalMs = 0, bool enabled = false);
    ~Timer() override;

    void setInterval(int ms);
    // Changes the interval of a running timer without starting its count afresh: the next
    // firing comes ms after the last one (or after the start), at once if that has passed.
    // A timer that is not running just takes the interval.
    void retime(int ms);
    int Interval() const { return interval_; }
    void setEnabled(bool on);
    bool Enabled() const { return enabled_; }
    // Qt::PreciseTimer instead of the default coarse timer.
    void setPrecise(bool on);
    // True while the handler runs.
    bool Busy() const { return busy_; }

    // Fires now, as a due tick does (dropped while the handler runs). With the clock stopped
    // (setClockStopped) no timer fires by itself: a driver fires them instead, as fast as it
    // likes, with the game unchanged otherwise.
    void fire() { tick(); }
    static void setClockStopped(bool stopped);

    // Timers destroyed while their handler still ran (their screen deleted under the handler,
    // say by a nested event loop): the handler then goes on in a deleted screen. A checker
    // (the autopilot) watches this count.
    static int destroyedWhileBusy();

    std::function<void()> onTimer;

    // Tests take every timer off the wall clock: while stepped, no timer fires by itself and
    // stepTimers(ms) moves the time on by ms, firing each timer as often as it falls due, the
    // earliest first. Switching either way starts every running timer's count afresh.
    static void setStepped(bool on);
    static void stepTimers(int ms);

private:
    void restart();
    void tick();

    QTimer timer_;
    QElapsedTimer since_; // since the start or the last firing
    int interval_;
    bool enabled_;
    bool busy_ = false;
    qint64 last_ = 0;  // stepped: the start or the last firing
    qint64 due_ = -1;  // stepped: the next firing, -1 while stopped
};

} // namespace platform
