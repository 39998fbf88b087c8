#pragma once
// textInput: text typed on the host (UTF-8, after the keyboard layout and input method), sent to the
// object with the stage's focus and bubbling. Cancelable: an input field adds the text unless a
// listener prevents it.
#include <string>
#include <string_view>

#include "rt/Event.h"

namespace rt {

class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "textInput";

    TextEvent(std::string_view type, std::string text) : Event(type, true, true), text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace rt
