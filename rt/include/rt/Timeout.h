#pragma once
// One-shot timeouts: the callback runs once, on the main thread, in the first loop pass at or after
// delayMs from now (a delay of 0 or less means the next pass). Ids are never 0, so 0 can stand for
// "no timeout"; clearing an id that has fired or was cleared does nothing.
#include <cstdint>
#include <functional>

#include "rt/TimerQueue.h"

namespace rt {

using TimeoutId = TimerQueue::EntryId;

TimeoutId setTimeout(std::function<void()> callback, std::int64_t delayMs);
void clearTimeout(TimeoutId id);

}  // namespace rt
