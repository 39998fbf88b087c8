/*
 * Rasterising runs in two steps: place builds the art and puts it, scaled and moved, into a
 * holder, then rasterise draws that holder into a bitmap and records the offsets. MakeFill steps
 * in between to swap the art for a masked pattern. PlacedArt carries the state from step to step.
 */
#include "engine/display/OBM.h"

#include <cmath>

#include "engine/core/OGlobal.h"
#include "engine/display/ODisplay.h"
#include "rt/BitmapData.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace {

// The spec's art at the element's scale and place, in pixels, inside a holder of its own.
struct PlacedArt {
    rt::Sprite holder;
    std::shared_ptr<rt::DisplayObject> art;
    rt::Rectangle bounds;
    double gx, gy;
};

void place(PlacedArt& placed, const rt::Value& spec, double scale, double x, double y) {
    placed.gx = x * OGlobal::Scale();
    placed.gy = y * OGlobal::Scale();
    // Empty bounds at the element's position serve when the spec makes no art.
    placed.bounds = {placed.gx, placed.gy, 0, 0};
    placed.art = ODisplay::MakeArt(spec);
    if (!placed.art) return;
    placed.art->setScale(OGlobal::Scale() * scale);
    // The art's own offset grows by the global scale only, not by the element's scale. With a
    // global scale of 2, art at 3 and x of 10 end at 6 + 20 = 26.
    placed.art->setX(placed.art->x() * OGlobal::Scale() + placed.gx);
    placed.art->setY(placed.art->y() * OGlobal::Scale() + placed.gy);
    placed.holder.addChild(placed.art);
    // Measured in the holder's coordinates, so the scale and position set above are included.
    placed.bounds = placed.art->getBounds(&placed.holder);
}

// Draws the holder into a canvas with whole-pixel edges around the art's bounds.
std::shared_ptr<OBM> rasterise(const PlacedArt& placed, double margin) {
    const rt::Rectangle& bounds = placed.bounds;
    // The 4 spare pixels take up the lead pixel and the fraction lost by floor. Bounds at x 10.4,
    // 20.3 wide, with margin 0, give a canvas of 24 with the art from 1.4 to 21.7.
    int width = static_cast<int>(bounds.width + 4 + 2 * margin);
    int height = static_cast<int>(bounds.height + 4 + 2 * margin);
    double fx = std::floor(bounds.x), fy = std::floor(bounds.y);
    auto bitmap = std::make_shared<rt::BitmapData>(width, height, true, 0);
    rt::BitmapData::DrawOptions options;
    options.matrix = rt::Matrix::translation(1 + margin - fx, 1 + margin - fy);
    bitmap->draw(placed.holder, options);
    return std::make_shared<OBM>(bitmap, fx - placed.gx - 1 - margin, fy - placed.gy - 1 - margin, bounds.width,
                                 bounds.height);
}

}  // namespace

OBM::OBM(std::shared_ptr<rt::BitmapData> bitmap, double x, double y, double width, double height)
    : iWidth(width), iHeight(height), iX(x), iY(y), iBM(std::move(bitmap)) {}

std::shared_ptr<OBM> OBM::Make(const rt::Value& spec, double scale, double x, double y, double margin) {
    PlacedArt placed;
    place(placed, spec, scale, x, y);
    return rasterise(placed, margin);
}

std::shared_ptr<OBM> OBM::MakeFill(const rt::Value& spec, double scale, std::shared_ptr<rt::BitmapData> fill, double x,
                                   double y, double margin) {
    PlacedArt placed;
    place(placed, spec, scale, x, y);
    if (placed.art) {
        // The art leaves the holder to act as the mask; placed.art keeps it alive.
        placed.holder.removeChild(placed.art.get());
        auto filler = std::make_shared<rt::Shape>();
        filler->graphics().beginBitmapFill(std::move(fill));
        const rt::Rectangle& b = placed.bounds;
        // One pixel more on each side keeps the pattern under the art's whole edge. The bounds
        // stay the art's, so the canvas size does not change.
        filler->graphics().drawRect(b.x - 1, b.y - 1, b.width + 2, b.height + 2);
        filler->setMask(placed.art);
        placed.holder.addChild(filler);
    }
    return rasterise(placed, margin);
}

std::shared_ptr<OBM> OBM::Clone() const {
    return std::make_shared<OBM>(iBM ? iBM->clone() : nullptr, iX, iY, iWidth, iHeight);
}
