#pragma once
// A small stage rendered into a frame, with helpers to draw and read pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "rt/BitmapData.h"
#include "rt/Renderer.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace rt::test {

inline std::shared_ptr<Shape> filledRect(double x, double y, double w, double h, std::uint32_t color) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

inline int channel(std::uint32_t argb, int shift) { return int((argb >> shift) & 0xFF); }

struct RenderFixture : ::testing::Test {
    static constexpr int size = 100;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(size, size);
    Renderer renderer;
    BitmapData frame{size, size, true, 0};

    RenderFixture() { stage->setColor(0xFFFFFF); }
    void render() { renderer.render(*stage, frame); }
    std::uint32_t pixel(int x, int y) const { return frame.getPixel32(x, y); }
    // Each of red, green and blue within a tolerance of the expected 0xRRGGBB, alpha opaque.
    void expectColor(int x, int y, std::uint32_t rgb, int tolerance = 2) const {
        std::uint32_t p = pixel(x, y);
        EXPECT_EQ(p >> 24, 0xFFu) << x << "," << y;
        for (int shift : {16, 8, 0}) {
            EXPECT_NEAR(channel(p, shift), channel(rgb, shift), tolerance) << x << "," << y << std::hex << " got " << p;
        }
    }
};

}  // namespace rt::test
