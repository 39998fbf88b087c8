/*
 * Draws display objects and bitmaps straight into a BitmapData, with no stage or Renderer set up
 * by the tests, and reads single pixels back. DrawOptions carries the placement, clip, colour
 * change and blend mode of one draw call. Sample points lie just inside and just outside the
 * expected edges.
 */
#include "RenderFixture.h"
#include "rt/Bitmap.h"

namespace rt::test {
namespace {

TEST(BitmapDrawTest, DrawsAnObjectThroughAMatrixIgnoringItsOwnTransform) {
    auto shape = filledRect(0, 0, 10, 10, 0xFF0000);
    shape->setX(500);  // not used: the object is drawn as a root
    shape->setAlpha(0.1);
    BitmapData target(40, 40, true, 0);
    BitmapData::DrawOptions options;
    options.matrix = Matrix::scaling(2, 2);
    // Scaling comes first, so 0..10 becomes 0..20 and then 5..25: pixel 24 is filled and 26 is
    // not. Moving first would give 10..30 and leave (6, 6) empty.
    options.matrix.translate(5, 5);
    target.draw(*shape, options);
    EXPECT_EQ(target.getPixel32(6, 6), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(24, 24), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(26, 26), 0u);
    EXPECT_EQ(target.getPixel32(4, 4), 0u);
}

TEST(BitmapDrawTest, ClipRectColorTransformAndBlend) {
    auto shape = filledRect(0, 0, 20, 20, 0xFFFFFF);
    BitmapData target(20, 20, true, 0xFF0000FF);
    BitmapData::DrawOptions options;
    options.clipRect = Rectangle{0, 0, 10, 20};
    // White without its red is cyan, 0x00FFFF. The clip ends at x = 10, so x = 15 keeps the blue
    // background.
    options.colorTransform.redMultiplier = 0;
    target.draw(*shape, options);
    EXPECT_EQ(target.getPixel32(5, 5), 0xFF00FFFFu);
    EXPECT_EQ(target.getPixel32(15, 5), 0xFF0000FFu);

    BitmapData::DrawOptions erase;
    // Erasing goes by the shape's coverage, so its black fill leaves no black behind: the pixel
    // ends as 0, fully transparent.
    erase.blendMode = BlendMode::Erase;
    target.draw(*filledRect(0, 0, 5, 5, 0), erase);
    EXPECT_EQ(target.getPixel32(2, 2), 0u);
    EXPECT_EQ(target.getPixel32(7, 7), 0xFF00FFFFu);
}

TEST(BitmapDrawTest, DrawsBitmapsIncludingItself) {
    BitmapData target(8, 8, true, 0);
    BitmapData source(4, 4, true, 0xFF00FF00);
    BitmapData::DrawOptions shifted;
    shifted.matrix = Matrix::translation(4, 4);
    target.draw(source, shifted);
    EXPECT_EQ(target.getPixel32(5, 5), 0xFF00FF00u);
    EXPECT_EQ(target.getPixel32(3, 3), 0u);
    BitmapData::DrawOptions back;
    back.matrix = Matrix::translation(-4, -4);
    // Source and destination are the same pixels here. The green at (5, 5) has to arrive at (1,
    // 1).
    target.draw(target, back);
    EXPECT_EQ(target.getPixel32(1, 1), 0xFF00FF00u);
}

TEST(BitmapDrawTest, ChildrenInEraseModeCutAnOffStageHolder) {
    // A holder of one layer: art with an eraser above it cuts the eraser's shape out of the art.
    auto holder = std::make_shared<Sprite>();
    auto layer = std::make_shared<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    layer->addChild(filledRect(0, 0, 10, 10, 0x00FF00));
    auto eraser = filledRect(2, 2, 4, 4, 0);
    eraser->setBlendMode(BlendMode::Erase);
    layer->addChild(eraser);
    holder->addChild(layer);
    BitmapData target(10, 10, true, 0);
    target.draw(*holder);
    EXPECT_EQ(target.getPixel32(3, 3), 0u);
    EXPECT_EQ(target.getPixel32(8, 8), 0xFF00FF00u);
}

}  // namespace
}  // namespace rt::test
