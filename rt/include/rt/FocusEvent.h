#pragma once
// focusOut to the object losing the stage's focus, then focusIn to the one gaining it; both bubble.
// relatedObject is the other one of the two (null for none).
#include <memory>
#include <string_view>

#include "rt/Event.h"

namespace rt {

class DisplayObject;

class FocusEvent : public Event {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    FocusEvent(std::string_view type, std::shared_ptr<DisplayObject> relatedObject)
        : Event(type, true), relatedObject_(std::move(relatedObject)) {}

    const std::shared_ptr<DisplayObject>& relatedObject() const { return relatedObject_; }

private:
    std::shared_ptr<DisplayObject> relatedObject_;
};

}  // namespace rt
