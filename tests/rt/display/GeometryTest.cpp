/*
 * Checks the value types used for placing and colouring: matrices, rectangles and colour
 * transforms. The main concern is order, since combining two transforms gives different results
 * depending on which applies first; the numbers are chosen so that a swapped order fails. The rest
 * covers degenerate input such as singular matrices and empty or NaN rectangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "rt/ColorTransform.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"
#include "rt/Trace.h"

namespace rt {
namespace {

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(MatrixTest, OperationsApplyAfterTheTransformHeld) {
    Matrix m;
    m.scale(2, 3);
    m.translate(10, 20);
    m.rotate(std::numbers::pi / 2);
    // (1, 1) -> scaled (2, 3) -> moved (12, 23) -> turned a quarter clockwise in y-down space (-23, 12).
    expectNear(m.transformPoint({1, 1}), {-23, 12});
    expectNear(m.inverted().transformPoint({-23, 12}), {1, 1});
    // A delta ignores the translation: (1, 0) is scaled to (2, 0) and turned to (0, 2).
    expectNear(m.deltaTransformPoint({1, 0}), {0, 2});
}

TEST(MatrixTest, ConcatMapsThroughTheFirstThenTheSecond) {
    Matrix first = Matrix::translation(5, 0), second = Matrix::scaling(2, 2);
    // (1, 1) moves to (6, 1) and then doubles to (12, 2). The other order would give (7, 2).
    first.concat(second);
    expectNear(first.transformPoint({1, 1}), {12, 2});
}

TEST(MatrixTest, SingularMatrixInvertsToIdentityWithATrace) {
    TraceCapture capture;
    // A scale of 0 along x makes the determinant 0, so no inverse exists.
    EXPECT_TRUE(Matrix::scaling(0, 1).inverted().isIdentity());
    EXPECT_TRUE(capture.contains("singular"));
}

TEST(MatrixTest, TransformBoundsCoversTheTurnedRectangle) {
    // The corner (0, 10) turns to x = -10 / sqrt(2) and (10, 0) to the same distance on the right,
    // so the width is the square's diagonal.
    Rectangle r = Matrix::rotation(std::numbers::pi / 4).transformBounds({0, 0, 10, 10});
    EXPECT_NEAR(r.width, 10 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.x, -10 / std::sqrt(2.0), 1e-9);
    EXPECT_TRUE(Matrix{}.transformBounds({}).isEmpty());
}

TEST(RectangleTest, UnionIgnoresEmptyAndIntersectionOfDisjointIsEmpty) {
    Rectangle a{0, 0, 10, 10}, b{20, 5, 5, 10};
    EXPECT_EQ(a.unionWith(b), (Rectangle{0, 0, 25, 15}));
    EXPECT_EQ(a.unionWith({}), a);
    EXPECT_TRUE(a.intersection(b).isEmpty());
    EXPECT_EQ(a.intersection({5, 5, 10, 10}), (Rectangle{5, 5, 5, 5}));
    EXPECT_TRUE((Rectangle{0, 0, std::nan(""), 3}).isEmpty());
}

TEST(ColorTransformTest, ConcatAppliesTheInnerTransformFirst) {
    // Red 0x10 is 16: the child adds 100 and the parent halves the sum to 58. The reverse order
    // would give 108.
    ColorTransform parent{0.5, 1, 1, 1, 0, 0, 0, 0};
    ColorTransform child{1, 1, 1, 1, 100, 0, 0, 0};
    std::uint32_t pixel = 0xFF102030;
    EXPECT_EQ(parent.concatenated(child).apply(pixel), parent.apply(child.apply(pixel)));
}

TEST(ColorTransformTest, SetColorReplacesChannelsAndKeepsAlpha) {
    ColorTransform tint;
    tint.setColor(0x336699);
    EXPECT_EQ(tint.color(), 0x336699u);
    EXPECT_EQ(tint.apply(0x80FFFFFF), 0x80336699u);
    // Results are clamped per channel: 0x80 * 2 = 256 becomes 255, and 255 - 300 becomes 0. The
    // colour stays even at alpha 0.
    EXPECT_EQ((ColorTransform{2, 2, 2, 1, 0, 0, 0, -300}).apply(0xFF808080), 0x00FFFFFFu);
}

}  // namespace
}  // namespace rt
