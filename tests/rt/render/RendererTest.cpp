/*
 * Renders small scenes and checks chosen pixels against colours worked out by hand, covering
 * fills, inherited alpha and colour, blending, masks, scroll rectangles, bitmaps and registered
 * painters. Most tests build a tree under the fixture's white stage, render once and sample points
 * on both sides of an edge. A tolerance of 0 is used where no blending or rounding should touch
 * the pixel, and the default of 2 leaves room for rounding. Tests that loop over a setting empty
 * the stage before each pass, so that earlier objects do not show through.
 */
#include <cairo.h>

#include "RenderFixture.h"
#include "rt/Bitmap.h"
#include "rt/Trace.h"

namespace rt::test {
namespace {

using RendererTest = RenderFixture;

TEST_F(RendererTest, EvenOddFillLeavesTheInnerShapeAsAHole) {
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0x0000FF);
    ring->graphics().drawCircle(30, 30, 25);
    // Both circles belong to one fill, so a point inside both is crossed twice and left empty.
    // (36, 30) is 6 from the centre, inside the radius of 10; (30, 10) is 20 away, between 10 and
    // 25.
    ring->graphics().drawCircle(30, 30, 10);
    ring->graphics().endFill();
    auto frameShape = std::make_shared<Shape>();
    frameShape->graphics().beginFill(0xFF0000);
    frameShape->graphics().drawRect(60, 60, 30, 30);
    frameShape->graphics().drawRect(70, 70, 10, 10);
    stage->addChild(ring);
    stage->addChild(frameShape);
    render();
    expectColor(30, 30, 0xFFFFFF, 0);  // the ring's hole
    expectColor(36, 30, 0xFFFFFF, 0);
    expectColor(30, 10, 0x0000FF, 0);  // the ring
    expectColor(75, 75, 0xFFFFFF, 0);  // the rectangle's hole
    expectColor(65, 65, 0xFF0000, 0);
}

TEST_F(RendererTest, SeparateFillsDoNotCutHoles) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(10, 10, 50, 50);
    // A second beginFill starts a new fill, so the inner square is painted over the blue and not
    // counted against it as a hole.
    shape->graphics().beginFill(0x00FF00);
    shape->graphics().drawRect(20, 20, 10, 10);
    // The stroke is centred on x = 70 and 6 wide, covering 67..73: pixel 72 is red and 74 is
    // white.
    shape->graphics().lineStyle(6, 0xFF0000);
    shape->graphics().moveTo(70, 10);
    shape->graphics().lineTo(70, 90);
    stage->addChild(shape);
    render();
    expectColor(25, 25, 0x00FF00, 0);
    expectColor(15, 15, 0x0000FF, 0);
    expectColor(72, 50, 0xFF0000, 0);
    expectColor(74, 50, 0xFFFFFF, 0);
}

TEST_F(RendererTest, AlphaIsMultipliedDownTheTree) {
    auto parent = std::make_shared<Sprite>();
    auto child = filledRect(0, 0, 50, 50, 0x000000);
    parent->addChild(child);
    stage->addChild(parent);
    parent->setAlpha(0.5);
    child->setAlpha(0.5);
    render();
    // 0.5 * 0.5 leaves a quarter of black, and 255 * 0.75 is about 191, or 0xBF.
    expectColor(10, 10, 0xBFBFBF);  // white under a quarter of black
}

TEST_F(RendererTest, LayerBlendAppliesAlphaToTheGroupAsAWhole) {
    for (BlendMode mode : {BlendMode::Normal, BlendMode::Layer}) {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(filledRect(0, 0, 60, 60, 0x000000));
        parent->addChild(filledRect(30, 30, 60, 60, 0x000000));
        // In Normal mode each child is faded by itself, so the overlap halves white twice, 255 to
        // 128 to 64. As a layer the two children merge into solid black first and are faded once,
        // giving 128.
        parent->setAlpha(0.5);
        parent->setBlendMode(mode);
        stage->removeChildren();
        stage->addChild(parent);
        render();
        // Per object, the overlap is darker; as one layer, it is the same grey as the rest.
        expectColor(40, 40, mode == BlendMode::Layer ? 0x808080 : 0x404040);
        expectColor(10, 10, 0x808080);
    }
}

