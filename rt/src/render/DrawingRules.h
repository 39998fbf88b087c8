#pragma once
// What the renderer draws of an object, and where: shared by the painter and the damage tracker, so that
// both see the same tree.
#include <algorithm>
#include <cmath>

#include "render/CairoHelpers.h"
#include "render/Painters.h"
#include "rt/DisplayObject.h"

namespace rt {

// The object's colour transform with its alpha property folded in.
inline ColorTransform ownColor(const DisplayObject& object) {
    ColorTransform color = object.colorTransform();
    color.alphaMultiplier *= std::clamp(object.alpha(), 0.0, 1.0);
    return color;
}

inline bool drawsNothing(const ColorTransform& color) { return color.alphaMultiplier <= 0 && color.alphaOffset <= 0; }

// Whether a child is left out of its parent's pass: hidden, serving as a mask, or invisible in the
// colour it would be drawn in (an Alpha blend acts even then).
inline bool leftOut(const DisplayObject& object, const ColorTransform& color) {
    if (!object.visible() || object.maskedObject()) return true;
    return drawsNothing(color) && object.blendMode() != BlendMode::Alpha;
}

// Whether the object's pixels reach its parent as they are: opaque, in its own colours, with no blend,
// mask or filter.
inline bool drawnAsItIs(const DisplayObject& object) {
    return object.alpha() >= 1 && object.colorTransform().isIdentity() && object.blendMode() == BlendMode::Normal &&
           !object.mask() && object.filters().empty();
}

// The whole device pixels inside an object's scroll rectangle, drawn through m (the object's matrix to
// the device): on its edges the object draws only in part. Empty when m turns it.
inline Rectangle innerScrollPixels(const DisplayObject& object, const Matrix& m) {
    if (!object.scrollRect() || m.b != 0 || m.c != 0) return {};
    Rectangle clip = m.transformBounds(*object.scrollRect());
    return Rectangle::fromEdges(std::ceil(clip.left()), std::ceil(clip.top()), std::floor(clip.right()),
                                std::floor(clip.bottom()));
}

// Whether the object is drawn as a group first: its blend, mask or filters act on it as a whole.
inline bool drawnAsGroup(const DisplayObject& object) {
    return object.blendMode() != BlendMode::Normal || object.mask() || (!object.filters().empty() && filterSupport());
}

// Whole device pixels covering a rectangle, grown by a margin for antialiased edges.
inline Rectangle pixelBounds(const Rectangle& r, double margin) {
    return Rectangle::fromEdges(std::floor(r.left() - margin), std::floor(r.top() - margin),
                                std::ceil(r.right() + margin), std::ceil(r.bottom() + margin));
}

// The device pixels a group may draw on: its content grown by its filters' reach.
inline Rectangle groupArea(const DisplayObject& object, const Matrix& m) {
    const Renderer::FilterSupport* filters = object.filters().empty() ? nullptr : filterSupport();
    double reach = filters ? std::max(0.0, filters->reach(object.filters(), m)) : 0;
    return pixelBounds(m.transformBounds(object.contentBounds(true)), 1 + reach);
}

// The device rectangle a leaf is tested against the clip with: leaves wholly outside are not drawn.
inline Rectangle leafExtent(const DisplayObject& object, const Matrix& m) {
    return m.transformBounds(object.contentBounds(true)).inflated(1, 1);
}

}  // namespace rt
