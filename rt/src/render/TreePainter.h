#pragma once
// One pass over a display tree onto a Cairo context in device space.
#include "render/PaintContext.h"
#include "rt/DisplayObject.h"

namespace rt {

class TreePainter {
public:
    TreePainter(const PaintContext& context, const DisplayObject& root, const Matrix& rootToDevice)
        : context_(context), root_(root), rootToDevice_(rootToDevice) {}

    // Draws the root's content and children; the root's own transform, look and visibility are not used.
    void drawRoot(const ColorTransform& color);

    // The part of the area (device pixels) that the first thing the root draws, an opaque bitmap,
    // fills, so that nothing under it needs painting there; empty when there is none. Empty
    // containers on the way draw nothing; scroll rectangles on it cut the part.
    Rectangle opaqueBottom(const Rectangle& area) const;

private:
    bool outsideClip(const DisplayObject& object, const Matrix& m) const;
    Rectangle clipExtents() const;
    void drawObject(const DisplayObject& object, const Matrix& parentToDevice, const ColorTransform& parentColor);
    void drawContent(const DisplayObject& object, const Matrix& m, const ColorTransform& color);
    void drawChildren(const DisplayObject& object, const Matrix& m, const ColorTransform& color);
    void drawGroup(const DisplayObject& object, const Matrix& m, const ColorTransform& color);
    void drawFiltered(const DisplayObject& object, const Matrix& m, const ColorTransform& color, const Rectangle& area,
                      const Renderer::FilterSupport& filters);
    SurfaceHandle renderFiltered(const DisplayObject& object, const Matrix& m, const ColorTransform& color,
                                 const Rectangle& area, const Renderer::FilterSupport& filters);

    PaintContext context_;
    const DisplayObject& root_;
    Matrix rootToDevice_;
};

}  // namespace rt
