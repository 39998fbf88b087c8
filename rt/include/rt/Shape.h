#pragma once
// A display object that shows vector drawing and nothing else. Not interactive: a hit on a shape
// goes to its nearest interactive ancestor.
#include "rt/DisplayObject.h"
#include "rt/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    const Graphics* drawing() const override { return &graphics_; }

    bool hitTestContent(Point local, bool shapeFlag) const override;

protected:
    Rectangle ownContentBounds(bool includeStrokes) const override;

private:
    Graphics graphics_;
};

}  // namespace rt
