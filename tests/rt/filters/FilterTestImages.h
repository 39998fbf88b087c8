/*
 * Gives the filter tests a pixel buffer to filter and helpers to read single channels of the
 * result. A test builds an Image, often with square(), sends it through filterOnce() or passes its
 * view() to a chain, and compares what comes back.
 */
#pragma once
// Small premultiplied ARGB32 images for filter tests.
#include <cstdint>
#include <vector>

#include <memory>

#include "rt/filters/FilterChain.h"

namespace filter_test {

constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;

struct Image {
    Image(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    // The view borrows the pixels, so it is valid only while this Image lives and the vector is
    // not reallocated. The last value is the row stride in bytes, not pixels.
    rt::PixelView view() { return {reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, width * 4}; }
    // No bounds check: the caller keeps x and y inside the image.
    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

// A side x side opaque black square with `border` transparent pixels around it.
inline Image square(int side, int border = 0) {
    // square(6, 2) gives a 10 by 10 image with black from 2 to 7 on both axes.
    Image image(side + 2 * border, side + 2 * border);
    for (int y = border; y < border + side; ++y)
        for (int x = border; x < border + side; ++x) image.at(x, y) = OPAQUE_BLACK;
    return image;
}

inline rt::FilteredImage filterOnce(std::shared_ptr<const rt::BitmapFilter> filter, Image& source) {
    return rt::applyFilters({std::move(filter)}, source.view());
}

inline int alpha(std::uint32_t pixel) { return int(pixel >> 24); }
inline int red(std::uint32_t pixel) { return int(pixel >> 16 & 0xFF); }
inline int green(std::uint32_t pixel) { return int(pixel >> 8 & 0xFF); }
inline int blue(std::uint32_t pixel) { return int(pixel & 0xFF); }

}  // namespace filter_test
