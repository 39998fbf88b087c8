#pragma once
// Draws bitmaps fast: pixman's fast paths (EXTEND_PAD, a clip to whole pixels, bilinear at most),
// prescaled halvings below a scale of 0.5, and a copy scaled once while the scale stays the same.
#include "render/PaintContext.h"
#include "rt/Bitmap.h"

namespace rt {

// Draws the bitmap's pixels through m (bitmap pixels to device pixels), transformed by color.
void paintBitmapData(const PaintContext& context, const BitmapData& data, Matrix m, const ColorTransform& color,
                     bool smooth, PixelSnapping snapping);

// How a bitmap is drawn this frame: from a copy scaled once (made with that translation), or directly.
// Drawn directly at a scale worth a copy, it is drawn from one from the next frame on, which draws a
// little differently (bilinear rounding): that frame must redraw it even though nothing changed.
struct BitmapSource {
    bool fromCopy = false;
    double copyTx = 0, copyTy = 0;
    bool copyNextFrame = false;
    bool smoothed = false;  // drawn directly with smoothing (a zoomed picture is not)
};

// Keeps the cache as drawing the bitmap would, without drawing, and says how it is drawn: a frame
// that redraws only part of itself then draws each bitmap from the same copies as a frame drawn whole.
BitmapSource keepBitmapCopies(SurfaceCache& cache, const BitmapData& data, const Matrix& m, const ColorTransform& color,
                              bool smooth, PixelSnapping snapping);

// The bitmap's matrix after pixel snapping.
Matrix snapped(Matrix m, PixelSnapping snapping);

// The device pixels that drawing the bitmap through m in its own colours fills with opaque pixels (from
// the scaled copy where it is drawn from one); empty when it is not opaque or not axis-aligned.
Rectangle opaquePixels(SurfaceCache& cache, const Bitmap& bitmap, const Matrix& m);

// A surface showing a width x height bitmap (at any resolution) drawn through m, clipped to its rectangle.
void paintSurface(cairo_t* cr, cairo_surface_t* surface, int width, int height, const Matrix& m, bool smooth,
                  double alpha);

}  // namespace rt
