#include "rt/HitTest.h"

#include <cmath>

#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace rt {
namespace {

// What a point hit in one subtree: nothing, plain content whose owner is still to be found, or a target.
struct Pick {
    bool hit = false;
    DisplayObject* target = nullptr;
};

// An interactive, enabled object takes the hit; any other passes it on (or, when disabled, lets it through).
Pick claim(DisplayObject& object) {
    if (!object.isInteractive()) return {true, nullptr};
    if (object.mouseEnabled()) return {true, &object};
    return {};
}

bool coveredBy(const DisplayObject& area, Point global) {
    Matrix toGlobal = area.concatenatedMatrix();
    if (toGlobal.determinant() == 0) return false;
    return area.coversPoint(toGlobal.inverted().transformPoint(global), true);
}

Pick pick(DisplayObject& object, Point global);

Pick pickChildren(DisplayObjectContainer& container, Point global) {
    auto children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Pick found = pick(**it, global);
        if (!found.hit) continue;
        if (found.target && container.mouseChildren()) return found;
        // Plain content, or a child the container speaks for: the container takes the hit, unless it is
        // disabled, in which case the point goes on to what lies below.
        if (Pick owner = claim(container); owner.hit) return owner;
    }
    return {};
}

Pick pick(DisplayObject& object, Point global) {
    if (!object.visible() || object.maskedObject() || Sprite::servesAsHitArea(object)) return {};
    Matrix toGlobal = object.concatenatedMatrix();
    if (toGlobal.determinant() == 0) return {};
    Point local = toGlobal.inverted().transformPoint(global);
    if (object.scrollRect() && !object.scrollRect()->contains(local)) return {};
    if (object.mask() && !coveredBy(*object.mask(), global)) return {};

    if (auto* sprite = dynamic_cast<Sprite*>(&object); sprite && sprite->hitArea()) {
        return coveredBy(*sprite->hitArea(), global) ? claim(object) : Pick{};
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        if (Pick found = pickChildren(*container, global); found.hit) return found;
    }
    return object.hitTestContent(local, true) ? claim(object) : Pick{};
}

}  // namespace

std::shared_ptr<DisplayObject> hitTestStage(Stage& stage, double stageX, double stageY) {
    if (!std::isfinite(stageX) || !std::isfinite(stageY)) {
        trace("hitTestStage: a non-finite point hits only the stage");
        return stage.sharedAs<DisplayObject>();
    }
    Pick found = pickChildren(stage, {stageX, stageY});
    if (found.target && found.target != &stage) return found.target->sharedAs<DisplayObject>();
    return stage.sharedAs<DisplayObject>();
}

}  // namespace rt
