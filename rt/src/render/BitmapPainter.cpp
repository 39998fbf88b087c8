#include "render/BitmapPainter.h"

#include <cmath>

#include "render/CairoHelpers.h"

namespace rt {
namespace {

// The halving to draw from: the smallest one still at least as large as the drawn size.
int levelFor(const Matrix& m, bool smooth) {
    double scale = std::min(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (!smooth || scale >= 0.5) return 0;
    constexpr int deepest = 10;
    return std::min(deepest, static_cast<int>(std::floor(std::log2(1 / scale))));
}

bool axisAligned(const Matrix& m) { return m.b == 0 && m.c == 0; }

}  // namespace

void paintSurface(cairo_t* cr, cairo_surface_t* surface, int width, int height, const Matrix& m, bool smooth,
                  double alpha) {
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    Matrix toSurface = m.inverted().concatenated(Matrix::scaling(cairo_image_surface_get_width(surface) / double(width),
                                                                 cairo_image_surface_get_height(surface) / double(height)));
    cairo_matrix_t patternMatrix = cairoMatrix(toSurface);
    cairo_pattern_set_matrix(pattern, &patternMatrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern);
    if (axisAligned(m)) {
        // Whole device pixels: the edges need no antialiasing and pixman takes its fast path.
        Rectangle r = m.transformBounds({0, 0, double(width), double(height)});
        double left = std::round(r.left()), top = std::round(r.top());
        cairo_rectangle(cr, left, top, std::round(r.right()) - left, std::round(r.bottom()) - top);
    } else {
        setMatrix(cr, m);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_identity_matrix(cr);
    }
    fillWithAlpha(cr, alpha);
    cairo_pattern_destroy(pattern);
}

void paintBitmapData(const PaintContext& context, const BitmapData& data, Matrix m, const ColorTransform& color,
                     bool smooth, PixelSnapping snapping) {
    if (data.empty() || !drawable(m)) return;
    if (snapping == PixelSnapping::Always || (snapping == PixelSnapping::Auto && m.isTranslation())) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    double alpha = compositeAlpha(color);
    int level = levelFor(m, smooth);
    cairo_surface_t* source = context.cache.source(data, level, color);
    if (!source) return;
    int width = data.width(), height = data.height();

    bool steadyScaleWorthCaching = axisAligned(m) && m.a > 0 && m.d > 0 && !m.isTranslation();
    if (steadyScaleWorthCaching) {
        auto paintScaled = [&](cairo_t* cr) { paintSurface(cr, source, width, height, m, smooth, 1); };
        if (auto copy = context.cache.scaled(data, level, color, m, smooth, paintScaled)) {
            // Drawn where the copy's own translation puts it, moved by whole pixels since.
            Matrix placed = Matrix::translation(copy->x + std::round(m.tx - copy->tx), copy->y + std::round(m.ty - copy->ty));
            paintSurface(context.cr, copy->surface, cairo_image_surface_get_width(copy->surface),
                         cairo_image_surface_get_height(copy->surface), placed, false, alpha);
            ++context.stats.scaledCacheHits;
            return;
        }
    }
    paintSurface(context.cr, source, width, height, m, smooth, alpha);
}

}  // namespace rt
