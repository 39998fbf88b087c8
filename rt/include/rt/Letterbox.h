#pragma once
// The fixed-size stage shown in a window of any size: scaled to fit while keeping its proportions,
// centred, with black bars on the sides left over. Window points map back to stage pixels (points in
// the bars map outside the stage).
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace rt {

class Letterbox {
public:

    // A stage or a window without area shows nothing: the scale is 0 and every point maps to (0, 0).
    Letterbox(int stageWidth, int stageHeight, int windowWidth, int windowHeight);

    // Where the stage lands in the window, in window pixels.
    const Rectangle& frame() const { return frame_; }
    double scale() const { return scale_; }

    Point toStage(double windowX, double windowY) const;

private:
    Rectangle frame_;
    double scale_ = 0;
};

}  // namespace rt
