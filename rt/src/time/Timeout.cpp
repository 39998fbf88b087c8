/*
 * Schedules callbacks on the shared timer queue by turning a delay into an absolute due time, with
 * negative delays counting as zero.
 */
#include "rt/Timeout.h"

#include <algorithm>

#include "rt/Clock.h"

namespace rt {

TimeoutId setTimeout(std::function<void()> callback, std::int64_t delayMs) {
    return TimerQueue::instance().schedule(getTimer() + std::max<std::int64_t>(delayMs, 0), std::move(callback));
}

void clearTimeout(TimeoutId id) { TimerQueue::instance().cancel(id); }

}  // namespace rt
