/*
 * Checks the measured size and position of display objects and the transform properties behind
 * them. Small trees of shapes and sprites are built, then their bounds are read in their own
 * space, a parent's or a sibling's, with strokes, curves, scroll rectangles and hidden children
 * changing the result. The transform tests check that the separate properties and the matrix
 * describe the same state, and that unusable input leaves that state alone and writes a trace
 * line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rt/Bitmap.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Trace.h"

namespace rt {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Filled but without a line style, so the bounds are exactly the given rectangle with no stroke
// around it.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

void expectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST(BoundsTest, HiddenChildrenDoNotCountAlphaZeroChildrenDo) {
    auto holder = std::make_shared<Sprite>();
    holder->addChild(box(0, 0, 10, 10));
    auto hidden = holder->addChild(box(100, 100, 10, 10));
    auto faded = holder->addChild(box(-20, 0, 5, 5));
    hidden->setVisible(false);
    faded->setAlpha(0);
    // The faded box reaches left to -20 and the first one right to 10, hence a width of 30.
    // Showing the hidden box moves the far corner to (110, 110), which makes it 130 by 110.
    expectRect(holder->getBounds(holder.get()), {-20, 0, 30, 10});
    hidden->setVisible(true);
    expectRect(holder->getBounds(holder.get()), {-20, 0, 130, 110});
}

TEST(BoundsTest, BoundsInAnotherTargetSpace) {
    auto world = std::make_shared<Sprite>();
    auto scaled = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    world->addChild(scaled);
    world->addChild(other);
    scaled->setScale(2);
    scaled->setX(10);
    other->setX(-5);
    other->setY(-5);
    auto shape = box(1, 2, 3, 4);
    scaled->addChild(shape);
    // Scaling by 2 and moving by 10 takes x = 1 to 12 and y = 2 to 4, and doubles the size. The
    // sibling sits at (-5, -5), so in its space the same box lies 5 further along both axes. A
    // null target means the shape's own space.
    expectRect(shape->getBounds(world.get()), {12, 4, 6, 8});
    expectRect(shape->getBounds(other.get()), {17, 9, 6, 8});
    expectRect(shape->getBounds(nullptr), {1, 2, 3, 4});
    expectRect(scaled->getBounds(world.get()), {12, 4, 6, 8});
    // The width is measured in the parent's space, so the object's own scale counts: 3 * 2 = 6.
    EXPECT_DOUBLE_EQ(scaled->width(), 6);
}

TEST(BoundsTest, StrokesAddHalfTheirThicknessGetRectLeavesThemOut) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().lineStyle(4, 0xFF0000);
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 10, 10);
    // A line of thickness 4 is centred on the path, so 2 is added on each side: 10 becomes 14 and
    // the origin moves to -2.
    expectRect(shape->getBounds(nullptr), {-2, -2, 14, 14});
    expectRect(shape->getRect(nullptr), {0, 0, 10, 10});
    shape->graphics().clear();
    shape->graphics().lineStyle(0);  // a hairline adds nothing
    shape->graphics().moveTo(0, 0);
    shape->graphics().lineTo(10, 5);
    expectRect(shape->getBounds(nullptr), {0, 0, 10, 5});
}

TEST(BoundsTest, CurvesAndEllipsesBoundTheirOutline) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawCircle(50, 50, 20);
    Rectangle r = shape->getBounds(nullptr);
    EXPECT_NEAR(r.x, 30, 0.01);
    EXPECT_NEAR(r.width, 40, 0.01);
    shape->graphics().clear();
    shape->graphics().beginFill(0);
    shape->graphics().moveTo(0, 0);
    shape->graphics().curveTo(50, 100, 100, 0);  // the curve's peak is half way to the control point
    EXPECT_NEAR(shape->getBounds(nullptr).height, 50, 0.01);
}

TEST(BoundsTest, SettingWidthAndHeightStretchesTheScale) {
    auto shape = box(0, 0, 20, 10);
    // The setter works out the scale from the unscaled size: 60 / 20 = 3 across, and 5 / 10 = 0.5
    // down.
    shape->setWidth(60);
    shape->setHeight(5);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 3);
    EXPECT_DOUBLE_EQ(shape->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(shape->width(), 60);
}

TEST(BoundsTest, ScrollRectangleIsTheVisibleArea) {
    auto holder = std::make_shared<Sprite>();
    holder->addChild(box(0, 0, 500, 500));
    holder->setScrollRect(Rectangle{100, 50, 40, 30});
    holder->setX(7);
    EXPECT_DOUBLE_EQ(holder->width(), 40);
    // The bounds keep the content's coordinates, so they start at the scroll position, and x = 7
    // plays no part in the object's own space.
    expectRect(holder->getBounds(nullptr), {100, 50, 40, 30});
    // A point of the content at (100, 50) shows at the holder's origin.
    Point shown = holder->localToParentMatrix().transformPoint({100, 50});
    EXPECT_DOUBLE_EQ(shown.x, 7);
    EXPECT_DOUBLE_EQ(shown.y, 0);
}

TEST(BoundsTest, EmptyObjectsAndBitmaps) {
    auto empty = std::make_shared<Sprite>();
    empty->setX(5);
    auto parent = std::make_shared<Sprite>();
    parent->addChild(empty);
    // An object without content has no size but still has a place: its origin as seen from the
    // parent.
    expectRect(empty->getBounds(parent.get()), {5, 0, 0, 0});
    EXPECT_EQ(empty->width(), 0);
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(30, 20));
    expectRect(bitmap->getBounds(nullptr), {0, 0, 30, 20});
    EXPECT_EQ(std::make_shared<Bitmap>()->width(), 0);
}

TEST(TransformTest, PropertiesAndMatrixAgree) {
    Shape shape;
    shape.setRotation(90);
    shape.setScaleX(2);
    // Scale applies before rotation, whatever order the setters are called in: (1, 0) becomes (2,
    // 0) and then turns to (0, 2).
    Point p = shape.matrix().transformPoint({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-9);
    shape.setRotation(270);
    // Rotation is kept within half a turn either way: 270 - 360 = -90.
    EXPECT_DOUBLE_EQ(shape.rotation(), -90);
    Matrix m = Matrix::scaling(3, -2);
    m.rotate(0.5);
    m.translate(4, 5);
    shape.setMatrix(m);
    EXPECT_NEAR(shape.scaleX(), 3, 1e-9);
    // The matrix mirrors the y axis. The test compares only the size of scaleY and leaves its sign
    // open.
    EXPECT_NEAR(std::abs(shape.scaleY()), 2, 1e-9);
    EXPECT_DOUBLE_EQ(shape.x(), 4);
    Point q = shape.globalToLocal(shape.localToGlobal({7, 8}));
    EXPECT_NEAR(q.x, 7, 1e-9);
    EXPECT_NEAR(q.y, 8, 1e-9);
}

TEST(TransformTest, ZeroScaleKeepsRotationAndComesBack) {
    Shape shape;
    shape.setRotation(30);
    // At scale 0 the matrix entries that hold the angle are all zero, so the rotation has to be
    // remembered apart from the matrix. Once the scale is back, b is sin(30°) = 0.5.
    shape.setScale(0);
    shape.setScale(1);
    EXPECT_DOUBLE_EQ(shape.rotation(), 30);
    EXPECT_NEAR(shape.matrix().b, 0.5, 1e-9);
}

TEST(TransformTest, NonFiniteInputIsIgnoredWithATrace) {
    TraceCapture capture;
    auto shape = box(0, 0, 10, 10);
    // A valid value goes in first, so the check below can tell "kept the old value" from "fell
    // back to the default 0".
    shape->setX(3);
    shape->setX(nan);
    shape->setScaleY(std::numeric_limits<double>::infinity());
    shape->setAlpha(nan);
    shape->setMatrix({nan, 0, 0, 1, 0, 0});
    shape->setScrollRect(Rectangle{0, 0, nan, 1});
    shape->graphics().lineTo(nan, 1);
    EXPECT_EQ(shape->x(), 3);
    EXPECT_EQ(shape->scaleY(), 1);
    EXPECT_EQ(shape->alpha(), 1);
    EXPECT_FALSE(shape->scrollRect());
    EXPECT_FALSE(shape->hitTestPoint(nan, 0));
    // Seven calls above receive a NaN or infinity, the hit test included, and each leaves exactly
    // one line.
    EXPECT_EQ(capture.lines().size(), 7u);
}

TEST(TransformTest, StretchingSomethingOfZeroSizeTraces) {
    TraceCapture capture;
    auto empty = std::make_shared<Sprite>();
    // No scale can stretch a width of 0 to 100, so the scale stays at 1 and the trace reports it.
    empty->setWidth(100);
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_TRUE(capture.contains("width 0"));
}

}  // namespace
}  // namespace rt
