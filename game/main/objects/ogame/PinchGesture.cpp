/*
 * Tracks touch points by id and turns the distance between two of them into a requested zoom,
 * which the caller has to clamp and apply.
 */
#include "main/objects/ogame/PinchGesture.h"

#include <algorithm>

#include "main/util/SMath.h"

PinchGesture::Begin PinchGesture::begin(int id, rt::Point at, bool primary, double currentZoom) {
    if (primary) points_.clear();
    if (points_.size() == 2) return Begin::Ignored;
    if (points_.size() == 1 && rt::Point::distance(points_[0].at, at) < MIN_START_DISTANCE) return Begin::Ignored;
    points_.push_back({id, at});
    if (points_.size() == 1) return Begin::FirstPoint;
    startZoom_ = currentZoom;
    startDistance_ = distance();
    return Begin::Pinch;
}

std::optional<double> PinchGesture::move(int id, rt::Point at) {
    auto tracked = std::find_if(points_.begin(), points_.end(), [id](const auto& point) { return point.id == id; });
    if (tracked == points_.end()) return std::nullopt;
    tracked->at = at;
    if (points_.size() < 2) return std::nullopt;
    // Measured from the pinch's start, so clamping by the caller adds no drift: from zoom 0.8,
    // spreading 100 to 150 pixels asks for 1.2, and returning to 100 asks for 0.8 again.
    return startZoom_ * distance() / startDistance_;
}

void PinchGesture::end(int id) {
    std::erase_if(points_, [id](const auto& point) { return point.id == id; });
}

double PinchGesture::distance() const {
    return SMath::Distance(points_[0].at.x, points_[0].at.y, points_[1].at.x, points_[1].at.y);
}
