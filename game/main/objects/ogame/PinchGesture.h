#pragma once
// The touch points a play field follows: at most two, and the pinch that two of them make. The zoom
// a pinch asks for is its start zoom times the points' distance over their distance at its start.
//
// Stale points are dropped: a primary point (the router's first point down while no other is) means
// that every point still tracked ended unseen, and clear() is for the loss of focus. A second point
// that comes down closer than MIN_START_DISTANCE to the first is not followed, so no pinch starts
// from a distance that a zoom step could not divide by.
#include <optional>
#include <vector>

#include "rt/Point.h"

class PinchGesture {
public:
    static constexpr double MIN_START_DISTANCE = 5;  // stage pixels

    enum class Begin {
        Ignored,     // a third point, or a second one too close to the first
        FirstPoint,  // now one point is followed
        Pinch,       // now two are: a pinch starts at currentZoom
    };
    Begin begin(int id, rt::Point at, bool primary, double currentZoom);
    // The zoom the pinch asks for once the point has moved; none while no pinch runs or when the point
    // is not followed.
    std::optional<double> move(int id, rt::Point at);
    void end(int id);
    void clear() { points_.clear(); }

    int count() const { return static_cast<int>(points_.size()); }

private:
    struct TrackedPoint {
        int id;
        rt::Point at;
    };
    double distance() const;

    std::vector<TrackedPoint> points_;
    double startZoom_ = 1;
    double startDistance_ = 1;
};
