/*
 * Remembers which objects the pointer has entered and, when the target changes, sends events for
 * the difference between the old and new ancestor chains. The new state is stored before the first
 * event, so a listener that asks for the target gets the new one.
 */
#include "input/Hover.h"

#include <algorithm>

#include "input/PointerDispatch.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"

namespace rt {
namespace {

std::vector<std::shared_ptr<DisplayObject>> chainBelowStage(const std::shared_ptr<DisplayObject>& target) {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    // The topmost node has no parent and is left out; a null target gives an empty chain.
    for (DisplayObject* node = target.get(); node && node->parent(); node = node->parent()) {
        chain.push_back(node->sharedAs<DisplayObject>());
    }
    return chain;
}

bool holds(const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* object) {
    return std::any_of(chain.begin(), chain.end(), [object](const auto& o) { return o.get() == object; });
}

}  // namespace

void Hover::moveTo(Stage& stage, const std::shared_ptr<DisplayObject>& target, Point stagePoint, bool buttonDown) {
    auto newTarget = target.get() == &stage ? nullptr : target;
    auto oldTarget = target_.lock();
    if (newTarget == oldTarget) return;

    // Strong references keep these objects alive while listeners run.
    std::vector<std::shared_ptr<DisplayObject>> left;
    for (const auto& weak : entered_) {
        if (auto object = weak.lock()) left.push_back(std::move(object));
    }
    auto entering = chainBelowStage(newTarget);
    target_ = newTarget;
    entered_.assign(entering.begin(), entering.end());

    if (oldTarget) sendMouseEvent(*oldTarget, MouseEvent::MOUSE_OUT, stagePoint, buttonDown, newTarget);
    for (const auto& object : left) {
        // Shared ancestors get no roll events: going from A to B inside P, only A rolls out and
        // only B rolls over.
        if (!holds(entering, object.get())) {
            sendMouseEvent(*object, MouseEvent::ROLL_OUT, stagePoint, buttonDown, newTarget);
        }
    }
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        if (!holds(left, it->get())) sendMouseEvent(**it, MouseEvent::ROLL_OVER, stagePoint, buttonDown, oldTarget);
    }
    if (newTarget) sendMouseEvent(*newTarget, MouseEvent::MOUSE_OVER, stagePoint, buttonDown, oldTarget);
}

}  // namespace rt
