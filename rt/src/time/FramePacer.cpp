/*
 * Delegates frame timing to a cadence created by the first takeFrame() call, so nextFrameMs() has
 * no answer before that. Rates below one become one.
 */
#include "rt/FramePacer.h"

#include <algorithm>

namespace rt {

FramePacer::FramePacer(int framesPerSecond) : framesPerSecond_(std::max(framesPerSecond, 1)) {}

bool FramePacer::takeFrame(std::int64_t nowMs) {
    if (!cadence_) cadence_.emplace(nowMs, 1000, framesPerSecond_);
    return cadence_->take(nowMs);
}

std::optional<std::int64_t> FramePacer::nextFrameMs() const {
    if (!cadence_) return std::nullopt;
    return cadence_->dueMs();
}

}  // namespace rt
