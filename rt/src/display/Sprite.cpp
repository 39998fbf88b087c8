/*
 * Ties a sprite to its hit area through a pointer each way, and answers content queries from its
 * own graphics.
 */
#include "rt/Sprite.h"

namespace rt {

Sprite::~Sprite() {
    // The area is shared and may outlive the sprite, so its back pointer must be cleared.
    if (hitArea_) hitArea_->hitAreaOf_ = nullptr;
}

void Sprite::setHitArea(std::shared_ptr<DisplayObject> area) {
    if (hitArea_) hitArea_->hitAreaOf_ = nullptr;
    hitArea_ = std::move(area);
    if (hitArea_) hitArea_->hitAreaOf_ = this;
}

bool Sprite::servesAsHitArea(const DisplayObject& object) { return object.hitAreaOf_ != nullptr; }

bool Sprite::hitTestContent(Point local, bool shapeFlag) const {
    return shapeFlag ? graphics_.hitTest(local) : graphics_.bounds().contains(local);
}

Rectangle Sprite::ownContentBounds(bool includeStrokes) const { return graphics_.bounds(includeStrokes); }

}  // namespace rt
