/*
 * Builds mouse and touch events that carry the stage point and the same point in the target's
 * coordinates, then dispatches them.
 */
#include "input/PointerDispatch.h"

#include "rt/DisplayObject.h"
#include "rt/MouseEvent.h"
#include "rt/TouchEvent.h"

namespace rt {

void sendMouseEvent(DisplayObject& target, std::string_view type, Point stagePoint, bool buttonDown,
                    std::shared_ptr<DisplayObject> relatedObject, double delta) {
    // Tested at each send, because a listener of an earlier event in the same sequence may have
    // removed the target.
    if (!target.isOnStage()) return;
    MouseEvent event(type, stagePoint, target.globalToLocal(stagePoint), buttonDown, std::move(relatedObject), delta);
    target.dispatchEvent(event);
}

void sendTouchEvent(DisplayObject& target, std::string_view type, int touchPointID, bool primary, Point stagePoint) {
    if (!target.isOnStage()) return;
    TouchEvent event(type, touchPointID, primary, stagePoint, target.globalToLocal(stagePoint));
    target.dispatchEvent(event);
}

}  // namespace rt
