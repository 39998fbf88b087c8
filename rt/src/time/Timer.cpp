/*
 * Runs a repeating timer on the shared queue with one pending entry at a time. start() sets the
 * cadence, and each tick counts itself, queues its successor if more are due, then dispatches its
 * events.
 */
#include "rt/Timer.h"

#include <algorithm>

#include "rt/Clock.h"
#include "rt/TimerEvent.h"
#include "rt/Trace.h"

namespace rt {
namespace {

std::int64_t validDelay(std::int64_t delayMs) {
    if (delayMs < 0) trace("[Timer] negative delay " + std::to_string(delayMs) + " taken as 1 ms");
    return std::max<std::int64_t>(delayMs, 1);
}

}  // namespace

Timer::Timer(std::int64_t delayMs, int repeatCount) : delayMs_(validDelay(delayMs)), repeatCount_(repeatCount) {}

// The queued task holds a raw pointer to this timer, so it must be cancelled before the timer
// goes.
Timer::~Timer() { stop(); }

void Timer::setDelay(std::int64_t delayMs) {
    delayMs_ = validDelay(delayMs);
    if (running()) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int repeatCount) {
    repeatCount_ = repeatCount;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start() {
    if (running()) return;
    cadence_ = Cadence(getTimer() + delayMs_, delayMs_);
    scheduleNext();
}

void Timer::stop() {
    TimerQueue::instance().cancel(entry_);
    entry_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::scheduleNext() {
    entry_ = TimerQueue::instance().schedule(cadence_.dueMs(), [this] { tick(); });
}

void Timer::tick() {
    // A listener may drop the last outside reference; this one keeps a shared timer alive until
    // tick() returns.
    auto keepAlive = weak_from_this().lock();
    entry_ = 0;
    ++currentCount_;
    bool complete = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // The next entry is queued before dispatching, so a listener's stop() can cancel it. With a
    // repeat count of 3, the third tick queues nothing.
    if (!complete) {
        cadence_.take(getTimer());
        scheduleNext();
    }
    TimerEvent tickEvent(TimerEvent::TIMER);
    dispatchEvent(tickEvent);
    if (complete) {
        TimerEvent completeEvent(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(completeEvent);
    }
}

}  // namespace rt
