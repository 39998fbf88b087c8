#pragma once
// Applies a list of filters in order, each to the result of those before it, into a buffer of its own.
#include <cstddef>
#include <cstdint>
#include <memory>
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

// The same, remembered: a chain of filters that all have settings, applied again to the same pixels,
// gives back the image it made before, shared. Screens drawn anew (a menu after a change of language,
// the in-game screen of the next level) draw the same art through the same filters, which costs far
// more than sharing it. What is remembered is kept within a bound, FILTER_MEMORY_BYTES until told
// otherwise, the least recently used dropped first; sources are told apart by their size and a hash of
// their pixel rows.
inline constexpr std::size_t FILTER_MEMORY_BYTES = 64u << 20;
std::shared_ptr<const FilteredImage> applyFiltersRemembered(const FilterList& filters, const PixelView& source);
// Applies such a chain on a worker thread and remembers what it makes, so that applyFiltersRemembered
// of the same chain and pixels later finds it made, or waits for it while it is being made. Returns at
// once, having copied the pixels; a chain without settings is not remembered and left out. Given the
// owner of the pixels, it keeps the owner instead of copying them, until the chain is made; the pixels
// must not change meanwhile.
void rememberFiltersAhead(const FilterList& filters, const PixelView& source,
                          std::shared_ptr<const void> owner = nullptr);
// Sets the bound of what is remembered, dropping the least recently used beyond it.
void keepRememberedFiltersWithin(std::size_t bytes);
// Forgets every remembered image, as at the start of a program (for benchmarks that start it anew).
void forgetRememberedFilters();

}  // namespace rt
