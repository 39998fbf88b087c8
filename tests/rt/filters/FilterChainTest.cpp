#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "FilterTestImages.h"
#include "rt/filters/BlurFilter.h"
#include "rt/filters/ColorMatrixFilter.h"
#include "rt/filters/DropShadowFilter.h"
#include "rt/filters/GlowFilter.h"

using namespace filter_test;

namespace {

// Mixes filters that grow the image with an inner glow, which adds no margin, so that the sum over
// the chain is made of unequal parts.
std::vector<std::shared_ptr<const rt::BitmapFilter>> everyKind() {
    return {std::make_shared<rt::BlurFilter>(5, 3, 2),
            std::make_shared<rt::GlowFilter>(0x00FF00, 0.8, 6, 6, 2, 2),
            std::make_shared<rt::GlowFilter>(0x0000FF, 1, 3, 3, 1, 1, true, true),
            std::make_shared<rt::DropShadowFilter>(5, 30, 0x102030, 0.5, 3, 3, 1, 1, false, false, true),
            std::make_shared<rt::ColorMatrixFilter>()};
}

}  // namespace

TEST(FilterChain, AppliesEachFilterToThePreviousResult) {
    Image source = square(6, 2);
    auto twice = rt::applyFilters(
        {std::make_shared<rt::BlurFilter>(3, 3, 1), std::make_shared<rt::BlurFilter>(3, 3, 1)}, source.view());
    // A one-pass blur of 3 reaches one pixel, so two in a row and a single blur of two passes both
    // reach 2: the 10 by 10 source becomes 14 by 14 either way.
    auto onceWithTwoPasses = filterOnce(std::make_shared<rt::BlurFilter>(3, 3, 2), source);
    EXPECT_EQ(twice.margin, (rt::FilterMargin{2, 2, 2, 2}));
    ASSERT_EQ(twice.pixels.size(), onceWithTwoPasses.pixels.size());
    // The loop indexes both vectors by the length of the first, which is why the sizes are
    // asserted before it.
    for (std::size_t i = 0; i < twice.pixels.size(); ++i)
        ASSERT_NEAR(alpha(twice.pixels[i]), alpha(onceWithTwoPasses.pixels[i]), 1) << "pixel " << i;
}

TEST(FilterChain, ResultGrowsByTheSumOfTheMarginsAndEveryPixelIsWritten) {
    const auto filters = everyKind();
    Image source = square(12, 1);
    auto image = rt::applyFilters(filters, source.view());
    const rt::FilterMargin margin = rt::chainMargin(filters);
    EXPECT_EQ(image.margin, margin);
    EXPECT_EQ(image.width, source.width + margin.left + margin.right);
    EXPECT_EQ(image.height, source.height + margin.top + margin.bottom);

    // Filters write into reused buffers: nothing of what was there before may survive.
    for (const auto& filter : filters) {
        const rt::FilterMargin m = filter->margin();
        // A pixel that apply() skipped or blended with would still carry the fill value and differ
        // from the result of filterOnce().
        Image destination(source.width + m.left + m.right, source.height + m.top + m.bottom, 0xDEADBEEF);
        filter->apply(source.view(), destination.view());
        auto clean = filterOnce(filter, source);
        EXPECT_EQ(destination.pixels, clean.pixels);
    }
}

TEST(FilterChain, EmptySourceGivesAnEmptyImage) {
    std::uint32_t pixel = OPAQUE_BLACK;
    // The second view has a valid pointer but a width of 0, so emptiness has to be judged by size.
    // The margins of the chain must not turn either view into a picture.
    for (rt::PixelView source : {rt::PixelView{}, rt::PixelView{reinterpret_cast<std::uint8_t*>(&pixel), 0, 1, 4}}) {
        auto image = rt::applyFilters(everyKind(), source);
        EXPECT_EQ(image.width, 0);
        EXPECT_EQ(image.height, 0);
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_TRUE(image.view().empty());
    }
}

// A caption-like shape in the look of the skin's art, for a person to look at.
TEST(FilterChain, GelLikeChainPicture) {
    Image source(160, 48);
    // The surface draws straight into source.pixels without owning them, so the vector must not be
    // resized until the surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(source.pixels.data()), CAIRO_FORMAT_ARGB32, source.width, source.height,
        source.width * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 24, 8, 112, 32);
    // Without a new sub-path cairo would draw a line from the current point to the start of the
    // arc. The sweep of 7 radians is more than a full turn (about 6.28), so each circle closes,
    // and with the rectangle they form a pill from x 8 to 152.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 24, 24, 16, 0, 7);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 136, 24, 16, 0, 7);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    // Each row holds four factors and an offset. The colour rows ignore the source and give
    // FC7E7E, while the last row keeps its alpha, so the outline stays.
    const rt::ColorMatrixFilter::Matrix tint = {0, 0, 0, 0, 0xFC, 0, 0, 0, 0, 0x7E, 0, 0, 0, 0, 0x7E, 0, 0, 0, 1, 0};
    auto image = rt::applyFilters({std::make_shared<rt::ColorMatrixFilter>(tint),
                                   std::make_shared<rt::GlowFilter>(0x4C0707, 0.7, 0.8, 0.8, 2, 3, true),
                                   std::make_shared<rt::GlowFilter>(0x990F0F, 0.7, 4, 4, 2, 3),
                                   std::make_shared<rt::DropShadowFilter>(3, 90, 0x7E3F3F, 0.5, 2, 2, 1, 2)},
                                  source.view());
    EXPECT_EQ(alpha(image.view().at(80 + image.margin.left, 24 + image.margin.top)), 255);

    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    cairo_surface_t* result = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width, image.height,
        image.width * 4);
    EXPECT_EQ(cairo_surface_write_to_png(result, ZORBINTH_ARTEFACTS_DIR "/filters-gel-chain.png"), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(result);
}

