#pragma once
// A periodic schedule on the millisecond clock: ticks at first + k * period, where the period may be a
// fraction (frames at 1000/60 ms) and tick times are rounded down to whole milliseconds, as the clock is. A late tick is taken once and the ticks it missed are dropped, so
// whatever uses a cadence never bursts to catch up, and an on-time one keeps its phase without drift.
#include <cstdint>

namespace rt {

class Cadence {
public:
    Cadence(std::int64_t firstDueMs, std::int64_t periodNumerator, std::int64_t periodDenominator = 1)
        : firstMs_(firstDueMs), numerator_(periodNumerator), denominator_(periodDenominator) {}

    std::int64_t dueMs() const { return firstMs_ + index_ * numerator_ / denominator_; }

    // Whether a tick is due at nowMs; if so it is taken, and the next is the first tick after nowMs.
    bool take(std::int64_t nowMs) {
        if (nowMs < dueMs()) return false;
        index_ = ceilDiv((nowMs - firstMs_ + 1) * denominator_, numerator_);
        return true;
    }

private:
    static std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

    std::int64_t firstMs_;
    std::int64_t numerator_;
    std::int64_t denominator_;
    std::int64_t index_ = 0;
};

}  // namespace rt
