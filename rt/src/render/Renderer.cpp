#include "rt/Renderer.h"

#include <algorithm>
#include <cairo.h>
#include <vector>

#include "render/BandPool.h"
#include "render/CairoHelpers.h"
#include "render/DamageTracker.h"
#include "render/SurfaceCache.h"
#include "render/TreePainter.h"
#include "rt/BitmapData.h"
#include "rt/DrawingChanges.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace rt {

Renderer::Renderer()
    : cache_(std::make_unique<SurfaceCache>()),
      tracker_(std::make_unique<DamageTracker>()),
      bands_(BandPool::shared().size()) {}

Renderer::~Renderer() = default;

void Renderer::setBands(int bands) { bands_ = std::clamp(bands, 1, BandPool::shared().size()); }

void Renderer::setWaitsForCopies(bool wait) { cache_->setWaitsForCopies(wait); }

void Renderer::render(const Stage& stage, BitmapData& frame) {
    if (frame.empty()) return;
    drawWhole(stage, frame.surface());
    frame.markChanged();
    remember(stage, frame);
}

void Renderer::render(const Stage& stage, cairo_surface_t* frame) {
    drawWhole(stage, frame);
    last_ = {};
}

std::vector<Rectangle> Renderer::renderChanges(const Stage& stage, BitmapData& frame) {
    stats_ = {};
    if (frame.empty()) return {};
    if (!(last_ == LastFrame{&stage, frame.id(), frame.version(), stage.color()})) {
        render(stage, frame);
        return drawn_;
    }
    if (lastChanges_ == drawingChanges() && !tracker_->copiesDue()) return {};
    drawn_.clear();
    if (auto area = frameArea(stage, frame.surface())) {
        drawn_ = merged(tracker_->update(stage, *area, *cache_));
        if (drawn_.empty()) {
            cache_->endFrame();
        } else {
            drawAreas(stage, frame.surface(), drawn_);
            frame.markChanged();
        }
    }
    remember(stage, frame);
    return drawn_;
}

void Renderer::remember(const Stage& stage, const BitmapData& frame) {
    last_ = {&stage, frame.id(), frame.version(), stage.color()};
    lastChanges_ = drawingChanges();
}

std::optional<Rectangle> Renderer::frameArea(const Stage& stage, cairo_surface_t* frame) {
    if (!frame || cairo_surface_get_type(frame) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(frame) != CAIRO_FORMAT_ARGB32) {
        trace("Renderer: the frame must be an ARGB32 image surface; nothing drawn");
        return std::nullopt;
    }
    int width = std::min(stage.stageWidth(), cairo_image_surface_get_width(frame));
    int height = std::min(stage.stageHeight(), cairo_image_surface_get_height(frame));
    if (width <= 0 || height <= 0) return std::nullopt;
    return Rectangle{0, 0, double(width), double(height)};
}

void Renderer::drawWhole(const Stage& stage, cairo_surface_t* frame) {
    stats_ = {};
    drawn_.clear();
    auto area = frameArea(stage, frame);
    if (!area) return;
    tracker_->update(stage, *area, *cache_);
    drawn_ = {*area};
    drawAreas(stage, frame, drawn_);
}

// A few areas, merged where they overlap; many small ones become the one rectangle around them all,
// since each area costs a pass over the tree's clipping.
std::vector<Rectangle> Renderer::merged(const std::vector<Rectangle>& damage) {
    cairo_region_t* region = cairo_region_create();
    for (const Rectangle& r : damage) {
        cairo_rectangle_int_t pixels{int(r.x), int(r.y), int(r.width), int(r.height)};
        cairo_region_union_rectangle(region, &pixels);
    }
    constexpr int mostAreas = 16;
    int count = cairo_region_num_rectangles(region);
    std::vector<Rectangle> areas;
    auto add = [&](const cairo_rectangle_int_t& r) {
        areas.push_back({double(r.x), double(r.y), double(r.width), double(r.height)});
    };
    if (count > mostAreas) {
        cairo_rectangle_int_t extents;
        cairo_region_get_extents(region, &extents);
        add(extents);
    } else {
        for (int i = 0; i < count; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(region, i, &r);
            add(r);
        }
    }
    cairo_region_destroy(region);
    return areas;
}

