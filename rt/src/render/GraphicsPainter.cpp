/*
 * Replays recorded vector elements as Cairo calls, in recorded order, so later ones cover earlier
 * ones. paintGraphics hands each element to paintFill or paintStroke, which set the matrix, append
 * the path and then use it up. Each branch has to leave the path empty, because the next element
 * appends to it and cairo_save and cairo_restore do not cover the path.
 */
#include "render/GraphicsPainter.h"

#include <variant>

#include "render/CairoHelpers.h"
#include "rt/BitmapData.h"

namespace rt {
namespace {

void appendPath(cairo_t* cr, const Graphics::Path& path, bool closed) {
    for (const auto& subpath : path) {
        if (subpath.segments.empty()) continue;
        cairo_move_to(cr, subpath.start.x, subpath.start.y);
        for (const auto& s : subpath.segments) {
            if (s.curve) {
                cairo_curve_to(cr, s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.to.x, s.to.y);
            } else {
                cairo_line_to(cr, s.to.x, s.to.y);
            }
        }
        // Strokes stay open, so that no line runs back to the start.
        if (closed) cairo_close_path(cr);
    }
}

void fillBitmapPattern(const PaintContext& context, const Graphics::BitmapFill& fill, const ColorTransform& color) {
    if (!fill.bitmap || fill.bitmap->empty() || !drawable(fill.matrix)) {
        // Drops the path that paintFill appended, or it would join the next element's.
        cairo_new_path(context.cr);
        return;
    }
    cairo_surface_t* source = context.cache.source(*fill.bitmap, 0, color);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    // A pattern matrix maps user space to the bitmap, the reverse of the fill's: a bitmap scaled
    // by 2 needs 0.5. The drawable test above ensures that the inverse exists.
    cairo_matrix_t toPattern = cairoMatrix(fill.matrix.inverted());
    cairo_pattern_set_matrix(pattern, &toPattern);
    // Without repeat the bitmap's edge pixels continue beyond it.
    cairo_pattern_set_extend(pattern, fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, fill.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_set_source(context.cr, pattern);
    // An alpha-only transform with multiplier 0.5 paints at 0.5 here; other transforms give 1.
    fillWithAlpha(context.cr, compositeAlpha(color));
    cairo_pattern_destroy(pattern);
}

void paintFill(const PaintContext& context, const Graphics::FilledPath& filled, const Matrix& m,
               const ColorTransform& color) {
    cairo_t* cr = context.cr;
    setMatrix(cr, m);
    appendPath(cr, filled.path, true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (auto* solid = std::get_if<Graphics::SolidFill>(&filled.fill)) {
        setSourceColor(cr, solid->color, solid->alpha, color);
        cairo_fill(cr);
    } else {
        fillBitmapPattern(context, std::get<Graphics::BitmapFill>(filled.fill), color);
    }
}

void paintStroke(const PaintContext& context, const Graphics::StrokedPath& stroked, const Matrix& m,
                 const ColorTransform& color) {
    cairo_t* cr = context.cr;
    setMatrix(cr, m);
    appendPath(cr, stroked.path, false);
    if (stroked.line.thickness > 0) {
        cairo_set_line_width(cr, stroked.line.thickness);
    } else {
        // A hairline: one device pixel whatever the transform.
        cairo_identity_matrix(cr);
        // Cairo transformed the points as they were appended, so resetting the matrix now changes
        // the pen and not the shape.
        cairo_set_line_width(cr, 1);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSourceColor(cr, stroked.line.color, stroked.line.alpha, color);
    cairo_stroke(cr);
}

}  // namespace

void paintGraphics(const PaintContext& context, const Graphics& graphics, const Matrix& m, const ColorTransform& color) {
    // A singular matrix would put the context in an error state, and Cairo would ignore all later
    // drawing on it.
    if (graphics.empty() || !drawable(m)) return;
    cairo_save(context.cr);
    for (const auto& element : graphics.elements()) {
        if (auto* filled = std::get_if<Graphics::FilledPath>(&element)) {
            paintFill(context, *filled, m, color);
        } else {
            paintStroke(context, std::get<Graphics::StrokedPath>(element), m, color);
        }
    }
    cairo_restore(context.cr);
}

}  // namespace rt
