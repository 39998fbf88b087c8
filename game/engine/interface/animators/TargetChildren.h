#pragma once

#include <memory>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

// The target's children at the indices, in order; empty when any index names no child (the runtime
// traces that), so an animator with a bad index list ends at once without touching anything.
std::vector<std::shared_ptr<rt::DisplayObject>> TargetChildren(const rt::DisplayObjectContainer& target,
                                                               const std::vector<int>& indices);