TEST_F(RendererTest, ColorTransformsConcatenateDownTheTree) {
    auto parent = std::make_shared<Sprite>();
    auto child = filledRect(0, 0, 50, 50, 0xFF0000);
    parent->addChild(child);
    stage->addChild(parent);
    child->setColorTransform({0, 1, 1, 1, 0, 0, 200, 0});       // red off, blue 200
    // The child's transform has to run first: blue becomes 200, then 200 * 0.5 = 100 (0x64), and
    // green 0 + 40 = 0x28. In the opposite order blue would stay at 200.
    parent->setColorTransform({1, 1, 0.5, 1, 0, 40, 0, 0});     // then blue halved, green + 40
    render();
    expectColor(10, 10, 0x002864);
}

TEST_F(RendererTest, MaskKeepsOnlyWhatTheMaskCoversAndIsNotDrawnItself) {
    auto content = filledRect(0, 0, 100, 100, 0xFF0000);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0x00FF00);
    mask->graphics().drawRect(20, 20, 30, 30);
    // Moves the mask's window from 20..50 to 30..60, so (25, 40) would be red if the mask's own
    // position were ignored.
    mask->setX(10);
    mask->setAlpha(0.2);  // the mask's own alpha does not count
    stage->addChild(content);
    stage->addChild(mask);
    content->setMask(mask);
    render();
    expectColor(40, 40, 0xFF0000);
    expectColor(25, 40, 0xFFFFFF);
    expectColor(40, 75, 0xFFFFFF);
}

TEST_F(RendererTest, ScrollRectangleClipsAndShifts) {
    auto holder = std::make_shared<Sprite>();
    holder->addChild(filledRect(0, 0, 60, 100, 0x0000FF));
    holder->addChild(filledRect(60, 0, 140, 100, 0x00FF00));
    holder->setScrollRect(Rectangle{50, 0, 30, 30});
    // The 30 by 30 window appears at x 10..40, and stage x maps to content x - 10 + 50.
    holder->setX(10);
    stage->addChild(holder);
    render();
    expectColor(15, 10, 0x0000FF);  // content x = 55
    expectColor(25, 10, 0x00FF00);  // content x = 65
    expectColor(45, 10, 0xFFFFFF);  // past the rectangle's width
    expectColor(25, 35, 0xFFFFFF);  // past its height
}

TEST_F(RendererTest, EraseCutsTheLayerItIsIn) {
    auto layer = std::make_shared<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    layer->addChild(filledRect(0, 0, 60, 60, 0xFF0000));
    auto eraser = filledRect(20, 20, 20, 20, 0x000000);
    eraser->setBlendMode(BlendMode::Erase);
    layer->addChild(eraser);
    stage->addChild(filledRect(0, 0, 100, 100, 0x00FF00));
    stage->addChild(layer);
    render();
    expectColor(30, 30, 0x00FF00);  // cut through the layer, what lies below shows
    expectColor(10, 10, 0xFF0000);
}

