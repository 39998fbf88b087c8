/*
 * Runs a list of filters in order, each reading the previous result and painting into a new,
 * larger image. The first works on a copy, so the source's pixels are not what later steps write
 * to.
 */
#include "rt/filters/FilterChain.h"

#include <algorithm>

namespace rt {

namespace {

FilteredImage blankImage(int width, int height, FilterMargin margin) {
    return {std::vector<std::uint32_t>(std::size_t(width) * height), width, height, margin};
}

}  // namespace

// The view borrows the pixels, so it must not outlive the image; the last value is the row length
// in bytes.
PixelView FilteredImage::view() {
    return {reinterpret_cast<std::uint8_t*>(pixels.data()), width, height, width * 4};
}

FilterMargin chainMargin(const FilterList& filters) {
    FilterMargin total;
    for (const auto& filter : filters) total += filter->margin();
    return total;
}

FilteredImage applyFilters(const FilterList& filters, const PixelView& source) {
    if (source.empty()) return {};
    FilteredImage image = blankImage(source.width, source.height, {});
    const PixelView copy = image.view();
    for (int y = 0; y < source.height; ++y) std::copy_n(source.row(y), source.width, copy.row(y));
    for (const auto& filter : filters) {
        const FilterMargin margin = filter->margin();
        // The running margin places the source in the result: left margins of 3 and 2 put it at x
        // = 5.
        FilterMargin total = image.margin;
        total += margin;
        FilteredImage next = blankImage(image.width + margin.left + margin.right,
                                        image.height + margin.top + margin.bottom, total);
        filter->apply(image.view(), next.view());
        image = std::move(next);
    }
    return image;
}

}  // namespace rt
