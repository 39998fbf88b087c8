/*
 * Fits the stage into the window at one scale, centred, and maps window points back to the stage.
 */
#include "rt/Letterbox.h"

#include <algorithm>

namespace rt {

Letterbox::Letterbox(int stageWidth, int stageHeight, int windowWidth, int windowHeight) {
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return;
    // The smaller ratio keeps the whole stage visible: 400x300 in 1000x600 gives min(2.5, 2) = 2,
    // an 800x600 frame at x 100.
    scale_ = std::min(double(windowWidth) / stageWidth, double(windowHeight) / stageHeight);
    frame_.width = stageWidth * scale_;
    frame_.height = stageHeight * scale_;
    frame_.x = (windowWidth - frame_.width) / 2;
    frame_.y = (windowHeight - frame_.height) / 2;
}

Point Letterbox::toStage(double windowX, double windowY) const {
    if (scale_ == 0) return {};
    return {(windowX - frame_.x) / scale_, (windowY - frame_.y) / scale_};
}

}  // namespace rt
