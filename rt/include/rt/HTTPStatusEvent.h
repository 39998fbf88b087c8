#pragma once
// The HTTP status of a server's answer, sent before the load completes or fails.
#include "rt/Event.h"

namespace rt {

class HTTPStatusEvent : public Event {
public:
    static constexpr std::string_view HTTP_STATUS = "httpStatus";

    explicit HTTPStatusEvent(int status) : Event(HTTP_STATUS), status_(status) {}

    int status() const { return status_; }

private:
    int status_;
};

}  // namespace rt
