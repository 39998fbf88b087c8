#pragma once
// Draws a display tree with Cairo.
//
// render(stage, frame) draws one frame: the stage's background colour over the stage's rectangle, then
// the tree in one pass, into a frame buffer the host owns (a BitmapData, or a Cairo image surface of
// format ARGB32). The frame should be stageWidth x stageHeight; a different size is drawn into from
// the top-left corner and clipped. A zero-size stage or frame draws nothing.
//
// Semantics: hidden objects and objects serving as masks are skipped; alpha and colour transforms are
// multiplied down the tree per object; an object blending other than Normal, or masked, or filtered is
// drawn as a group first (its alpha then applies to the group); Alpha and Erase act on what the
// enclosing group (or the frame) holds; scroll rectangles clip and shift; an untransformed bitmap lands
// on whole pixels (rt/Bitmap.h). Objects that draw nothing (alpha 0) are skipped.
//
// Speed: scaled bitmaps take pixman's fast bilinear path (EXTEND_PAD clipped to the bitmap's
// rectangle), never Cairo's GOOD or BEST filters. Below a scale of 0.5 a bitmap is drawn from the
// nearest of its prescaled halvings. A bitmap drawn at the same scale as in the previous frame is
// drawn from a copy scaled once, so panning costs a plain copy. A Renderer keeps these caches between
// frames; use one renderer per frame buffer. Not thread-safe: render from one thread at a time.
#include <functional>
#include <memory>

#include "rt/ColorTransform.h"
#include "rt/DisplayObject.h"
#include "rt/Matrix.h"
#include "rt/PixelView.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace rt {

class BitmapData;
class SurfaceCache;
class Stage;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void render(const Stage& stage, BitmapData& frame);
    void render(const Stage& stage, cairo_surface_t* frame);

    // Draws an object as the root of a tree through `matrix` (its own transform ignored) onto a
    // context, as BitmapData::draw does.
    void draw(const DisplayObject& source, cairo_t* cr, const Matrix& matrix, const ColorTransform& color);

    // How the renderer draws the own content of a kind of display object that the display module does
    // not know (text fields, say): the context's matrix is set to the object's space; what is drawn
    // must be transformed by `color` (which carries the accumulated alpha as its alpha multiplier).
    // A painter registered for Kind serves every object whose type derives from Kind; children of
    // containers are drawn by the renderer after the painter.
    using ContentPainter = std::function<void(const DisplayObject& object, cairo_t* cr, const ColorTransform& color)>;
    template <class Kind>
    static void registerPainter(ContentPainter painter) {
        registerPainter([](const DisplayObject& o) { return dynamic_cast<const Kind*>(&o) != nullptr; },
                        std::move(painter));
    }
    static void registerPainter(std::function<bool(const DisplayObject&)> matches, ContentPainter painter);

    // The filters module plugs in here. `reach` says how far, in device pixels, an object's filters may
    // draw beyond its own pixels; `apply` runs the chain on the object's pixels (premultiplied, device
    // space, the object drawn `reach` pixels in from each edge). Without it, filters are not drawn.
    struct FilterSupport {
        std::function<double(const DisplayObject::Filters& filters, const Matrix& objectToDevice)> reach;
        std::function<void(const DisplayObject::Filters& filters, PixelView pixels, const Matrix& objectToDevice)> apply;
    };
    static void installFilterSupport(FilterSupport support);

    // Counters of the last frame, for tests and benchmarks.
    struct Stats {
        int objectsDrawn = 0;
        int groups = 0;
        int scaledCacheHits = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    std::unique_ptr<SurfaceCache> cache_;
    Stats stats_;
};

}  // namespace rt
