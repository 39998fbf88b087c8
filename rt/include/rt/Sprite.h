#pragma once
// A container with vector drawing of its own, drawn below its children.
//
// hitArea: another object whose exact shape takes this sprite's pointer input instead of the sprite's
// own content and children; it serves even when hidden, and is never hit for itself while it serves.
// buttonMode asks the host for a hand cursor over the sprite.
#include <memory>

#include "rt/DisplayObjectContainer.h"
#include "rt/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
public:
    ~Sprite() override;

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    const Graphics* drawing() const override { return &graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool value) { buttonMode_ = value; }

    const std::shared_ptr<DisplayObject>& hitArea() const { return hitArea_; }
    void setHitArea(std::shared_ptr<DisplayObject> area);
    // Whether this object serves as some sprite's hit area.
    static bool servesAsHitArea(const DisplayObject& object);

    bool hitTestContent(Point local, bool shapeFlag) const override;

protected:
    Rectangle ownContentBounds(bool includeStrokes) const override;

private:
    Graphics graphics_;
    bool buttonMode_ = false;
    std::shared_ptr<DisplayObject> hitArea_;
};

}  // namespace rt
