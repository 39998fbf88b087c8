#pragma once
// Frame pacing: frame events at a steady rate (60 Hz) whatever the display's refresh rate. Frames lie
// on a fixed grid from the first one (frame k at first + k * 1000 / rate ms), so a loop that runs
// faster, for example presenting at 144 Hz, still gets exactly the rate; a frame is never taken twice
// in one call, and a late frame is one late frame: the frames it missed are dropped, not caught up.
#include <cstdint>
#include <optional>

#include "rt/Cadence.h"

namespace rt {

class FramePacer {
public:
    static constexpr int DEFAULT_RATE = 60;

    // A rate below 1 is taken as 1.
    explicit FramePacer(int framesPerSecond = DEFAULT_RATE);

    // Whether a frame is due at nowMs; if so it is taken. The first call always takes one.
    bool takeFrame(std::int64_t nowMs);
    // When the next frame is due; none before the first frame.
    std::optional<std::int64_t> nextFrameMs() const;

private:
    int framesPerSecond_;
    std::optional<Cadence> cadence_;
};

}  // namespace rt
