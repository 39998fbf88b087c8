/*
 * Checks bitmap pixel storage by writing through setPixel32, fillRect and copyPixels and reading
 * back through getPixel32, which returns unpremultiplied ARGB. Coordinates outside the bitmap are
 * ignored on writing and read as 0, and an empty bitmap behaves the same way. The copy tests cover
 * replacing, merging, a separate alpha source, overlap within one bitmap and a large copy compared
 * with single-row copies.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "rt/BitmapData.h"
#include "rt/Trace.h"

namespace rt {
namespace {

TEST(BitmapDataTest, PixelsAreStoredPremultipliedAndReadUnpremultiplied) {
    BitmapData bitmap(4, 4, true, 0);
    bitmap.setPixel32(1, 1, 0x80FF0000);
    // Red is scaled by alpha for storage: 0xFF * 0x80 / 255 = 0x80. Reading divides it out again,
    // which gives back 0xFF.
    EXPECT_EQ(bitmap.pixels().at(1, 1), 0x80800000u);
    EXPECT_EQ(bitmap.getPixel32(1, 1), 0x80FF0000u);
    EXPECT_EQ(bitmap.getPixel(1, 1), 0xFF0000u);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0u);
    bitmap.setPixel32(9, 9, 0xFFFFFFFF);  // outside: nothing happens
    EXPECT_EQ(bitmap.getPixel32(9, 9), 0u);
}

TEST(BitmapDataTest, OpaqueBitmapsStayOpaque) {
    // The alpha byte of the fill colour is 0 here, yet an opaque bitmap reads back 0xFF;
    // setPixel32 below follows the same rule.
    BitmapData bitmap(2, 2, false, 0x00123456);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0xFF123456u);
    bitmap.setPixel32(0, 0, 0x00000000);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0xFF000000u);
}

TEST(BitmapDataTest, FillRectIsCutToTheBitmap) {
    BitmapData bitmap(10, 10, true, 0);
    std::uint64_t before = bitmap.version();
    // The rectangle spans x -5 to 2 and y 8 to 17, of which x 0 to 2 and y 8 to 9 lie in the
    // bitmap. The points below are the last column inside, the first one to its right and the row
    // just above.
    bitmap.fillRect({-5, 8, 8, 10}, 0xFF00FF00);
    EXPECT_EQ(bitmap.getPixel32(2, 9), 0xFF00FF00u);
    EXPECT_EQ(bitmap.getPixel32(3, 9), 0u);
    EXPECT_EQ(bitmap.getPixel32(2, 7), 0u);
    EXPECT_GT(bitmap.version(), before);
}

TEST(BitmapDataTest, CopyPixelsReplacesOrMergesAndTakesAlphaFromAnAlphaBitmap) {
    BitmapData source(4, 4, true, 0x80FF0000);
    BitmapData alpha(4, 4, true, 0);
    // Columns 0 and 1 of the alpha bitmap become opaque, while columns 2 and 3 stay transparent.
    alpha.fillRect({0, 0, 2, 4}, 0xFF000000);
    BitmapData target(4, 4, true, 0xFF0000FF);

    target.copyPixels(source, {0, 0, 4, 4}, {0, 0});
    EXPECT_EQ(target.getPixel32(0, 0), 0x80FF0000u);

    // The previous copy replaced the blue, so it is put back for merging to have something beneath
    // it.
    target.fillRect(target.rect(), 0xFF0000FF);
    target.copyPixels(source, {0, 0, 4, 4}, {0, 0}, nullptr, {}, true);
    std::uint32_t merged = target.getPixel32(0, 0);
    EXPECT_EQ(merged >> 24, 0xFFu);
    // Half-covering red over opaque blue leaves 128 of red and 255 - 128 = 127 of blue; the
    // tolerance of 2 allows for rounding.
    EXPECT_NEAR(int((merged >> 16) & 0xFF), 128, 2);
    EXPECT_NEAR(int(merged & 0xFF), 127, 2);

    target.fillRect(target.rect(), 0);
    target.copyPixels(source, {0, 0, 4, 4}, {0, 0}, &alpha, {0, 0});
    // Column 1 keeps the source's own alpha of 0x80 because the alpha bitmap is opaque there;
    // column 3 comes out empty.
    EXPECT_EQ(target.getPixel32(1, 0), 0x80FF0000u);
    EXPECT_EQ(target.getPixel32(3, 0), 0u);
}

TEST(BitmapDataTest, CopyPixelsWithinOneBitmapReadsTheOldPixels) {
    BitmapData bitmap(4, 1, true, 0);
    bitmap.setPixel32(0, 0, 0xFF000001);
    bitmap.setPixel32(1, 0, 0xFF000002);
    // Source and destination overlap in pixel 1. A plain left-to-right copy in place would
    // overwrite it with 1 before reading it, and pixel 2 would get 1 instead of 2.
    bitmap.copyPixels(bitmap, {0, 0, 2, 1}, {1, 0});
    EXPECT_EQ(bitmap.getPixel32(1, 0), 0xFF000001u);
    EXPECT_EQ(bitmap.getPixel32(2, 0), 0xFF000002u);
}

// A copy large enough to be shared among the band threads gives the pixels of copies row by row, for
// every kind of source pixel (empty, opaque, partly covering) merged over what is there, and placed
// with an offset.
TEST(BitmapDataTest, ALargeCopyGivesThePixelsOfRowByRowCopies) {
    constexpr int width = 700, height = 420;
    BitmapData source(width, height, true, 0);
    const std::uint32_t kinds[] = {0x00000000, 0xFF3366CC, 0x80FF8000, 0x20FFFFFF, 0xC0102030};
    for (int y = 0; y < height; ++y) {
        // One step in x moves the index by 7, which is 2 modulo 5, so any five neighbours in a row
        // hold all five kinds.
        for (int x = 0; x < width; ++x) source.setPixel32(x, y, kinds[(x * 7 + y * 3) % std::size(kinds)]);
    }
    for (const bool merge : {false, true}) {
        BitmapData whole(width, height, true, 0x80406080), byRows(width, height, true, 0x80406080);
        // The offset pushes the first three source rows and the last five columns off the target,
        // and leaves the target's bottom three rows and left five columns with their fill colour.
        const Point to{5, -3};
        whole.copyPixels(source, source.rect(), to, nullptr, {}, merge);
        for (int y = 0; y < height; ++y) {
            byRows.copyPixels(source, {0, double(y), double(width), 1}, {to.x, to.y + y}, nullptr, {}, merge);
        }
        // Differences are counted so that a broken copy gives one failure per mode rather than up
        // to 294000.
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) differing += whole.getPixel32(x, y) != byRows.getPixel32(x, y);
        }
        EXPECT_EQ(differing, 0) << "merge " << merge;
    }
}

TEST(BitmapDataTest, CloneCopiesAndDisposeEmpties) {
    BitmapData bitmap(3, 3, true, 0xFF112233);
    auto copy = bitmap.clone();
    // Clearing the original after cloning shows that the clone has pixels of its own.
    bitmap.fillRect(bitmap.rect(), 0);
    EXPECT_EQ(copy->getPixel32(2, 2), 0xFF112233u);
    EXPECT_NE(copy->id(), bitmap.id());
    copy->dispose();
    EXPECT_TRUE(copy->empty());
    EXPECT_EQ(copy->getPixel32(0, 0), 0u);
    copy->fillRect({0, 0, 1, 1}, 0xFFFFFFFF);  // harmless
}

TEST(BitmapDataTest, UnusableSizesGiveAnEmptyBitmapAndATrace) {
    struct Case {
        int width, height;
    } cases[] = {{0, 10}, {10, -1}, {BitmapData::MAX_SIDE + 1, 1}, {5000, 5000}};
    for (auto [width, height] : cases) {
        // The capture must exist before the constructor runs, since that is where the size is
        // refused.
        TraceCapture capture;
        BitmapData bitmap(width, height);
        EXPECT_TRUE(bitmap.empty());
        EXPECT_TRUE(bitmap.pixels().empty());
        EXPECT_TRUE(capture.contains("invalid size")) << width << " x " << height;
    }
}

}  // namespace
}  // namespace rt
