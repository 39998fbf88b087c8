/*
 * Checks the blur through its effect on small opaque squares: how far it spreads, that coverage is
 * spread and not lost, and that fractional sizes fall between whole ones. A filtered image is
 * larger than its source by a margin, so source coordinates must be shifted by that margin before
 * reading. The last test covers limits on size and quality, with the glow filter beside the blur.
 */
#include <gtest/gtest.h>

#include "FilterTestImages.h"
#include "rt/Trace.h"
#include "rt/filters/BlurFilter.h"
#include "rt/filters/GlowFilter.h"

using namespace filter_test;

namespace {

long totalAlpha(rt::FilteredImage& image) {
    long total = 0;
    for (std::uint32_t pixel : image.pixels) total += alpha(pixel);
    return total;
}

}  // namespace

TEST(BlurFilter, MorePassesSpreadFurtherAndKeepTheTotalCoverageAndColour) {
    Image source = square(10);
    // Recolours the opaque pixels red so that the colour can be followed; transparent ones stay 0.
    for (std::uint32_t& pixel : source.pixels) pixel = pixel ? 0xFFFF0000 : 0;
    auto low = filterOnce(std::make_shared<rt::BlurFilter>(8, 8, 1), source);
    auto high = filterOnce(std::make_shared<rt::BlurFilter>(8, 8, 3), source);
    // Each pass reaches half the blur size: 8 / 2 = 4 for one pass, and 3 * 4 = 12 for three.
    EXPECT_EQ(low.margin, (rt::FilterMargin{4, 4, 4, 4}));
    EXPECT_EQ(high.margin, (rt::FilterMargin{12, 12, 12, 12}));
    // The 100 opaque pixels hold 100 * 255 alpha in total. Blurring only moves it about, so the
    // sum may differ by rounding alone, allowed here up to 1%.
    EXPECT_NEAR(totalAlpha(low), 100 * 255, 100 * 255 / 100);
    EXPECT_NEAR(totalAlpha(high), 100 * 255, 100 * 255 / 100);

    const int middle = 5;
    auto lowAt = [&](int x, int y) { return low.view().at(x + 4, y + 4); };
    auto highAt = [&](int x, int y) { return high.view().at(x + 12, y + 12); };
    EXPECT_GT(alpha(lowAt(middle, middle)), alpha(highAt(middle, middle)));
    // A single pass reaches 4 pixels out, so coverage at -8 shows that the passes add up.
    EXPECT_GT(alpha(highAt(-8, middle)), 0);
    EXPECT_EQ(alpha(highAt(-12, middle)), 0);
    for (auto* image : {&low, &high}) {
        // In premultiplied pure red the red byte equals alpha, and green and blue are 0. Any other
        // value means the blur mixed colour and alpha differently.
        for (std::uint32_t pixel : image->pixels) ASSERT_EQ(pixel & 0x00FFFFFF, std::uint32_t(alpha(pixel)) << 16);
    }
}

TEST(BlurFilter, FractionalSizeFallsBetweenItsIntegerNeighbours) {
    // Columns 0 to 9 opaque; pixel 11 is the second one past the edge. A box of 4 reaches it with a half
    // tap, 4.5 with a three-quarter tap, 5 with a full one.
    struct Case {
        double size;
        double coverage;
    };
    // Starts below any alpha so the first case passes the comparison; after that each larger size
    // must give more. The expected values are about 32, 42 and 51.
    int previous = -1;
    for (Case c : {Case{4, 0.5 / 4}, Case{4.5, 0.75 / 4.5}, Case{5, 1.0 / 5}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size);
        Image source(20, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 10; ++x) source.at(x, y) = OPAQUE_BLACK;
        // A vertical size of 0 leaves the rows unblurred and adds no margin above or below, so one
        // row is enough to check.
        auto image = filterOnce(std::make_shared<rt::BlurFilter>(c.size, 0, 1), source);
        ASSERT_EQ(image.margin, (rt::FilterMargin{2, 0, 2, 0}));
        int value = alpha(image.view().at(11 + 2, 1));
        EXPECT_NEAR(value, c.coverage * 255, 1);
        EXPECT_GT(value, previous);
        previous = value;
    }
}

TEST(BlurFilter, HugeSizesAndQualitiesAreClampedWithATraceLine) {
    rt::TraceCapture trace;
    rt::BlurFilter blur(1000, 4, 1);
    EXPECT_TRUE(trace.contains("BlurFilter blurX 1000 clamped to 255"));
    EXPECT_EQ(blur.blurX(), 255);
    // Half of the clamped 255 is 127.5, and the margin takes the whole part.
    EXPECT_EQ(blur.margin().left, 127);

    rt::GlowFilter glow(0, 1, 6, 6, 2, 40);
    EXPECT_TRUE(trace.contains("GlowFilter quality 40 clamped to 3"));
    EXPECT_EQ(glow.quality(), 3);
    // One line per clamped value and none for the values within range.
    EXPECT_EQ(trace.lines().size(), 2u);

    Image source = square(2);
    auto image = filterOnce(std::make_shared<rt::BlurFilter>(blur), source);
    EXPECT_EQ(image.width, 2 + 2 * 127);
}
