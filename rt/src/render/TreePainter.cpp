#include "render/TreePainter.h"

#include <algorithm>
#include <cmath>

#include "render/BitmapPainter.h"
#include "render/BlendOperator.h"
#include "render/CairoHelpers.h"
#include "render/DrawingRules.h"
#include "render/GraphicsPainter.h"
#include "render/Painters.h"
#include "rt/Bitmap.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace rt {

void TreePainter::drawRoot(const ColorTransform& color) { drawContent(root_, rootToDevice_, color); }

namespace {

// A container with nothing in it, which the pass passes over.
bool emptyContainer(const DisplayObject& object) {
    auto* container = object.asContainer();
    return container && container->children().empty() && (!object.drawing() || object.drawing()->empty());
}

}  // namespace

Rectangle TreePainter::opaqueBottom(const Rectangle& area) const {
    const DisplayObject* node = &root_;
    Matrix m = rootToDevice_;
    Rectangle covered = area;
    while (auto* container = node->asContainer()) {
        if (node->drawing() && !node->drawing()->empty()) return {};
        auto first = std::find_if(container->children().begin(), container->children().end(), [](const auto& child) {
            return child->visible() && !child->maskedObject() && !emptyContainer(*child);
        });
        if (first == container->children().end()) return {};
        const DisplayObject& child = **first;
        if (!drawnAsItIs(child)) return {};
        m = child.localToParentMatrix().concatenated(m);
        // Outside a scroll rectangle the child draws nothing, and on its edges only in part.
        if (child.scrollRect()) covered = covered.intersection(innerScrollPixels(child, m));
        node = &child;
    }
    auto* bitmap = node->asBitmap();
    return bitmap ? covered.intersection(opaquePixels(context_.cache, *bitmap, m)) : Rectangle{};
}

Rectangle TreePainter::startAtCover(const Rectangle& area) {
    cover_ = nullptr;
    coverPath_.clear();
    coverReached_ = false;
    area_ = area;
    covered_ = {};
    findCover(root_, rootToDevice_, area, covered_);
    return covered_;
}

namespace {

// Whether a part of the area is most of it: worth a pass of its own.
bool mostOf(const Rectangle& part, const Rectangle& area) {
    Rectangle inside = part.intersection(area);
    return !inside.isEmpty() && 2 * inside.width * inside.height >= area.width * area.height;
}

}  // namespace

// Searches the subtree from the top of its drawing order down; on the way in, the containers are kept
// as the path to the cover. `area` is what the subtree may still cover, cut by scroll rectangles.
bool TreePainter::findCover(const DisplayObject& object, const Matrix& m, const Rectangle& area, Rectangle& covered) {
    if (auto* bitmap = object.asBitmap()) {
        Rectangle opaque = opaquePixels(context_.cache, *bitmap, m);
        if (!mostOf(opaque, area)) return false;
        cover_ = &object;
        covered = opaque.intersection(area);
        return true;
    }
    auto* container = object.asContainer();
    if (!container) return false;
    coverPath_.push_back(&object);
    for (auto it = container->children().rbegin(); it != container->children().rend(); ++it) {
        const DisplayObject& child = **it;
        if (!child.visible() || child.maskedObject() || !drawnAsItIs(child)) continue;
        if (const auto* tracker = context_.tracker) {
            const Rectangle* drawn = tracker->extentOf(&child);
            if (!drawn || !mostOf(*drawn, area)) continue;
        }
        Matrix childToDevice = child.localToParentMatrix().concatenated(m);
        Rectangle inside = child.scrollRect() ? area.intersection(innerScrollPixels(child, childToDevice)) : area;
        if (findCover(child, childToDevice, inside, covered)) return true;
    }
    coverPath_.pop_back();
    return false;
}

// Whether the pass, not yet at its cover, passes over the object: it lies under the cover. The
// containers on the way to the cover are entered.
bool TreePainter::underCover(const DisplayObject& object) {
    if (!coverPending()) return false;
    if (&object == cover_) {
        coverReached_ = true;
        return false;
    }
    return !onCoverPath(object) && drawnWithinCover(object);
}

bool TreePainter::onCoverPath(const DisplayObject& object) const {
    return std::find(coverPath_.begin(), coverPath_.end(), &object) != coverPath_.end();
}

// Whether all that the object and its subtree draw in the area lies under the cover.
bool TreePainter::drawnWithinCover(const DisplayObject& object) const {
    const Rectangle* drawn = context_.tracker->extentOf(&object);
    if (!drawn) return true;
    Rectangle inside = drawn->intersection(area_);
    return inside.isEmpty() || covered_.containsRect(inside);
}

