/*
 * Shows a BitmapData as display content: without data its bounds are empty, and a hit test asks
 * only whether the point lies within the bounds, transparent pixels included.
 */
#include "rt/Bitmap.h"

namespace rt {

Bitmap::Bitmap(std::shared_ptr<BitmapData> bitmapData, PixelSnapping snapping, bool smoothing)
    : bitmapData_(std::move(bitmapData)), pixelSnapping_(snapping), smoothing_(smoothing) {}

bool Bitmap::hitTestContent(Point local, bool) const { return ownContentBounds(true).contains(local); }

Rectangle Bitmap::ownContentBounds(bool) const { return bitmapData_ ? bitmapData_->rect() : Rectangle{}; }

}  // namespace rt