// A chain applied again to the same pixels gives the image it made before, also when it was made
// ahead on the worker; other pixels, or a filter with other settings, give their own.
TEST(FilterChain, RememberedResultsAreTheChainsOwnForTheSamePixelsAndSettings) {
    rt::forgetRememberedFilters();
    Image source = square(12, 3);
    const rt::FilterList glow{std::make_shared<rt::GlowFilter>(0x00FF00, 1, 6, 6, 2, 2)};
    const rt::FilterList otherGlow{std::make_shared<rt::GlowFilter>(0x00FF00, 1, 6, 6, 3, 2)};
    enum class Made { Here, Ahead, AheadOwned };
    auto expectMade = [&](const rt::FilterList& filters, Made where) {
        const rt::FilteredImage made = rt::applyFilters(filters, source.view());
        if (where == Made::Ahead) rt::rememberFiltersAhead(filters, source.view());
        // The caller's own pixels, kept alive by the worker instead of copied.
        if (where == Made::AheadOwned) rt::rememberFiltersAhead(filters, source.view(), std::make_shared<int>());
        for (int time = 0; time < 2; ++time) {
            const auto remembered = rt::applyFiltersRemembered(filters, source.view());
            EXPECT_EQ(remembered->pixels, made.pixels) << "time " << time;
            EXPECT_EQ(remembered->margin, made.margin);
        }
    };
    expectMade(glow, Made::Here);
    expectMade(otherGlow, Made::Ahead);
    expectMade(everyKind(), Made::AheadOwned);
    source.at(5, 5) = 0x80000000;  // a hole in the square
    expectMade(glow, Made::Ahead);
    rt::rememberFiltersAhead(otherGlow, source.view());
    rt::forgetRememberedFilters();  // waits for the worker, then forgets what it made too
}

// Sources are told apart by every pixel, wherever it lies: in a row's last pixels past a whole group,
// in another block of rows, or only in the order of the rows. Large enough for the band threads.
TEST(FilterChain, APixelChangedAnywhereIsANewSource) {
    rt::forgetRememberedFilters();
    constexpr int width = 613, height = 600;
    const rt::FilterList tint{std::make_shared<rt::ColorMatrixFilter>(
        rt::ColorMatrixFilter::Matrix{0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0})};
    Image source(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) source.at(x, y) = 0xFF000000u | std::uint32_t(y * 977 + x * 31);
    }
    const std::function<void(Image&)> changes[] = {
        [](Image& image) { image.at(0, 0) ^= 1; },
        [](Image& image) { image.at(width - 1, 0) ^= 1; },  // past the last whole group of eight
        [](Image& image) { image.at(300, height - 1) ^= 0x100; },
        [](Image& image) { std::swap_ranges(&image.at(0, 10), &image.at(0, 11), &image.at(0, 300)); },
    };
    rt::applyFiltersRemembered(tint, source.view());
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        Image changed = source;
        changes[i](changed);
        EXPECT_EQ(rt::applyFiltersRemembered(tint, changed.view())->pixels, rt::applyFilters(tint, changed.view()).pixels)
            << "change " << i;
    }
    rt::forgetRememberedFilters();
}

// An image larger than the bound is not remembered; within it, the same image is shared again.
TEST(FilterChain, WhatIsRememberedStaysWithinItsBound) {
    rt::forgetRememberedFilters();
    Image source = square(12, 3);
    const rt::FilterList glow{std::make_shared<rt::GlowFilter>(0x00FF00, 1, 6, 6, 2, 2)};
    const std::size_t imageBytes = rt::applyFilters(glow, source.view()).pixels.size() * 4;
    for (const std::size_t bound : {imageBytes - 1, imageBytes}) {
        rt::keepRememberedFiltersWithin(bound);
        const auto first = rt::applyFiltersRemembered(glow, source.view());
        EXPECT_EQ(rt::applyFiltersRemembered(glow, source.view()) == first, bound >= imageBytes) << bound;
    }
    rt::keepRememberedFiltersWithin(rt::FILTER_MEMORY_BYTES);
    rt::forgetRememberedFilters();
}