TEST_F(RendererTest, UntransformedBitmapLandsOnWholePixels) {
    auto data = std::make_shared<BitmapData>(4, 4, false, 0x000000);
    for (bool smoothing : {false, true}) {
        auto bitmap = std::make_shared<Bitmap>(data, PixelSnapping::Auto, smoothing);
        // Snapping rounds to the nearest pixel: 10.4 goes to 10 and 20.6 to 21, so the bitmap
        // covers 10..13 by 21..24 with and without smoothing.
        bitmap->setX(10.4);
        bitmap->setY(20.6);
        stage->removeChildren();
        stage->addChild(bitmap);
        render();
        expectColor(10, 21, 0x000000, 0);
        expectColor(13, 24, 0x000000, 0);
        expectColor(9, 21, 0xFFFFFF, 0);
        expectColor(14, 21, 0xFFFFFF, 0);
        expectColor(10, 20, 0xFFFFFF, 0);
    }
    // Stripes drawn half a pixel off without snapping: the pixels in between are resampled to grey.
    auto stripes = std::make_shared<BitmapData>(4, 1, false, 0x000000);
    stripes->setPixel(1, 0, 0xFFFFFF);
    auto unsnapped = std::make_shared<Bitmap>(stripes, PixelSnapping::Never, true);
    // The centre of pixel 12 is 12.5, which is 2.0 in the bitmap, exactly between the white pixel
    // 1 and the black pixel 2. Equal shares of both give 128.
    unsnapped->setX(10.5);
    stage->removeChildren();
    stage->addChild(unsnapped);
    render();
    EXPECT_NEAR(channel(pixel(12, 0), 0), 128, 2);
}

TEST_F(RendererTest, HiddenAndInvisibleObjectsAreSkipped) {
    auto hidden = stage->addChild(filledRect(0, 0, 50, 50, 0x000000));
    auto faded = stage->addChild(filledRect(50, 50, 50, 50, 0x000000));
    hidden->setVisible(false);
    faded->setAlpha(0);
    render();
    expectColor(10, 10, 0xFFFFFF, 0);
    expectColor(60, 60, 0xFFFFFF, 0);
    // White pixels alone would not prove a skip, since a fully faded object leaves none either, so
    // the count is checked too.
    EXPECT_EQ(renderer.stats().objectsDrawn, 0);
}

TEST_F(RendererTest, BitmapPatternFillsRepeat) {
    auto tile = std::make_shared<BitmapData>(2, 2, false, 0xFFFFFF);
    tile->setPixel(0, 0, 0x000000);
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginBitmapFill(tile);
    shape->graphics().drawRect(0, 0, 10, 10);
    stage->addChild(shape);
    render();
    // The tile repeats every two pixels and is black where both coordinates are even, as at (4,
    // 6).
    expectColor(4, 6, 0x000000, 0);
    expectColor(5, 6, 0xFFFFFF, 0);
}

TEST_F(RendererTest, ZeroSizeStageAndUnusableFramesDrawNothing) {
    Stage empty(0, 0);
    frame.fillRect(frame.rect(), 0xFF123456);
    renderer.render(empty, frame);
    // The old colour has to survive, so an empty stage does not even clear the frame.
    EXPECT_EQ(pixel(0, 0), 0xFF123456u);

    // Must exist before the render call to catch its message. An A8 surface holds alpha without
    // colour, and the message is expected to name the format ARGB32.
    TraceCapture capture;
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10);
    renderer.render(*stage, a8);
    cairo_surface_destroy(a8);
    EXPECT_TRUE(capture.contains("ARGB32"));
}

// Content of a kind the display module does not know, drawn by a registered painter.
class Swatch : public DisplayObject {};

TEST_F(RendererTest, RegisteredPaintersDrawUnknownKinds) {
    // Registration is made on the class, not on one renderer. The painter works in the object's
    // own coordinates, so its 10-pixel square lands on 40..60 through the position and scale.
    // Alpha arrives in the colour transform, and the painter has to apply it itself: half black
    // over white gives 0x80.
    Renderer::registerPainter<Swatch>([](const DisplayObject&, cairo_t* cr, const ColorTransform& color) {
        cairo_rectangle(cr, 0, 0, 10, 10);
        cairo_set_source_rgba(cr, 0, 0, 0, color.alphaMultiplier);
        cairo_fill(cr);
    });
    auto swatch = std::make_shared<Swatch>();
    swatch->setX(40);
    swatch->setScale(2);
    swatch->setAlpha(0.5);
    stage->addChild(swatch);
    render();
    expectColor(55, 15, 0x808080);
    expectColor(65, 15, 0xFFFFFF, 0);
}

}  // namespace
}  // namespace rt::test
