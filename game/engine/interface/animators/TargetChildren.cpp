/*
 * Looks up children for the animators that work on several at once.
 */
#include "engine/interface/animators/TargetChildren.h"

#include "rt/DisplayObjectContainer.h"

std::vector<std::shared_ptr<rt::DisplayObject>> TargetChildren(const rt::DisplayObjectContainer& target,
                                                               const std::vector<int>& indices) {
    std::vector<std::shared_ptr<rt::DisplayObject>> children;
    for (int index : indices) {
        auto child = target.getChildAt(index);
        // Drops those already found, so callers get the full list or none.
        if (!child) return {};
        children.push_back(std::move(child));
    }
    return children;
}
