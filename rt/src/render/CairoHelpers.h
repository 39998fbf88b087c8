#pragma once
// Small bridges between the runtime's geometry and colours and Cairo's.
#include <algorithm>
#include <cairo.h>
#include <cstdint>

#include "rt/ColorTransform.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"

namespace rt {

inline cairo_matrix_t cairoMatrix(const Matrix& m) {
    cairo_matrix_t result;
    cairo_matrix_init(&result, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return result;
}

inline void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm = cairoMatrix(m);
    cairo_set_matrix(cr, &cm);
}

// A matrix Cairo accepts: finite and invertible.
inline void clipTo(cairo_t* cr, const Rectangle& r) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
}

inline bool drawable(const Matrix& m) { return m.isFinite() && m.determinant() != 0; }

// The alpha a colour transform leaves of an opaque pixel, 0..1.
inline double transformedAlpha(double alpha, const ColorTransform& color) {
    return std::clamp(alpha * color.alphaMultiplier + color.alphaOffset / 255, 0.0, 1.0);
}

inline void setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& color) {
    auto channel = [](std::uint32_t value, double multiplier, double offset) {
        return std::clamp(value * multiplier + offset, 0.0, 255.0) / 255;
    };
    cairo_set_source_rgba(cr, channel((rgb >> 16) & 0xFF, color.redMultiplier, color.redOffset),
                          channel((rgb >> 8) & 0xFF, color.greenMultiplier, color.greenOffset),
                          channel(rgb & 0xFF, color.blueMultiplier, color.blueOffset), transformedAlpha(alpha, color));
}

// Fills the current path with the current source at an alpha.
inline void fillWithAlpha(cairo_t* cr, double alpha) {
    if (alpha >= 1) {
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// What a surface painter applies while compositing: the alpha of an alpha-only transform.
inline double compositeAlpha(const ColorTransform& color) {
    return color.isAlphaOnly() ? std::clamp(color.alphaMultiplier, 0.0, 1.0) : 1.0;
}

}  // namespace rt
