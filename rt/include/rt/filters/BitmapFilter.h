#pragma once
// A bitmap filter: turns premultiplied ARGB32 pixels into a new image that may reach past the source
// on each side (a glow or a shadow around it).
//
// Semantics shared by the filter kinds:
// - A blur of size s is a box s pixels wide centred on each pixel; a fractional size gives the two
//   outermost taps the fractional weight. Sizes up to 1 leave the image as it is. Quality is the number
//   of box passes in each direction (1 low, 2 medium, 3 high; 0 no blur). Sizes above 255 and
//   qualities above 3 are clamped with a trace line, so that the cost of a filter stays bounded.
// - Strength multiplies the blurred alpha, clamped to 1; alpha then scales it.
// - An outer glow is the blurred alpha tinted in the glow's colour, drawn below the source. An inner
//   glow is the blurred inverse of alpha, tinted, masked by the source's alpha and drawn over it.
//   Knockout removes the source itself and keeps only the glow's own part (outside the source for an
//   outer glow, inside it for an inner one).
// - A drop shadow is such a glow moved by distance at angle (whole pixels), hideObject drops the
//   source and keeps the shadow.
// - Filters are immutable once made; a display object shares them. A chain (FilterChain.h) applies
//   each filter to the result of the ones before it.
#include <memory>
#include <optional>
#include <vector>

#include "rt/PixelView.h"

namespace rt {

// How many pixels the output extends past the source on each side.
struct FilterMargin {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const FilterMargin&) const = default;
    FilterMargin& operator+=(const FilterMargin& other) {
        left += other.left;
        top += other.top;
        right += other.right;
        bottom += other.bottom;
        return *this;
    }
};

class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;

    virtual FilterMargin margin() const = 0;

    // Writes the filtered source into destination, which is the source grown by margin(): its pixel
    // (margin().left, margin().top) lies over the source's (0, 0). Every destination pixel is written.
    virtual void apply(const PixelView& source, const PixelView& destination) const = 0;
    // Numbers that decide what apply() makes of any source, beginning with a number of the filter's
    // kind: two filters with the same settings filter alike. None for a filter whose results must not
    // be remembered (FilterChain.h).
    virtual std::optional<std::vector<double>> settings() const { return std::nullopt; }
};

using FilterList = std::vector<std::shared_ptr<const BitmapFilter>>;

}  // namespace rt
