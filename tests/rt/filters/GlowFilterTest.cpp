/*
 * Compares glow pixels with values worked out by hand for a black square blurred by a box 8 wide
 * in one pass. The same coverage table serves outer glows, read outwards from the edge, and inner
 * glows, read inwards from it. Results are premultiplied and may be larger than their source, so
 * positions in them are shifted by the margin the filter reports. The last test needs no table: it
 * compares a large image with a small one holding the same shape.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FilterTestImages.h"
#include "rt/filters/GlowFilter.h"

using namespace filter_test;

namespace {

// Share of a one-pass box of width 8 that lies on the far side of a straight edge, for pixels 1 to 5
// away from it: 3 full taps and a half tap, then one full tap less each step.
constexpr double BOX8_COVERAGE[] = {3.5 / 8, 2.5 / 8, 1.5 / 8, 0.5 / 8, 0};

int expectedGlowAlpha(double coverage, double strength, double alpha) {
    // Strength is clamped before alpha is applied, so a strong glow levels off at its alpha. For
    // coverage 3.5 / 8, strength 4 and alpha 0.5, 1.75 is cut to 1 and the result is 128; with
    // strength and alpha 1 it is 112.
    return int(std::lround(std::min(1.0, coverage * strength) * alpha * 255));
}

}  // namespace

TEST(GlowFilter, OuterGlowReachesTheBlurRadiusAndFadesScaledByStrengthAndAlpha) {
    struct Case {
        double strength;
        double alpha;
    };
    for (Case c : {Case{1, 1}, Case{4, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "strength " << c.strength << " alpha " << c.alpha);
        Image source = square(20);
        auto image = filterOnce(std::make_shared<rt::GlowFilter>(0xFF0000, c.alpha, 8, 8, c.strength, 1), source);
        // Half the blur width is added on each side, so the 20 pixel square gives a 28 pixel image
        // with its centre at 4 + 10 = 14.
        ASSERT_EQ(image.margin, (rt::FilterMargin{4, 4, 4, 4}));
        ASSERT_EQ(image.width, 28);
        auto view = image.view();
        const int middle = 14;
        EXPECT_EQ(view.at(middle, middle), OPAQUE_BLACK);  // the source stays on top
        for (int distance = 1; distance <= 4; ++distance) {
            SCOPED_TRACE(testing::Message() << "distance " << distance);
            // The square starts at column 4 of the result, so distance 1 is column 3 and distance
            // 4 is column 0, the outermost one.
            std::uint32_t glow = view.at(4 - distance, middle);
            EXPECT_NEAR(alpha(glow), expectedGlowAlpha(BOX8_COVERAGE[distance - 1], c.strength, c.alpha), 2);
            // Pure red in premultiplied form has a red value equal to its alpha.
            EXPECT_EQ(red(glow), alpha(glow));
            EXPECT_EQ(green(glow) + blue(glow), 0);
        }
    }
}

TEST(GlowFilter, InnerGlowStaysInsideTheSilhouetteAndTreatsBeyondTheImageAsOutside) {
    // With border 0 the square touches the image edge, where there are no transparent pixels to
    // glow from. The same values must come out as with a border of 5.
    for (int border : {5, 0}) {
        SCOPED_TRACE(testing::Message() << "border " << border);
        Image source = square(20, border);
        auto image = filterOnce(std::make_shared<rt::GlowFilter>(0xFFFFFF, 1, 8, 8, 1, 1, true), source);
        ASSERT_EQ(image.margin, rt::FilterMargin{});
        auto view = image.view();
        for (int y = 0; y < view.height; ++y) {
            for (int x = 0; x < view.width; ++x) {
                if (alpha(source.at(x, y)) == 0) {
                    ASSERT_EQ(view.at(x, y), 0u) << x << "," << y;
                }
            }
        }
        const int middle = border + 10;
        EXPECT_EQ(view.at(middle, middle), OPAQUE_BLACK);
        // Depth 5 has coverage 0, so this also checks that the glow ends there.
        for (int depth = 1; depth <= 5; ++depth) {
            SCOPED_TRACE(testing::Message() << "depth " << depth);
            std::uint32_t pixel = view.at(border + depth - 1, middle);
            EXPECT_EQ(alpha(pixel), 255);
            // The glow is white over opaque black, so its strength shows in the colour channels
            // while alpha stays 255.
            EXPECT_NEAR(red(pixel), expectedGlowAlpha(BOX8_COVERAGE[depth - 1], 1, 1), 2);
        }
    }
}

TEST(GlowFilter, KnockoutKeepsOnlyTheGlowsOwnPart) {
    Image source = square(20, 5);
    const int middle = 15;
    // The square covers columns 5 to 24 of the source, so 5 is its first column and 4 the last one
    // outside it.
    const int edgeInside = 5;
    const int edgeOutside = 4;

    auto outer = filterOnce(std::make_shared<rt::GlowFilter>(0xFF0000, 1, 8, 8, 1, 1, false, true), source);
    auto outerView = outer.view();
    // The outer result has grown by its margin, so source positions need this shift. The inner
    // result is read below without one.
    const int shift = outer.margin.left;
    EXPECT_EQ(outerView.at(middle + shift, middle + shift), 0u);
    EXPECT_NEAR(alpha(outerView.at(edgeOutside + shift, middle + shift)), expectedGlowAlpha(BOX8_COVERAGE[0], 1, 1), 2);

    auto inner = filterOnce(std::make_shared<rt::GlowFilter>(0xFF0000, 1, 8, 8, 1, 1, true, true), source);
    auto innerView = inner.view();
    EXPECT_EQ(innerView.at(middle, middle), 0u);
    EXPECT_EQ(innerView.at(edgeOutside, middle), 0u);
    EXPECT_NEAR(alpha(innerView.at(edgeInside, middle)), expectedGlowAlpha(BOX8_COVERAGE[0], 1, 1), 2);
}

// A large image's rows and columns are shared among threads: its glow is the glow that a small image,
// drawn on one thread, gets around the same shape, pixel for pixel, and nothing lies beyond it.
TEST(GlowFilter, ALargeImageGlowsAsASmallOneAroundTheSameShape) {
    // The small image is 300 + 2 * 40 = 380 pixels on a side; placed at 500 it ends at 880, well
    // inside the large one.
    constexpr int side = 300, border = 40, placed = 500;
    Image small = square(side, border);
    Image large(1400, 1300);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) large.at(placed + x, placed + y) = small.at(x, y);
    auto glow = [] { return std::make_shared<rt::GlowFilter>(0x3366FF, 0.8, 24, 24, 2, 3); };
    auto alone = filterOnce(glow(), small);
    auto within = filterOnce(glow(), large);
    auto aloneView = alone.view(), withinView = within.view();
    int differing = 0, outside = 0;
    for (int y = 0; y < within.height; ++y) {
        for (int x = 0; x < within.width; ++x) {
            // Taking off the large result's margin and the placement gives a position in the small
            // source, and adding the small result's margin gives one in its result. Positions
            // outside that result fall to the second count, where nothing but empty pixels may
            // lie.
            int ax = x - placed - within.margin.left + alone.margin.left;
            int ay = y - placed - within.margin.top + alone.margin.top;
            bool inAlone = ax >= 0 && ay >= 0 && ax < alone.width && ay < alone.height;
            if (inAlone) {
                differing += withinView.at(x, y) != aloneView.at(ax, ay);
            } else {
                outside += withinView.at(x, y) != 0;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(outside, 0);
}
