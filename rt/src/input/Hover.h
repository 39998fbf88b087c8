#pragma once
// What the pointer is over, and the over/out and roll events when that changes.
//
// Moving from one target to another sends, in this order: mouseOut to the old target (bubbling),
// rollOut to each object the pointer has left (the old target and those of its ancestors that do not
// contain the new target, innermost first), rollOver to each object it has entered (outermost
// first), and mouseOver to the new target. The stage takes part only through bubbling. Objects that
// have left the stage meanwhile get nothing.
#include <memory>
#include <vector>

#include "rt/Point.h"

namespace rt {

class DisplayObject;
class Stage;

class Hover {
public:
    // The pointer is now over `target` (the stage or null for nothing) at the stage point.
    void moveTo(Stage& stage, const std::shared_ptr<DisplayObject>& target, Point stagePoint, bool buttonDown);
    std::shared_ptr<DisplayObject> target() const { return target_.lock(); }

private:
    std::weak_ptr<DisplayObject> target_;
    // The target and its ancestors below the stage, innermost first: the objects rolled over.
    std::vector<std::weak_ptr<DisplayObject>> entered_;
};

}  // namespace rt
