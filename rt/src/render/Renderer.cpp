#include "rt/Renderer.h"

#include <algorithm>
#include <cairo.h>

#include "render/CairoHelpers.h"
#include "render/SurfaceCache.h"
#include "render/TreePainter.h"
#include "rt/BitmapData.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace rt {

Renderer::Renderer() : cache_(std::make_unique<SurfaceCache>()) {}

Renderer::~Renderer() = default;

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

    cairo_t* cr = cairo_create(frame);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setSourceColor(cr, stage.color(), 1, {});
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    TreePainter({cr, *cache_, stats_}, stage, {}).drawRoot({});
    cairo_destroy(cr);
    cairo_surface_flush(frame);
    cache_->endFrame();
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
