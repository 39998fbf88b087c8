#pragma once
// Applies a list of filters in order, each to the result of those before it, into a buffer of its own.
#include <cstdint>
#include <vector>

#include "rt/filters/BitmapFilter.h"

namespace rt {

// The filtered image: ARGB32 rows of `width` pixels with no padding (a valid Cairo image stride).
// Its pixel (margin.left, margin.top) lies over the source's (0, 0).
struct FilteredImage {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    FilterMargin margin;

    PixelView view();
};

// The sum of the filters' margins: how far the chain's result reaches past the source.
FilterMargin chainMargin(const FilterList& filters);

// An empty source gives an empty image.
FilteredImage applyFilters(const FilterList& filters, const PixelView& source);

}  // namespace rt
