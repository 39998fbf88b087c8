#pragma once
// A load that failed: what went wrong, and the HTTP status when a server answered (0 otherwise).
#include <string>

#include "rt/Event.h"

namespace rt {

class IOErrorEvent : public Event {
public:
    static constexpr std::string_view IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string text, int status = 0)
        : Event(IO_ERROR), text_(std::move(text)), status_(status) {}

    const std::string& text() const { return text_; }
    int status() const { return status_; }

private:
    std::string text_;
    int status_;
};

}  // namespace rt
