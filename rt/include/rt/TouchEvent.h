#pragma once
// Touch point events: touchBegin, touchMove and touchEnd, all bubbling. Each point keeps its
// touchPointID from begin to end. The primary point (the mouse, or the first finger down while no
// other point is down) also drives the mouse events.
#include <string_view>

#include "rt/Event.h"
#include "rt/MouseEvent.h"

namespace rt {

class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    using Position = MouseEvent::Position;

    TouchEvent(std::string_view type, int touchPointID, bool isPrimaryTouchPoint, Position position)
        : Event(type, true), touchPointID_(touchPointID), primary_(isPrimaryTouchPoint), position_(position) {}

    int touchPointID() const { return touchPointID_; }
    bool isPrimaryTouchPoint() const { return primary_; }
    double stageX() const { return position_.stageX; }
    double stageY() const { return position_.stageY; }
    double localX() const { return position_.localX; }
    double localY() const { return position_.localY; }

private:
    int touchPointID_;
    bool primary_;
    Position position_;
};

}  // namespace rt
