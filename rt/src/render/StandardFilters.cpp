#include "render/StandardFilters.h"

#include <algorithm>
#include <cstring>

#include "rt/filters/FilterChain.h"

namespace rt {

// Filter sizes are in screen pixels, whatever the object's transform, as on the original platform.
Renderer::FilterSupport standardFilterSupport() {
    Renderer::FilterSupport support;
    support.reach = [](const DisplayObject::Filters& filters, const Matrix&) {
        FilterMargin margin = chainMargin(filters);
        return double(std::max({margin.left, margin.top, margin.right, margin.bottom}));
    };
    // The surface already reaches past the object by `reach` on every side, so the chain's result is
    // cropped back to the surface, in place.
    support.apply = [](const DisplayObject::Filters& filters, PixelView pixels, const Matrix&) {
        FilteredImage result = applyFilters(filters, pixels);
        for (int y = 0; y < pixels.height; ++y) {
            std::uint32_t* row = pixels.row(y);
            int sourceY = y + result.margin.top;
            if (sourceY >= result.height) {
                std::fill(row, row + pixels.width, 0u);
                continue;
            }
            const std::uint32_t* source = result.pixels.data() + std::size_t(sourceY) * result.width + result.margin.left;
            int count = std::clamp(result.width - result.margin.left, 0, pixels.width);
            std::memcpy(row, source, std::size_t(count) * sizeof(std::uint32_t));
            std::fill(row + count, row + pixels.width, 0u);
        }
    };
    return support;
}

}  // namespace rt
