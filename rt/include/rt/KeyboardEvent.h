#pragma once
// keyDown and keyUp: sent to the object with the stage's focus (the stage when none has it) and
// bubbling up to the stage. Cancelable: a listener that calls preventDefault() on a keyDown of Back
// keeps the host from its default action (closing the application). keyCode is one of the Keyboard
// codes; charCode is the character the key types (0 for none).
#include <cstdint>
#include <string_view>

#include "rt/Event.h"

namespace rt {

class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, std::uint32_t keyCode, std::uint32_t charCode = 0)
        : Event(type, true, true), keyCode_(keyCode), charCode_(charCode) {}

    std::uint32_t keyCode() const { return keyCode_; }
    std::uint32_t charCode() const { return charCode_; }

private:
    std::uint32_t keyCode_;
    std::uint32_t charCode_;
};

}  // namespace rt