// The bands are the same whatever the areas, and each band is clipped to one rectangle around what it
// redraws: a scaled bitmap's bilinear steps then start where they start in a whole frame, so that
// a frame drawn in parts is the whole frame to the last bit (render/DamageTracker.h says which
// drawings are redrawn whole).
void Renderer::drawAreas(const Stage& stage, cairo_surface_t* frame, const std::vector<Rectangle>& areas) {
    int width = std::min(stage.stageWidth(), cairo_image_surface_get_width(frame));
    int height = std::min(stage.stageHeight(), cairo_image_surface_get_height(frame));
    // One band per thread: every band walks the whole tree, which costs more in a small frame than the
    // balance thinner bands would give; at least a few dozen rows each.
    constexpr int fewestRows = 32;
    int bands = bands_ == 1 ? 1 : std::clamp(height / fewestRows, 1, bands_);
    struct Band {
        Rectangle rows, clip;
    };
    std::vector<Band> drawn;
    for (int band = 0; band < bands; ++band) {
        Rectangle rows = Rectangle::fromEdges(0, height * band / bands, width, height * (band + 1) / bands);
        std::optional<Rectangle> clip;
        for (const Rectangle& area : areas) {
            Rectangle part = area.intersection(rows);
            if (!part.isEmpty()) clip = clip ? clip->unionWith(part) : part;
        }
        if (clip) drawn.push_back({rows, *clip});
    }
    std::vector<Stats> bandStats(drawn.size());
    cairo_surface_flush(frame);
    auto drawBand = [&](int band) { renderBand(stage, frame, drawn[band].rows, drawn[band].clip, bandStats[band]); };
    // Waking the other threads costs more than a small redraw takes: it is drawn here, band by band.
    constexpr double fewestPixelsShared = 512 * 512;
    double pixels = 0;
    for (const Band& band : drawn) pixels += band.clip.width * band.clip.height;
    if (pixels < fewestPixelsShared) {
        for (int band = 0; band < int(drawn.size()); ++band) drawBand(band);
    } else {
        BandPool::shared().run(int(drawn.size()), drawBand);
    }
    cairo_surface_mark_dirty(frame);
    for (const Stats& s : bandStats) {
        stats_.objectsDrawn += s.objectsDrawn;
        stats_.groups += s.groups;
        stats_.scaledCacheHits += s.scaledCacheHits;
    }
    cache_->endFrame();
}

namespace {

// The parts of an area outside a rectangle inside it: the rows above and below it, whole, and the
// columns beside it.
std::vector<Rectangle> around(const Rectangle& area, const Rectangle& hole) {
    std::vector<Rectangle> parts{Rectangle::fromEdges(area.left(), area.top(), area.right(), hole.top()),
                                 Rectangle::fromEdges(area.left(), hole.bottom(), area.right(), area.bottom()),
                                 Rectangle::fromEdges(area.left(), hole.top(), hole.left(), hole.bottom()),
                                 Rectangle::fromEdges(hole.right(), hole.top(), area.right(), hole.bottom())};
    std::erase_if(parts, [](const Rectangle& r) { return r.isEmpty(); });
    return parts;
}

// Fills the area but the hole inside it with the stage's colour.
void fillBare(cairo_t* cr, const Stage& stage, const Rectangle& area, const Rectangle& hole) {
    if (hole == area) return;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setSourceColor(cr, stage.color(), 1, {});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    if (!hole.isEmpty()) cairo_rectangle(cr, hole.x, hole.y, hole.width, hole.height);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

// Draws a rectangle within a band of rows through a surface of its own over the band's pixels.
void Renderer::renderBand(const Stage& stage, cairo_surface_t* frame, const Rectangle& rows, const Rectangle& clip,
                          Stats& stats) {
    int top = int(rows.top());
    int stride = cairo_image_surface_get_stride(frame);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(cairo_image_surface_get_data(frame) + top * stride,
                                                                   CAIRO_FORMAT_ARGB32, int(rows.width),
                                                                   int(rows.height), stride);
    cairo_surface_set_device_offset(surface, 0, -top);
    cairo_t* cr = cairo_create(surface);
    clipTo(cr, clip);
    TreePainter painter({cr, *cache_, stats, tracker_.get()}, stage, {});
    // The stage's colour where nothing opaque lies over it: around an opaque bitmap that covers most
    // of the rectangle, or else where no opaque picture lies at the bottom.
    Rectangle covered = painter.startAtCover(clip);
    if (covered.isEmpty()) {
        fillBare(cr, stage, clip, painter.opaqueBottom(clip));
    } else {
        for (const Rectangle& part : around(clip, covered)) fillBare(cr, stage, part, {});
    }
    painter.drawRoot({});
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void Renderer::draw(const DisplayObject& source, cairo_t* cr, const Matrix& matrix, const ColorTransform& color) {
    stats_ = {};
    // Whatever transform the context already has applies on top of the matrix.
    cairo_matrix_t base;
    cairo_get_matrix(cr, &base);
    Matrix toDevice = matrix.concatenated({base.xx, base.yx, base.xy, base.yy, base.x0, base.y0});
    cairo_save(cr);
    cairo_identity_matrix(cr);
    TreePainter({cr, *cache_, stats_}, source, toDevice).drawRoot(color);
    cairo_restore(cr);
    cache_->endFrame();
}

}  // namespace rt
