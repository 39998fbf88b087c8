/*
 * Turns the chosen image into one shared bitmap and lays copies of it in a grid over the stage.
 * Choosing an index leads straight to Make, which empties the sprite, moves it to the stage's
 * corner and adds the tiles row by row. Positions are divided by the design scale to keep the
 * tiles at their pixel size.
 */
#include "engine/interface/OBackground.h"

#include <algorithm>
#include <cmath>

#include "engine/core/OGlobal.h"
#include "engine/display/OBM.h"
#include "engine/display/OBitmap.h"
#include "rt/ArtRegistry.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"

namespace {

// The tile's pixels: a bitmap as it is, art drawn unscaled onto an opaque white bitmap of its size.
std::shared_ptr<rt::BitmapData> tileOf(const rt::Value& image) {
    auto instance = OBackground::Instance(image);
    if (!instance) return nullptr;
    // Only a bitmap passed in directly is used as it is; an art class that yields a bitmap is
    // still drawn onto white.
    if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(instance); bitmap && image.isDisplay()) {
        return bitmap->bitmapData();
    }
    auto bounds = instance->getBounds(instance.get());
    // Measured from the origin to the far edge: x 10 and width 30.2 give 41 pixels. Content left
    // of or above the origin is cut off.
    int width = int(std::ceil(bounds.x + bounds.width));
    int height = int(std::ceil(bounds.y + bounds.height));
    if (width <= 0 || height <= 0) return nullptr;
    auto pixels = std::make_shared<rt::BitmapData>(width, height, false, 0xFFFFFFFF);
    pixels->draw(*instance);
    return pixels;
}

// Whole tiles that fit, plus one for a remainder; none when not even one fits.
int tileCount(int stageSide, int tileSide) {
    // A side of 800 with tiles of 300 gives 2 whole and 1 more, so 3; a side of 250 gives 0.
    int whole = stageSide / tileSide;
    if (whole == 0) return 0;
    return whole + (stageSide % tileSide != 0 ? 1 : 0);
}

}  // namespace

OBackground::OBackground(std::vector<rt::Value> images, int index) : iImages(std::move(images)) {
    prIInd(index);
}

std::shared_ptr<rt::DisplayObject> OBackground::Instance(const rt::Value& image) {
    if (image.isArt() && image.asArt()) return image.asArt()->instantiate();
    if (image.isDisplay()) return image.asDisplay();
    return nullptr;
}

void OBackground::prIInd(int index) {
    // The empty list is handled apart because clamp needs an upper bound not below the lower one.
    iIInd = iImages.empty() ? -1 : std::clamp(index, 0, int(iImages.size()) - 1);
    Make();
}

void OBackground::Make() {
    if (iIInd < 0) return;
    Free();
    auto tile = tileOf(iImages[iIInd]);
    const auto& stageRect = OGlobal::StageRect();
    const auto& viewport = OGlobal::ViewporRect();
    double scale = OGlobal::Scale();
    Pos(-viewport.x / scale, -viewport.y / scale);
    if (!tile) return;
    int columns = tileCount(int(stageRect.width), tile->width());
    int rows = tileCount(int(stageRect.height), tile->height());
    auto art = std::make_shared<OBM>(tile, 0, 0, tile->width(), tile->height());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            addChild(
                std::make_shared<OBitmap>(art, column * tile->width() / scale, row * tile->height() / scale));
        }
    }
}
