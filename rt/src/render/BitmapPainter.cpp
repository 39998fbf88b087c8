#include "render/BitmapPainter.h"

#include <cmath>
#include <optional>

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

bool steadyScaleWorthCaching(const Matrix& m) { return axisAligned(m) && m.a > 0 && m.d > 0 && !m.isTranslation(); }

// The whole device pixels an axis-aligned bitmap fills: its edges rounded.
Rectangle filledPixels(const Matrix& m, int width, int height) {
    Rectangle r = m.transformBounds({0, 0, double(width), double(height)});
    return Rectangle::fromEdges(std::round(r.left()), std::round(r.top()), std::round(r.right()), std::round(r.bottom()));
}

// Whether the bitmap covers a good part of a screen where it is drawn.
bool largePicture(const Matrix& m, const BitmapData& data) {
    constexpr double largeArea = 512.0 * 512.0;
    Rectangle drawn = m.transformBounds({0, 0, double(data.width()), double(data.height())});
    return drawn.width * drawn.height >= largeArea;
}

}  // namespace

Matrix snapped(Matrix m, PixelSnapping snapping) {
    if (snapping == PixelSnapping::Always || (snapping == PixelSnapping::Auto && m.isTranslation())) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    return m;
}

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
        Rectangle r = filledPixels(m, width, height);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    } else {
        setMatrix(cr, m);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_identity_matrix(cr);
    }
    fillWithAlpha(cr, alpha);
    cairo_pattern_destroy(pattern);
}

namespace {

// A bitmap ready to draw: its snapped matrix, the source surface, whether it is smoothed and, while
// the scale stays the same, the copy scaled once.
struct PreparedBitmap {
    Matrix m;
    cairo_surface_t* source;
    bool smooth;
    std::optional<SurfaceCache::Scaled> copy;
};

std::optional<PreparedBitmap> prepare(SurfaceCache& cache, const BitmapData& data, Matrix m, const ColorTransform& color,
                                      bool smooth, PixelSnapping snapping) {
    if (data.empty() || !drawable(m)) return std::nullopt;
    m = snapped(m, snapping);
    int level = levelFor(m, smooth);
    cairo_surface_t* source = cache.source(data, level, color);
    if (!source) return std::nullopt;
    PreparedBitmap prepared{m, source, smooth, std::nullopt};
    if (steadyScaleWorthCaching(m)) {
        auto paintScaled = [width = data.width(), height = data.height(), m, smooth](cairo_t* cr, cairo_surface_t* from) {
            paintSurface(cr, from, width, height, m, smooth, 1);
        };
        bool large = largePicture(m, data);
        auto lookup = cache.scaled(data, level, color, m, smooth, source, large, paintScaled);
        prepared.copy = lookup.copy;
        // While it is zoomed, a large picture is drawn unsmoothed, three times as fast; the smoothed
        // copy, made off the frame once its scale holds, follows. Small ones cost little either way.
        if (lookup.rescaling && large) prepared.smooth = false;
    }
    return prepared;
}

// What a prepared bitmap is painted as: a surface of a size through a matrix.
struct SurfacePaint {
    cairo_surface_t* surface;
    int width, height;
    Matrix m;
    bool smooth;
};

SurfacePaint paintOf(const PreparedBitmap& prepared, const BitmapData& data) {
    if (const auto& copy = prepared.copy) {
        // Drawn where the copy's own translation puts it, moved by whole pixels since.
        const Matrix& at = prepared.m;
        Matrix placed = Matrix::translation(copy->x + std::round(at.tx - copy->tx), copy->y + std::round(at.ty - copy->ty));
        return {copy->surface, cairo_image_surface_get_width(copy->surface), cairo_image_surface_get_height(copy->surface),
                placed, false};
    }
    return {prepared.source, data.width(), data.height(), prepared.m, prepared.smooth};
}

}  // namespace

Rectangle opaquePixels(SurfaceCache& cache, const Bitmap& bitmap, const Matrix& m) {
    const auto& data = bitmap.bitmapData();
    if (!data || data->empty() || !drawable(m) || !axisAligned(m) || !cache.opaque(*data)) return {};
    auto prepared = prepare(cache, *data, m, {}, bitmap.smoothing(), bitmap.pixelSnapping());
    if (!prepared) return {};
    SurfacePaint paint = paintOf(*prepared, *data);
    return filledPixels(paint.m, paint.width, paint.height);
}

void paintBitmapData(const PaintContext& context, const BitmapData& data, Matrix m, const ColorTransform& color,
                     bool smooth, PixelSnapping snapping) {
    auto prepared = prepare(context.cache, data, m, color, smooth, snapping);
    if (!prepared) return;
    if (prepared->copy) ++context.stats.scaledCacheHits;
    SurfacePaint paint = paintOf(*prepared, data);
    paintSurface(context.cr, paint.surface, paint.width, paint.height, paint.m, paint.smooth, compositeAlpha(color));
}

BitmapSource keepBitmapCopies(SurfaceCache& cache, const BitmapData& data, const Matrix& m, const ColorTransform& color,
                              bool smooth, PixelSnapping snapping) {
    auto prepared = prepare(cache, data, m, color, smooth, snapping);
    if (!prepared) return {};
    if (const auto& copy = prepared->copy) return {true, copy->tx, copy->ty, false, false};
    return {false, 0, 0, steadyScaleWorthCaching(prepared->m), prepared->smooth};
}

}  // namespace rt
