#pragma once
// Paints, styles and the drawing of one SVG shape's outline into Graphics commands.
#include <cstdint>

#include "art/SvgGradient.h"
#include "rt/Graphics.h"

namespace rt::svg {

struct Paint {
    enum class Kind { None, Color, Gradient };
    Kind kind = Kind::None;
    std::uint32_t rgb = 0;
    const Gradient* gradient = nullptr;
};

// The inherited properties.
struct Style {
    Paint fill{Paint::Kind::Color, 0, nullptr};
    double fillOpacity = 1;
    bool evenOdd = false;
    Paint stroke;
    double strokeWidth = 1;
    double strokeOpacity = 1;
};

// Fills the outline (unless it is a line) and strokes it as the style says. How fill rules map onto
// the display tree's even-odd fills: art/SvgReader.h.
void drawShape(Graphics& graphics, const Graphics::Path& outline, const Style& style, bool fillable);

}  // namespace rt::svg