// Plain leaves (bitmaps, shapes) lying wholly outside the clip, which a band of the frame often is.
bool TreePainter::outsideClip(const DisplayObject& object, const Matrix& m) const {
    bool leaf = object.asBitmap() || (object.drawing() && !object.asContainer());
    if (!leaf) return false;
    return !leafExtent(object, m).intersects(clipExtents());
}

Rectangle TreePainter::clipExtents() const {
    double left, top, right, bottom;
    cairo_clip_extents(context_.cr, &left, &top, &right, &bottom);
    return Rectangle::fromEdges(left, top, right, bottom);
}

void TreePainter::drawObject(const DisplayObject& object, const Matrix& parentToDevice, const ColorTransform& parentColor) {
    if (underCover(object)) return;
    ColorTransform color = parentColor.concatenated(ownColor(object));
    if (leftOut(object, color)) return;
    Matrix m = object.localToParentMatrix().concatenated(parentToDevice);
    if (!drawable(m) || outsideClip(object, m)) return;
    if (const auto* tracker = context_.tracker) {
        const Rectangle* drawn = tracker->extentOf(&object);
        if (!drawn || !drawn->intersects(clipExtents())) return;
    }
    ++context_.stats.objectsDrawn;

    cairo_t* cr = context_.cr;
    cairo_save(cr);
    if (const auto& scroll = object.scrollRect()) {
        setMatrix(cr, m);
        cairo_rectangle(cr, scroll->x, scroll->y, scroll->width, scroll->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    if (drawnAsGroup(object)) {
        drawGroup(object, m, color);
    } else {
        drawContent(object, m, color);
    }
    cairo_restore(cr);
}

void TreePainter::drawContent(const DisplayObject& object, const Matrix& m, const ColorTransform& color) {
    if (coverPending() && onCoverPath(object) && drawnWithinCover(object)) {
        drawChildren(object, m, color);  // a container on the way to the cover: its drawing lies under it
        return;
    }
    if (auto* graphics = object.drawing()) {
        paintGraphics(context_, *graphics, m, color);
    } else if (auto* bitmap = object.asBitmap()) {
        if (bitmap->bitmapData()) {
            paintBitmapData(context_, *bitmap->bitmapData(), m, color, bitmap->smoothing(), bitmap->pixelSnapping());
        }
    } else if (auto* painter = findPainter(object)) {
        std::lock_guard serial(foreignCodeMutex());
        cairo_save(context_.cr);
        setMatrix(context_.cr, m);
        (*painter)(object, context_.cr, color);
        cairo_restore(context_.cr);
    }
    drawChildren(object, m, color);
}

void TreePainter::drawChildren(const DisplayObject& object, const Matrix& m, const ColorTransform& color) {
    auto* container = object.asContainer();
    if (!container) return;
    for (const auto& child : container->children()) drawObject(*child, m, color);
}

void TreePainter::drawGroup(const DisplayObject& object, const Matrix& m, const ColorTransform& color) {
    cairo_t* cr = context_.cr;
    const Renderer::FilterSupport* filters = object.filters().empty() ? nullptr : filterSupport();
    Rectangle area = groupArea(object, m);
    if (area.isEmpty() || !area.intersects(clipExtents())) return;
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
        drawContent(*mask, mask->transformTo(&root_).concatenated(rootToDevice_), {});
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
// module runs the chain on those pixels, and the result is painted where the object lies. The first
// band to need it makes it; the others of the frame reuse it.
void TreePainter::drawFiltered(const DisplayObject& object, const Matrix& m, const ColorTransform& color,
                               const Rectangle& area, const Renderer::FilterSupport& filters) {
    constexpr double maxSide = 4096;
    if (area.width > maxSide || area.height > maxSide) return drawContent(object, m, color);
    std::lock_guard serial(foreignCodeMutex());
    SurfaceCache::FrameKey key{&object, m, color};
    cairo_surface_t* filtered = context_.cache.frameSurface(key);
    if (!filtered) filtered = context_.cache.storeFrameSurface(key, renderFiltered(object, m, color, area, filters));
    cairo_set_source_surface(context_.cr, filtered, area.x, area.y);
    cairo_paint(context_.cr);
}

SurfaceHandle TreePainter::renderFiltered(const DisplayObject& object, const Matrix& m, const ColorTransform& color,
                                          const Rectangle& area, const Renderer::FilterSupport& filters) {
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
    return surface;
}

}  // namespace rt
