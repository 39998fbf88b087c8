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
// drawn from a copy scaled once, so panning costs a plain copy. A large picture (512 x 512 pixels on
// screen or more) that is being zoomed is drawn unsmoothed; its smoothed copy is made on a worker
// thread from the first frame its scale holds and swapped in from the next frame (setWaitsForCopies). A Renderer keeps these caches between
// frames; use one renderer per frame buffer, and call it from one thread at a time.
//
// Changes. renderChanges draws only the areas where the tree draws differently from the last frame
// drawn into the same frame buffer (rt/DrawingChanges.h tells at once that nothing changed; otherwise
// the parts of the tree are compared, see render/DamageTracker.h), and nothing at all when nothing
// changed. What it draws is what render would draw, pixel for pixel.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "rt/ColorTransform.h"
#include "rt/DisplayObject.h"
#include "rt/Matrix.h"
#include "rt/PixelView.h"
#include "rt/Rectangle.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace rt {

class BitmapData;
class DamageTracker;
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
    // Redraws what changed since the last frame drawn into this frame: the whole frame the first time,
    // for another frame or stage, a frame written to since, or a new stage colour. Returns the areas
    // redrawn in device pixels, none when nothing changed.
    std::vector<Rectangle> renderChanges(const Stage& stage, BitmapData& frame);

    // The frame is split into this many horizontal bands drawn on several threads at once (by default
    // as many as the shared worker pool has threads, at most four); 1 draws on the calling thread only.
    // Painters and filters from outside the renderer are never run by two bands at once.
    void setBands(int bands);

    // Whether the frame after a large copy was started waits for it (the default: every run draws the
    // same frames), or draws the picture unsmoothed until a frame finds the copy ready (no frame waits).
    void setWaitsForCopies(bool wait);

    // Draws an object as the root of a tree through `matrix` onto a context, as BitmapData::draw does:
    // the object's own transform, look, visibility and mask are not used, its children's are.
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
    // `matches` must depend on the object's type alone: the renderer keeps its answer by type.
    static void registerPainter(std::function<bool(const DisplayObject&)> matches, ContentPainter painter);

    // The filters module plugs in here. `reach` says how far, in device pixels, an object's filters may
    // draw beyond its own pixels; `apply` runs the chain on pixels holding the object alone
    // (premultiplied, device resolution, the object at least `reach` pixels in from each edge;
    // objectToPixels maps the object's space onto them). Without it, filters are not drawn.
    struct FilterSupport {
        std::function<double(const DisplayObject::Filters& filters, const Matrix& objectToDevice)> reach;
        std::function<void(const DisplayObject::Filters& filters, PixelView pixels, const Matrix& objectToPixels)> apply;
    };
    static void installFilterSupport(FilterSupport support);
    // Puts back the default: the runtime's own filters (rt/filters).
    static void installStandardFilterSupport();

    // Counters of the last frame summed over its bands, for tests and benchmarks.
    struct Stats {
        int objectsDrawn = 0;
        int groups = 0;
        int scaledCacheHits = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    // What the last frame was drawn into.
    struct LastFrame {
        const Stage* stage = nullptr;
        std::uint64_t frameId = 0, frameVersion = 0;
        std::uint32_t color = 0;
        bool operator==(const LastFrame&) const = default;
    };

    static std::optional<Rectangle> frameArea(const Stage& stage, cairo_surface_t* frame);
    static std::vector<Rectangle> merged(const std::vector<Rectangle>& damage);
    void drawWhole(const Stage& stage, cairo_surface_t* frame);
    void drawAreas(const Stage& stage, cairo_surface_t* frame, const std::vector<Rectangle>& areas);
    void renderBand(const Stage& stage, cairo_surface_t* frame, const Rectangle& rows, const Rectangle& clip,
                    Stats& stats);
    void remember(const Stage& stage, const BitmapData& frame);

    std::unique_ptr<SurfaceCache> cache_;
    std::unique_ptr<DamageTracker> tracker_;
    LastFrame last_;
    std::uint64_t lastChanges_ = 0;  // the drawing changes that the last frame showed
    std::vector<Rectangle> drawn_;
    Stats stats_;
    int bands_;
};

}  // namespace rt
