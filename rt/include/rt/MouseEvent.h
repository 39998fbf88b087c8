#pragma once
// Pointer events of the mouse and of the primary touch point.
//
// All bubble except rollOver and rollOut, which go to each object that the pointer enters or leaves,
// an object and its children counting as one area. The stage point is in stage pixels (outside the
// stage while a press is held and the pointer is dragged off it); the local point is in the target's
// own coordinates. relatedObject is, for over and out, the object the pointer came from or went to.
#include <memory>
#include <string_view>

#include "rt/Event.h"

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

    struct Position {
        double stageX = 0;
        double stageY = 0;
        double localX = 0;
        double localY = 0;
    };

    MouseEvent(std::string_view type, Position position, bool buttonDown,
               std::shared_ptr<DisplayObject> relatedObject = nullptr)
        : Event(type, type != ROLL_OVER && type != ROLL_OUT),
          position_(position),
          buttonDown_(buttonDown),
          relatedObject_(std::move(relatedObject)) {}

    double stageX() const { return position_.stageX; }
    double stageY() const { return position_.stageY; }
    double localX() const { return position_.localX; }
    double localY() const { return position_.localY; }
    bool buttonDown() const { return buttonDown_; }
    const std::shared_ptr<DisplayObject>& relatedObject() const { return relatedObject_; }

private:
    Position position_;
    bool buttonDown_;
    std::shared_ptr<DisplayObject> relatedObject_;
};

}  // namespace rt
