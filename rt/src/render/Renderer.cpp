#include "rt/Renderer.h"

#include <algorithm>
#include <cairo.h>
#include <vector>

#include "render/BandPool.h"
#include "render/CairoHelpers.h"
#include "render/SurfaceCache.h"
#include "render/TreePainter.h"
#include "rt/BitmapData.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace rt {

Renderer::Renderer() : cache_(std::make_unique<SurfaceCache>()), bands_(BandPool::shared().size()) {}

Renderer::~Renderer() = default;

void Renderer::setBands(int bands) { bands_ = std::clamp(bands, 1, BandPool::shared().size()); }

void Renderer::render(const Stage& stage, BitmapData& frame) {
    if (frame.empty()) return;
    render(stage, frame.surface());
    frame.markChanged();
}

void Renderer::render(const Stage& stage, cairo_surface_t* frame) {
    stats_ = {};
    if (!frame || cairo_surface_get_type(frame) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(frame) != CAIRO_FORMAT_ARGB32) {
        trace("Renderer: the frame must be an ARGB32 image surface; nothing drawn");
        return;
    }
    int width = std::min(stage.stageWidth(), cairo_image_surface_get_width(frame));
    int height = std::min(stage.stageHeight(), cairo_image_surface_get_height(frame));
    if (width <= 0 || height <= 0) return;

    // Twice as many bands as threads, so that a thread that starts late leaves less to wait for; at least
    // a few dozen rows each, since thinner ones cost more in overhead than they save.
    constexpr int fewestRows = 32;
    int bands = bands_ == 1 ? 1 : std::clamp(height / fewestRows, 1, 2 * bands_);
    std::vector<Stats> bandStats(bands);
    cairo_surface_flush(frame);
    BandPool::shared().run(bands, [&](int band) {
        renderBand(stage, frame, height * band / bands, height * (band + 1) / bands, width, bandStats[band]);
    });
    cairo_surface_mark_dirty(frame);
    for (const Stats& s : bandStats) {
        stats_.objectsDrawn += s.objectsDrawn;
        stats_.groups += s.groups;
        stats_.scaledCacheHits += s.scaledCacheHits;
    }
    cache_->endFrame();
}

// Draws rows top to bottom (exclusive) through a surface of their own over the frame's pixels.
void Renderer::renderBand(const Stage& stage, cairo_surface_t* frame, int top, int bottom, int width, Stats& stats) {
    int stride = cairo_image_surface_get_stride(frame);
    cairo_surface_t* band = cairo_image_surface_create_for_data(cairo_image_surface_get_data(frame) + top * stride,
                                                                CAIRO_FORMAT_ARGB32, width, bottom - top, stride);
    cairo_surface_set_device_offset(band, 0, -top);
    cairo_t* cr = cairo_create(band);
    TreePainter painter({cr, *cache_, stats}, stage, {});
    if (!painter.opaqueBottomCovers(Rectangle::fromEdges(0, top, width, bottom))) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        setSourceColor(cr, stage.color(), 1, {});
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    painter.drawRoot({});
    cairo_destroy(cr);
    cairo_surface_destroy(band);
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
