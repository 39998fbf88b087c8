#pragma once
// Pointer events of the mouse and of the primary touch point.
//
// All bubble except rollOver and rollOut, which go to each object that the pointer enters or leaves,
// an object and its children counting as one area. The stage point is in stage pixels (outside the
// stage while a press is held and the pointer is dragged off it); the local point is in the target's
// own coordinates. relatedObject is, for over and out, the object the pointer came from or went to.
// delta is, for mouseWheel, how far the wheel turned: notches, positive away from the user (a smooth
// wheel or a touchpad gives fractions); 0 for every other type.
#include <memory>
#include <string_view>

#include "rt/Event.h"
#include "rt/Point.h"

namespace rt {

class DisplayObject;

class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view DOUBLE_CLICK = "doubleClick";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string_view type, Point stagePoint, Point localPoint, bool buttonDown,
               std::shared_ptr<DisplayObject> relatedObject = nullptr, double delta = 0)
        : Event(type, type != ROLL_OVER && type != ROLL_OUT),
          stage_(stagePoint),
          local_(localPoint),
          buttonDown_(buttonDown),
          relatedObject_(std::move(relatedObject)),
          delta_(delta) {}

    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    double localX() const { return local_.x; }
    double localY() const { return local_.y; }
    bool buttonDown() const { return buttonDown_; }
    const std::shared_ptr<DisplayObject>& relatedObject() const { return relatedObject_; }
    double delta() const { return delta_; }

private:
    Point stage_;
    Point local_;
    bool buttonDown_;
    std::shared_ptr<DisplayObject> relatedObject_;
    double delta_;
};

}  // namespace rt
