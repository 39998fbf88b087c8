/*
 * Paints an SVG gradient with cairo into a bitmap that serves as a fill. gradientFill() sizes the
 * bitmap from the shape's bounds, makePattern() places the gradient in the shape's coordinates,
 * and the returned matrix lays the pixels back over the bounds. Without stops or area there is no
 * fill, and a single stop becomes a solid colour.
 */
#include "art/SvgGradient.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "rt/BitmapData.h"

namespace rt::svg {
namespace {

// Gradient bitmaps keep at most this many pixels a side; larger shapes get a stretched bitmap.
constexpr double MAX_GRADIENT_SIDE = 1024;

cairo_matrix_t toCairo(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

cairo_pattern_t* makePattern(const Gradient& gradient, const Rectangle& bounds, double opacity) {
    cairo_pattern_t* pattern =
        gradient.kind == Gradient::Kind::Linear
            ? cairo_pattern_create_linear(gradient.x1, gradient.y1, gradient.x2, gradient.y2)
            : cairo_pattern_create_radial(gradient.fx, gradient.fy, 0, gradient.cx, gradient.cy, gradient.r);
    double previous = 0;
    for (const auto& stop : gradient.stops) {
        // Offsets 0.5 and then 0.2 are both used as 0.5, and anything above 1 becomes 1.
        previous = std::clamp(stop.offset, previous, 1.0);  // offsets never go back
        auto channel = [&stop](int shift) { return ((stop.rgb >> shift) & 0xFF) / 255.0; };
        cairo_pattern_add_color_stop_rgba(pattern, previous, channel(16), channel(8), channel(0),
                                          std::clamp(stop.opacity * opacity, 0.0, 1.0));
    }
    cairo_pattern_set_extend(pattern, gradient.spread == Gradient::Spread::Reflect  ? CAIRO_EXTEND_REFLECT
                                      : gradient.spread == Gradient::Spread::Repeat ? CAIRO_EXTEND_REPEAT
                                                                                    : CAIRO_EXTEND_PAD);
    // Gradient space to the shape's space: the gradient's own transform, then the bounding box.
    Matrix toShape = gradient.transform;
    // Here the gradient is given in fractions of the bounds: x = 0.5 on a shape 200 wide that
    // starts at 10 lands at 110.
    if (!gradient.userSpace) toShape.concat({bounds.width, 0, 0, bounds.height, bounds.x, bounds.y});
    if (toShape.determinant() == 0) return pattern;
    // Cairo's pattern matrix leads from the shape to the gradient, the opposite way to toShape.
    cairo_matrix_t inverse = toCairo(toShape.inverted());
    cairo_pattern_set_matrix(pattern, &inverse);
    return pattern;
}

}  // namespace

std::optional<Graphics::Fill> gradientFill(const Gradient& gradient, const Rectangle& bounds, double opacity) {
    if (gradient.stops.empty() || bounds.isEmpty()) return std::nullopt;
    if (gradient.stops.size() == 1) {
        const auto& stop = gradient.stops.front();
        return Graphics::SolidFill{stop.rgb, stop.opacity * opacity};
    }
    // Each axis shrinks on its own and is not enlarged: a width of 4096 gives 0.25 and 1024
    // pixels, while 300 stays 300.
    double scaleX = std::min(1.0, MAX_GRADIENT_SIDE / bounds.width);
    double scaleY = std::min(1.0, MAX_GRADIENT_SIDE / bounds.height);
    int width = std::max(1, static_cast<int>(std::ceil(bounds.width * scaleX)));
    int height = std::max(1, static_cast<int>(std::ceil(bounds.height * scaleY)));
    auto bitmap = std::make_shared<BitmapData>(width, height, true, 0);
    if (bitmap->empty()) return std::nullopt;

    cairo_t* cr = cairo_create(bitmap->surface());
    cairo_scale(cr, scaleX, scaleY);
    // Cairo applies the later call to coordinates first, so the corner of the bounds moves to the
    // origin before scaling.
    cairo_translate(cr, -bounds.x, -bounds.y);
    cairo_pattern_t* pattern = makePattern(gradient, bounds, opacity);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this releases just the one from
    // makePattern().
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    bitmap->markChanged();

    // Undoes the scaling: at scaleX 0.25, pixel column 10 lands 40 units right of bounds.x.
    Matrix patternToShape{1 / scaleX, 0, 0, 1 / scaleY, bounds.x, bounds.y};
    return Graphics::BitmapFill{std::move(bitmap), patternToShape, false, true};
}

}  // namespace rt::svg
