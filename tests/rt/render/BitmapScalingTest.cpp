#include <algorithm>
#include <chrono>
#include <thread>

#include "RenderFixture.h"
#include "rt/Bitmap.h"

namespace rt::test {
namespace {

// A picture with detail at every pixel: one-pixel black and white checks, coloured by position.
std::shared_ptr<BitmapData> checkerboard(int width, int height) {
    auto data = std::make_shared<BitmapData>(width, height, false, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) data->setPixel(x, y, (x + y) % 2 ? 0xFFFFFF : 0x000000);
    }
    return data;
}

struct BitmapScalingTest : RenderFixture {
    std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(checkerboard(240, 240), PixelSnapping::Auto, true);
    BitmapScalingTest() { stage->addChild(picture); }

    // The largest difference of any channel between the frame and a fresh renderer's drawing.
    int differenceFromDirectDrawing() {
        Renderer direct;
        BitmapData reference(size, size, true, 0);
        direct.render(*stage, reference);
        int worst = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                for (int shift : {24, 16, 8, 0}) {
                    worst = std::max(worst, std::abs(channel(pixel(x, y), shift) - channel(reference.getPixel32(x, y), shift)));
                }
            }
        }
        return worst;
    }

    // Enlarged one-pixel checks come out grey between the checks only when smoothed.
    bool smoothed() {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (int green = channel(pixel(x, y), 8); green > 8 && green < 247) return true;
            }
        }
        return false;
    }
};

TEST_F(BitmapScalingTest, StrongDownscaleDrawsFromAHalvedCopy) {
    picture->setScale(0.3);
    render();
    // Averaged checks are an even grey; sampling the full-size picture would alias to black and white.
    for (int y = 0; y < 70; y += 7) {
        for (int x = 0; x < 70; x += 3) EXPECT_NEAR(channel(pixel(x, y), 8), 128, 12) << x << "," << y;
    }
}

TEST_F(BitmapScalingTest, SteadyScaleIsDrawnFromACopyThatMatchesDirectDrawing) {
    picture->setScale(0.667);
    picture->setX(-13.25);
    render();
    EXPECT_EQ(renderer.stats().scaledCacheHits, 0);
    for (int step = 1; step <= 3; ++step) {
        picture->setX(picture->x() - 7);  // panning by whole pixels
        render();
        EXPECT_GT(renderer.stats().scaledCacheHits, 0);
        EXPECT_LE(differenceFromDirectDrawing(), 2) << "step " << step;  // bilinear rounding only
    }
}

TEST_F(BitmapScalingTest, ChangingScaleOrPixelsDrawsDirectly) {
    picture->setScale(0.667);
    render();
    render();
    picture->setScale(0.7);
    render();
    EXPECT_EQ(renderer.stats().scaledCacheHits, 0);
    render();
    picture->bitmapData()->fillRect({0, 0, 240, 240}, 0xFF00FF00);
    render();
    EXPECT_EQ(renderer.stats().scaledCacheHits, 0);
    expectColor(50, 50, 0x00FF00, 0);
}

TEST_F(BitmapScalingTest, AZoomedPictureIsDrawnUnsmoothedUntilItsSmoothedCopyIsIn) {
    picture->setScale(2.5);  // 600 pixels a side: a large picture
    render();
    EXPECT_TRUE(smoothed()) << "a picture first shown is smoothed";
    for (double scale : {2.6, 2.7, 2.8}) {
        picture->setScale(scale);
        render();
        EXPECT_FALSE(smoothed()) << "zoomed to " << scale;
    }
    render();
    EXPECT_FALSE(smoothed()) << "the scale held for a frame: its smoothed copy is being made";
    render();
    EXPECT_TRUE(smoothed()) << "the smoothed copy, in from the next frame";
    EXPECT_GT(renderer.stats().scaledCacheHits, 0);

    picture->setScale(0.9);  // a small one is always smoothed
    render();
    picture->setScale(1.1);
    render();
    EXPECT_TRUE(smoothed());
}

// As in a real window: no frame waits for the copy, which comes in with the first frame that finds it made.
TEST_F(BitmapScalingTest, WithoutWaitingTheSmoothedCopyComesInOnceMade) {
    renderer.setWaitsForCopies(false);
    for (double scale : {2.5, 2.6, 2.6}) {
        picture->setScale(scale);
        render();
    }
    EXPECT_FALSE(smoothed());
    bool in = false;
    for (int frame = 0; frame < 500 && !in; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        render();
        in = smoothed();
    }
    EXPECT_TRUE(in);
    EXPECT_GT(renderer.stats().scaledCacheHits, 0);
}

TEST_F(BitmapScalingTest, ColorTransformedBitmap) {
    auto data = std::make_shared<BitmapData>(10, 10, false, 0x808080);
    auto tinted = std::make_shared<Bitmap>(data);
    tinted->setColorTransform({0, 1, 2, 1, 255, 0, 0, 0});
    tinted->setX(50);
    stage->addChild(tinted);
    render();
    expectColor(55, 5, 0xFF80FF);
}

}  // namespace
}  // namespace rt::test
