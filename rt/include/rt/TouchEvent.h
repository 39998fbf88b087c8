#pragma once
// Touch point events: touchBegin, touchMove and touchEnd, all bubbling. Each point keeps its
// touchPointID from begin to end. The primary point (the mouse, or the first finger down while no
// other point is down) also drives the mouse events.
#include <string_view>

#include "rt/Event.h"
#include "rt/Point.h"

namespace rt {

class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touchBegin";
    static constexpr std::string_view TOUCH_MOVE = "touchMove";
    static constexpr std::string_view TOUCH_END = "touchEnd";

    TouchEvent(std::string_view type, int touchPointID, bool isPrimaryTouchPoint, Point stagePoint, Point localPoint)
        : Event(type, true), touchPointID_(touchPointID), primary_(isPrimaryTouchPoint), stage_(stagePoint),
          local_(localPoint) {}

    int touchPointID() const { return touchPointID_; }
    bool isPrimaryTouchPoint() const { return primary_; }
    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }

private:
    int touchPointID_;
    bool primary_;
    Point stage_;
    Point local_;
};

}  // namespace rt
