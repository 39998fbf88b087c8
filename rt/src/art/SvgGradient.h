#pragma once
// Linear and radial SVG gradients. The display tree fills with solid colours and bitmaps, so a
// gradient fill is painted once, by Cairo, into a bitmap that covers the shape's bounds and is then
// used as the shape's (smoothed, unrepeated) bitmap fill.
#include <cstdint>
#include <optional>
#include <vector>

#include "rt/Graphics.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"

namespace rt::svg {

struct GradientStop {
    double offset = 0;  // 0..1
    std::uint32_t rgb = 0;
    double opacity = 1;
};

struct Gradient {
    enum class Kind { Linear, Radial };
    enum class Spread { Pad, Reflect, Repeat };

    Kind kind = Kind::Linear;
    Spread spread = Spread::Pad;
    bool userSpace = false;  // gradientUnits="userSpaceOnUse"; else fractions of the shape's bounds
    Matrix transform;
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;         // linear
    double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;  // radial
    std::vector<GradientStop> stops;
};

// The fill for a shape whose bounds (in its own space) are given; opacity multiplies the stops'.
// No stops: nothing; one stop: that colour.
std::optional<Graphics::Fill> gradientFill(const Gradient& gradient, const Rectangle& bounds, double opacity);

}  // namespace rt::svg
