#pragma once
// Progress of a load: bytes received so far and the expected total (0 while it is unknown).
#include <cstdint>

#include "rt/Event.h"

namespace rt {

class ProgressEvent : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";

    ProgressEvent(std::string_view type, std::uint64_t bytesLoaded, std::uint64_t bytesTotal)
        : Event(type), bytesLoaded_(bytesLoaded), bytesTotal_(bytesTotal) {}

    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }

private:
    std::uint64_t bytesLoaded_;
    std::uint64_t bytesTotal_;
};

}  // namespace rt
