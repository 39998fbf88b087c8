#include <gtest/gtest.h>

#include "FilterTestImages.h"
#include "rt/filters/ColorMatrixFilter.h"

using namespace filter_test;

TEST(ColorMatrixFilter, WorksOnUnpremultipliedColour) {
    using Matrix = rt::ColorMatrixFilter::Matrix;
    struct Case {
        const char* name;
        std::uint32_t pixel;
        Matrix matrix;
        std::uint32_t expected;
    };
    const Case cases[] = {
        // Straight (200, 100, 50) at alpha 128; red and blue swapped, green + 10, alpha halved.
        {"swap", 0x80643219, {0, 0, 1, 0, 0, 0, 1, 0, 0, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0.5, 0}, 0x400D1C32},
        // A tint to one colour keeps alpha.
        {"tint", 0x80643219, {0, 0, 0, 0, 0xFC, 0, 0, 0, 0, 0x7E, 0, 0, 0, 0, 0x7E, 0, 0, 0, 1, 0}, 0x807E3F3F},
        // Transparent pixels have black colour; an alpha offset makes them show it.
        {"alpha offset", 0x00000000, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 255}, 0xFF000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image source(3, 1, c.pixel);
        auto image = filterOnce(std::make_shared<rt::ColorMatrixFilter>(c.matrix), source);
        ASSERT_EQ(image.width, 3);
        for (std::uint32_t pixel : image.pixels) {
            EXPECT_EQ(alpha(pixel), alpha(c.expected));
            EXPECT_NEAR(red(pixel), red(c.expected), 1);
            EXPECT_NEAR(green(pixel), green(c.expected), 1);
            EXPECT_NEAR(blue(pixel), blue(c.expected), 1);
        }
    }
}
