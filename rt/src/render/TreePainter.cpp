#include "render/TreePainter.h"

#include <cmath>

#include "render/BitmapPainter.h"
#include "render/BlendOperator.h"
#include "render/CairoHelpers.h"
#include "render/GraphicsPainter.h"
#include "render/Painters.h"
#include "rt/Bitmap.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace rt {
namespace {

// The object's colour transform with its alpha property folded in.
ColorTransform ownColor(const DisplayObject& object) {
    ColorTransform color = object.colorTransform();
    color.alphaMultiplier *= std::clamp(object.alpha(), 0.0, 1.0);
    return color;
}

bool drawsNothing(const ColorTransform& color) { return color.alphaMultiplier <= 0 && color.alphaOffset <= 0; }

// Whole device pixels covering a rectangle, grown by a margin for antialiased edges.
Rectangle pixelBounds(const Rectangle& r, double margin) {
    return Rectangle::fromEdges(std::floor(r.left() - margin), std::floor(r.top() - margin),
                                std::ceil(r.right() + margin), std::ceil(r.bottom() + margin));
}

}  // namespace

void TreePainter::drawRoot(const ColorTransform& color) { drawContent(root_, rootToDevice_, color); }

void TreePainter::drawObject(const DisplayObject& object, const Matrix& parentToDevice, const ColorTransform& parentColor) {
    if (!object.visible() || object.maskedObject()) return;
    ColorTransform color = parentColor.concatenated(ownColor(object));
    if (drawsNothing(color) && object.blendMode() != BlendMode::Alpha) return;
    Matrix m = object.localToParentMatrix().concatenated(parentToDevice);
    if (!drawable(m)) return;
    ++context_.stats.objectsDrawn;

    cairo_t* cr = context_.cr;
    cairo_save(cr);
    if (const auto& scroll = object.scrollRect()) {
        setMatrix(cr, m);
        cairo_rectangle(cr, scroll->x, scroll->y, scroll->width, scroll->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    bool filtered = !object.filters().empty() && filterSupport();
    if (object.blendMode() != BlendMode::Normal || object.mask() || filtered) {
        drawGroup(object, m, color, parentToDevice);
    } else {
        drawContent(object, m, color);
    }
    cairo_restore(cr);
}

void TreePainter::drawContent(const DisplayObject& object, const Matrix& m, const ColorTransform& color) {
    if (auto* shape = dynamic_cast<const Shape*>(&object)) {
        paintGraphics(context_, shape->graphics(), m, color);
    } else if (auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        paintGraphics(context_, sprite->graphics(), m, color);
    } else if (auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        if (bitmap->bitmapData()) {
            paintBitmapData(context_, *bitmap->bitmapData(), m, color, bitmap->smoothing(), bitmap->pixelSnapping());
        }
    } else if (auto* painter = findPainter(object)) {
        cairo_save(context_.cr);
        setMatrix(context_.cr, m);
        (*painter)(object, context_.cr, color);
        cairo_restore(context_.cr);
    }
    drawChildren(object, m, color);
}

void TreePainter::drawChildren(const DisplayObject& object, const Matrix& m, const ColorTransform& color) {
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!container) return;
    for (const auto& child : container->children()) drawObject(*child, m, color);
}

void TreePainter::drawGroup(const DisplayObject& object, const Matrix& m, const ColorTransform& color,
                            const Matrix& parentToDevice) {
    cairo_t* cr = context_.cr;
    const Renderer::FilterSupport* filters = object.filters().empty() ? nullptr : filterSupport();
    double reach = filters ? std::max(0.0, filters->reach(object.filters(), m)) : 0;
    Rectangle area = pixelBounds(m.transformBounds(object.contentBounds(true)), 1 + reach);
    if (area.isEmpty()) return;
    ++context_.stats.groups;
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);

    // The group is drawn opaque; the object's alpha applies to it as a whole.
    ColorTransform inside = color;
    inside.alphaMultiplier = 1;
    inside.alphaOffset = 0;
    cairo_push_group(cr);
    if (filters) {
        drawFiltered(object, m, inside, area, *filters);
    } else {
        drawContent(object, m, inside);
    }
    cairo_pattern_t* content = cairo_pop_group(cr);
    if (const auto& mask = object.mask()) {
        // Keep the content only where the mask draws; the mask's own alpha and visibility do not count.
        cairo_push_group(cr);
        TreePainter(context_, root_, rootToDevice_).drawContent(*mask, maskToDevice(*mask, parentToDevice), {});
        cairo_pattern_t* coverage = cairo_pop_group(cr);
        cairo_push_group(cr);
        cairo_set_source(cr, content);
        cairo_mask(cr, coverage);
        cairo_pattern_destroy(coverage);
        cairo_pattern_destroy(content);
        content = cairo_pop_group(cr);
    }
    cairo_set_source(cr, content);
    cairo_set_operator(cr, blendOperator(object.blendMode()));
    cairo_paint_with_alpha(cr, transformedAlpha(1, color));
    cairo_pattern_destroy(content);
}

// FILTERS HOOK: the object is drawn into a surface of its own, grown by the filters' reach, the filters
// module runs the chain on those pixels, and the result is painted where the object lies.
void TreePainter::drawFiltered(const DisplayObject& object, const Matrix& m, const ColorTransform& color,
                               const Rectangle& area, const Renderer::FilterSupport& filters) {
    constexpr double maxSide = 4096;
    if (area.width > maxSide || area.height > maxSide) return drawContent(object, m, color);

    SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height)));
    Matrix local = m.concatenated(Matrix::translation(-area.x, -area.y));
    cairo_t* cr = cairo_create(surface.get());
    PaintContext inner{cr, context_.cache, context_.stats};
    TreePainter(inner, root_, rootToDevice_).drawContent(object, local, color);
    cairo_destroy(cr);

    cairo_surface_flush(surface.get());
    PixelView pixels{cairo_image_surface_get_data(surface.get()), int(area.width), int(area.height),
                     cairo_image_surface_get_stride(surface.get())};
    filters.apply(object.filters(), pixels, local);
    cairo_surface_mark_dirty(surface.get());
    cairo_set_source_surface(context_.cr, surface.get(), area.x, area.y);
    cairo_paint(context_.cr);
}

Matrix TreePainter::maskToDevice(const DisplayObject& mask, const Matrix& maskedParentToDevice) const {
    if (!mask.parent()) return mask.localToParentMatrix().concatenated(maskedParentToDevice);
    return mask.transformTo(&root_).concatenated(rootToDevice_);
}

}  // namespace rt
