#pragma once
// Sends a pointer event to an object, with the point in the object's own coordinates. Objects that
// are no longer on the stage get nothing.
#include <memory>
#include <string_view>

#include "rt/Point.h"

namespace rt {

class DisplayObject;

void sendMouseEvent(DisplayObject& target, std::string_view type, Point stagePoint, bool buttonDown,
                    std::shared_ptr<DisplayObject> relatedObject = nullptr, double delta = 0);
void sendTouchEvent(DisplayObject& target, std::string_view type, int touchPointID, bool primary, Point stagePoint);

}  // namespace rt
