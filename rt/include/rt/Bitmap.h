#pragma once
// A display object that shows a BitmapData, with or without smoothing.
//
// Pixel snapping: with Auto (the default) a bitmap drawn without scale or rotation lands on whole
// device pixels (its position is rounded); Always rounds the position whatever the transform; Never
// draws it where it falls. Hit tests and bounds use the full bitmap rectangle.
#include <memory>

#include "rt/BitmapData.h"
#include "rt/DisplayObject.h"

namespace rt {

enum class PixelSnapping { Never, Always, Auto };

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { change(bitmapData_, std::move(data)); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool value) { change(smoothing_, value); }
    PixelSnapping pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(PixelSnapping value) { change(pixelSnapping_, value); }

    bool hitTestContent(Point local, bool shapeFlag) const override;
    const Bitmap* asBitmap() const override { return this; }

protected:
    Rectangle ownContentBounds(bool includeStrokes) const override;

private:
    std::shared_ptr<BitmapData> bitmapData_;
    PixelSnapping pixelSnapping_;
    bool smoothing_;
};

}  // namespace rt
