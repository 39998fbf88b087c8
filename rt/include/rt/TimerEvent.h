#pragma once
// The events of a Timer: "timer" on every tick, then "timerComplete" after the last one.
#include <string_view>

#include "rt/Event.h"

namespace rt {

class TimerEvent : public Event {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string_view type) : Event(type) {}
};

}  // namespace rt
