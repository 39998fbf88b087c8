#pragma once
// One pass over a display tree onto a Cairo context in device space.
#include <vector>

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

    // Looks for the topmost opaque bitmap that covers most of the area (device pixels) with its own
    // pixels, and returns the part of the area it covers (empty when there is none). The pass then
    // passes over what is drawn before the bitmap and lies wholly under that part.
    Rectangle startAtCover(const Rectangle& area);

private:
    bool findCover(const DisplayObject& object, const Matrix& m, const Rectangle& area, Rectangle& covered);
    bool coverPending() const { return cover_ && !coverReached_; }
    bool underCover(const DisplayObject& object);
    bool onCoverPath(const DisplayObject& object) const;
    bool drawnWithinCover(const DisplayObject& object) const;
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
    // The cover, the containers on the way to it from the root, whether the pass has come to it, the
    // area it was looked for in and the part of it that it covers.
    const DisplayObject* cover_ = nullptr;
    std::vector<const DisplayObject*> coverPath_;
    bool coverReached_ = false;
    Rectangle area_, covered_;
};

}  // namespace rt
