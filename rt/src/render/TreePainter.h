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

private:
    void drawObject(const DisplayObject& object, const Matrix& parentToDevice, const ColorTransform& parentColor);
    void drawContent(const DisplayObject& object, const Matrix& m, const ColorTransform& color);
    void drawChildren(const DisplayObject& object, const Matrix& m, const ColorTransform& color);
    void drawGroup(const DisplayObject& object, const Matrix& m, const ColorTransform& color,
                   const Matrix& parentToDevice);
    void drawFiltered(const DisplayObject& object, const Matrix& m, const ColorTransform& color, const Rectangle& area,
                      const Renderer::FilterSupport& filters);
    Matrix maskToDevice(const DisplayObject& mask, const Matrix& maskedParentToDevice) const;

    PaintContext context_;
    const DisplayObject& root_;
    Matrix rootToDevice_;
};

}  // namespace rt
