/*
 * Draws one crowded scene three times with two renderers, one held to a single band and one left
 * at its default, and compares the last pair of frames channel by channel. Each renderer lives
 * across the three frames, so state kept from earlier frames takes part in the result. The second
 * renderer's frame is also saved as a PNG for viewing.
 */
#include <algorithm>
#include <cairo.h>
#include <filesystem>

#include "RenderFixture.h"
#include "rt/Bitmap.h"

namespace rt::test {
namespace {

// A scene that crosses band edges with every kind of drawing: groups, masks, strokes, scaled bitmaps.
std::shared_ptr<Stage> busyScene() {
    auto stage = std::make_shared<Stage>(120, 200);
    auto picture = std::make_shared<BitmapData>(64, 64, false, 0);
    for (int y = 0; y < 64; ++y) {
        // Every channel stays below 256, so none spills into the next: pixel (63, 0) is 252 << 16
        // | 0 | 63, or 0xFC003F.
        for (int x = 0; x < 64; ++x) picture->setPixel(x, y, (x * 4) << 16 | (y * 4) << 8 | ((x ^ y) & 0xFF));
    }
    auto bitmap = std::make_shared<Bitmap>(picture, PixelSnapping::Auto, true);
    // 64 pixels become 172.8 a side, tall enough to run through most of the 200 rows, and the
    // rotation forces resampling.
    bitmap->setScale(2.7);
    bitmap->setRotation(10);
    stage->addChild(bitmap);

    auto layer = std::make_shared<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    layer->setAlpha(0.6);
    layer->graphics().lineStyle(5, 0x00FF00);
    layer->graphics().beginFill(0xFF0000);
    layer->graphics().drawEllipse(10, 20, 90, 160);
    auto eraser = filledRect(30, 50, 40, 100, 0);
    eraser->setBlendMode(BlendMode::Erase);
    layer->addChild(eraser);
    stage->addChild(layer);

    auto masked = filledRect(0, 0, 120, 200, 0x0000FF);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(60, 100, 45);
    masked->setMask(mask);
    masked->setAlpha(0.5);
    stage->addChild(masked);
    return stage;
}

TEST(BandsTest, BandedFramesEqualSingleThreadedFrames) {
    auto stage = busyScene();
    BitmapData single(120, 200, true, 0), banded(120, 200, true, 0);
    Renderer one, many;
    one.setBands(1);
    for (int frame = 0; frame < 3; ++frame) {  // the later frames draw from the caches
        one.render(*stage, single);
        many.render(*stage, banded);
    }
    // Pixman steps its sampling positions from where a band starts: allow a rounding step.
    int worst = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 120; ++x) {
            for (int shift : {24, 16, 8, 0}) {
                worst = std::max(worst, std::abs(channel(single.getPixel32(x, y), shift) - channel(banded.getPixel32(x, y), shift)));
            }
        }
    }
    EXPECT_LE(worst, 2);

    // Cairo does not create missing folders, so this comes before the write.
    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    cairo_surface_write_to_png(banded.surface(), ZORBINTH_ARTEFACTS_DIR "/render-layer-erase-mask-scene.png");
}

}  // namespace
}  // namespace rt::test
