#pragma once
// A repeating timer: after start(), a "timer" event every delay ms; with a repeat count of n > 0 it
// stops after the n-th tick and then sends "timerComplete"; 0 (or less) repeats for ever.
//
// Ticks fire on the main thread in the host's loop pass, at most once per pass: a late tick fires once
// and the ticks it missed are dropped, while an on-time timer keeps its cadence (start + k * delay).
// stop() keeps the count, reset() stops and clears it; start() on a stopped timer begins a new delay.
// Setting the delay of a running timer starts the new delay from now. Setting the repeat count to
// at most the current count stops a running timer without "timerComplete". A delay below 1 ms is taken
// as 1 ms (once per pass). A timer that is destroyed stops; hold it by shared_ptr if one of its own
// listeners may drop it.
#include <cstdint>
#include "rt/Cadence.h"
#include "rt/EventDispatcher.h"
#include "rt/TimerQueue.h"

namespace rt {

class Timer : public EventDispatcher {
public:
    explicit Timer(std::int64_t delayMs, int repeatCount = 0);
    ~Timer() override;

    std::int64_t delay() const { return delayMs_; }
    void setDelay(std::int64_t delayMs);
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int repeatCount);
    int currentCount() const { return currentCount_; }
    bool running() const { return entry_ != 0; }

    void start();
    void stop();
    void reset();

private:
    void scheduleNext();
    void tick();

    std::int64_t delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    Cadence cadence_{0, 1};
    TimerQueue::EntryId entry_ = 0;
};

}  // namespace rt
