/*
 * Keeps a bitmap as a cairo ARGB32 image surface of premultiplied pixels and changes it in two
 * ways: by writing pixel rows directly through pixels(), and by cairo drawing in draw(). Colours
 * come in and go out as un-premultiplied 0xAARRGGBB and are converted at that edge. Direct access
 * needs a fixed order: pixels() flushes cairo first, and markChanged() follows the last write and
 * raises the version. An empty bitmap has no surface and a width and height of 0, so bounds tests
 * and pixel spans turn work on it into nothing.
 */
#include "rt/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cairo.h>
#include <cmath>
#include <cstring>
#include <string>

#include "display/Premultiply.h"
#include "render/BandPool.h"
#include "render/BlendOperator.h"
#include "rt/Bitmap.h"
#include "rt/Renderer.h"
#include "rt/Trace.h"

namespace rt {
namespace {

// Atomic, so bitmaps constructed on different threads still get different ids.
std::atomic<std::uint64_t> nextBitmapId = 1;

// The sides are tested first, so the product is formed only for sides within MAX_SIDE, and in long
// rather than int.
bool validSize(int width, int height) {
    return width > 0 && height > 0 && width <= BitmapData::MAX_SIDE && height <= BitmapData::MAX_SIDE &&
           long(width) * height <= BitmapData::MAX_PIXELS;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : transparent_(transparent), id_(nextBitmapId++) {
    if (!validSize(width, height)) {
        trace("BitmapData: invalid size " + std::to_string(width) + " x " + std::to_string(height) +
              "; the bitmap is empty");
        return;
    }
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // A new surface reads as zeros, but its fresh pages may not be mapped yet: drawing reads them first,
    // which maps the shared page of zeros, and its next write copies the page and unmaps the old one on
    // every core the program runs on. Clearing writes each page first, once.
    std::memset(cairo_image_surface_get_data(surface_), 0,
                std::size_t(cairo_image_surface_get_stride(surface_)) * height);
    // fillRect below cuts its span to these members, so they must hold the size before it runs.
    width_ = width;
    height_ = height;
    // A colour that premultiplies to 0, such as 0x00FF0000 in a transparent bitmap, is what the
    // cleared surface already holds. In an opaque bitmap 0 becomes 0xFF000000 and has to be filled
    // in.
    if (premultiply(opaqueIfNeeded(fillColor)) != 0) {
        fillRect(rect(), fillColor);
    } else {
        markChanged();
    }
}

BitmapData::~BitmapData() { reset(); }

// Pointer and size are cleared together, so bounds tests and surface tests agree; a second call
// finds nothing to release.
void BitmapData::reset() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    width_ = height_ = 0;
}

// The object lives on as an empty bitmap, so unlike the destructor this notes a change.
void BitmapData::dispose() {
    reset();
    markChanged();
}

// The view points into the surface and is valid only until reset(). It can be written although the
// method is const; a writer must call markChanged() afterwards.
PixelView BitmapData::pixels() const {
    if (!surface_) return {};
    cairo_surface_flush(surface_);
    return {cairo_image_surface_get_data(surface_), width_, height_, cairo_image_surface_get_stride(surface_)};
}

// Tells cairo that its surface was written from outside, so nothing it cached from the old pixels
// is used again.
void BitmapData::markChanged() {
    if (surface_) cairo_surface_mark_dirty(surface_);
    ++version_;
    noteDrawingChange();
}

namespace {

// The whole pixels a rectangle covers, cut to width x height; empty when they do not meet.
struct PixelSpan {
    // right and bottom are exclusive.
    int left, top, right, bottom;
    bool empty() const { return left >= right || top >= bottom; }
};

// Rounds the edges, not position and size, so rectangles that share an edge meet without gap or
// overlap: x = 1.4 with width 2.3 has edges 1.4 and 3.7, which give columns 1 to 3. Clamping comes
// before the cast, so an edge beyond int's range ends at the limit.
PixelSpan pixelSpan(const Rectangle& r, int width, int height) {
    auto edge = [](double v, int limit) { return static_cast<int>(std::clamp(std::round(v), 0.0, double(limit))); };
    if (r.isEmpty()) return {0, 0, 0, 0};
    return {edge(r.left(), width), edge(r.top(), height), edge(r.right(), width), edge(r.bottom(), height)};
}

// Source over destination, both premultiplied; opaque and empty sources, most of a look, go at once.
std::uint32_t over(std::uint32_t source, std::uint32_t destination) {
    if (source == 0) return destination;
    std::uint32_t keep = 255 - alphaOf(source);
    if (keep == 0) return source;
    // With a source alpha of 128, keep is 127, and a destination channel of 200 leaves 100. The
    // cap at 255 stops a sum from carrying into the next channel.
    auto channel = [&](int shift) {
        std::uint32_t kept = multiply255((destination >> shift) & 0xFF, keep);
        return std::min<std::uint32_t>(255, ((source >> shift) & 0xFF) + kept) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Low alphas lose colour precision: red 100 at alpha 2 is stored as 1 and reads back as 128.
    return unpremultiply(pixels().at(x, y));
}

// Must run before premultiplying, or the old alpha would already have darkened the colour:
// 0x80FF0000 becomes 0xFFFF0000, still full red.
std::uint32_t BitmapData::opaqueIfNeeded(std::uint32_t argb) const {
    return transparent_ ? argb : argb | 0xFF000000;
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels().at(x, y) = premultiply(opaqueIfNeeded(argb));
    markChanged();
}

// Overwrites without blending, so a transparent colour clears the area of a transparent bitmap.
void BitmapData::fillRect(const Rectangle& rect, std::uint32_t argb) {
    PixelSpan span = pixelSpan(rect, width_, height_);
    if (span.empty()) return;
    PixelView view = pixels();
    std::uint32_t pixel = premultiply(opaqueIfNeeded(argb));
    for (int y = span.top; y < span.bottom; ++y) std::fill(view.row(y) + span.left, view.row(y) + span.right, pixel);
    markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint,
                            const BitmapData* alphaBitmap, Point alphaPoint, bool mergeAlpha) {
    if (&source == this || alphaBitmap == this) {
        // Reading and writing the same pixels: copy from a snapshot.
        auto snapshot = clone();
        // The inner call cannot recurse again, as the snapshot is a different object; one snapshot
        // serves as both source and alpha bitmap.
        return copyPixels(&source == this ? *snapshot : source, sourceRect, destPoint,
                          alphaBitmap == this ? snapshot.get() : alphaBitmap, alphaPoint, mergeAlpha);
    }
    PixelSpan from = pixelSpan(sourceRect, source.width_, source.height_);
    // The offsets use the uncut corner, so cutting the source does not shift the rest:
    // sourceRect.x = -5 and destPoint.x = 10 give dx = 15, and source column 0 lands in column 15.
    int dx = static_cast<int>(std::round(destPoint.x)) - static_cast<int>(std::round(sourceRect.x));
    int dy = static_cast<int>(std::round(destPoint.y)) - static_cast<int>(std::round(sourceRect.y));
    PixelSpan to = pixelSpan(Rectangle::fromEdges(from.left + dx, from.top + dy, from.right + dx, from.bottom + dy),
                             width_, height_);
    if (from.empty() || to.empty()) return;
    int ax = static_cast<int>(std::round(alphaPoint.x)) - static_cast<int>(std::round(sourceRect.x));
    int ay = static_cast<int>(std::round(alphaPoint.y)) - static_cast<int>(std::round(sourceRect.y));
    PixelView in = source.pixels(), out = pixels();
    PixelView alphaIn = alphaBitmap ? alphaBitmap->pixels() : PixelView{};
    // An opaque bitmap blends even without mergeAlpha: a plain copy would store the source's
    // alpha, while over() keeps a destination alpha of 255 at 255.
    const bool blends = mergeAlpha || !transparent_;
    // Rows are independent; a large copy shares them among the band threads.
    BandPool::shared().runRows(to.bottom - to.top, to.right - to.left, [&](int begin, int end) {
        for (int y = to.top + begin; y < to.top + end; ++y) {
            // Shifted so that the destination's x indexes it directly: from[x] is source column x
            // - dx.
            const std::uint32_t* from = in.row(y - dy) - dx;
            std::uint32_t* into = out.row(y);
            if (!alphaBitmap && !blends) {
                std::copy(from + to.left, from + to.right, into + to.left);
                continue;
            }
            for (int x = to.left; x < to.right; ++x) {
                std::uint32_t pixel = from[x];
                if (alphaBitmap) {
                    int mx = x - dx + ax, my = y - dy + ay;
                    bool inside = mx >= 0 && my >= 0 && mx < alphaIn.width && my < alphaIn.height;
                    // Outside the alpha bitmap the factor is 0: blending then leaves the
                    // destination as it was, a plain copy makes it transparent.
                    pixel = scalePixel(pixel, inside ? alphaOf(alphaIn.at(mx, my)) : 0);
                }
                into[x] = blends ? over(pixel, into[x]) : pixel;
            }
        }
    });
    markChanged();
}

void BitmapData::draw(const DisplayObject& source, const DrawOptions& options) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    if (options.clipRect) {
        cairo_rectangle(cr, options.clipRect->x, options.clipRect->y, options.clipRect->width, options.clipRect->height);
        cairo_clip(cr);
    }
    // With a group the whole source meets the bitmap once under the blend operator; without it,
    // overlapping parts of the source would blend with each other. Normal and Layer draw straight
    // onto the surface.
    bool grouped = options.blendMode != BlendMode::Normal && options.blendMode != BlendMode::Layer;
    if (grouped) cairo_push_group(cr);
    Renderer().draw(source, cr, options.matrix, options.colorTransform);
    if (grouped) {
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, blendOperator(options.blendMode));
        cairo_paint(cr);
    }
    if (!transparent_) {
        // An opaque bitmap stays opaque: what the blend made transparent shows black.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        // Painting beneath leaves pixels of alpha 255 as they are, and the clip still limits the
        // paint.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    markChanged();
}

void BitmapData::draw(const BitmapData& source, const DrawOptions& options) {
    if (&source == this) return draw(*clone(), options);
    // A bitmap borrowed, not owned, for the length of the call.
    std::shared_ptr<BitmapData> borrowed(std::shared_ptr<void>(), const_cast<BitmapData*>(&source));
    draw(Bitmap(borrowed, PixelSnapping::Never, options.smoothing), options);
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // A clone of an empty bitmap is empty too (with the trace line of its size).
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    if (copy->empty()) return copy;
    PixelView from = pixels(), to = copy->pixels();
    // Pixels are copied in premultiplied form, so a clone loses nothing to rounding.
    for (int y = 0; y < height_; ++y) std::copy(from.row(y), from.row(y) + width_, to.row(y));
    copy->markChanged();
    return copy;
}

}  // namespace rt
