#pragma once
// The event a native message box sends when it closes: the pressed button's index as decimal text,
// "0" for the close button and "1", "2", ... for the further buttons in their order.
#include <string>
#include <string_view>

#include "rt/Event.h"

class NativeAlertEvent : public rt::Event {
public:
    static constexpr std::string_view CLOSE = "ALERT_CLOSED";

    NativeAlertEvent(std::string_view type, std::string index) : rt::Event(type), index(std::move(index)) {}

    const std::string index;
};
