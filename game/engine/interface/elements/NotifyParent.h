#pragma once

namespace rt {
class DisplayObject;
class Event;
}  // namespace rt

// The controls' one input path: calls the parent's OnPress with the event (null for a press without
// a touch) and the control as the sender, when the parent is an interface object.
void NotifyParent(rt::DisplayObject& control, rt::Event* event);
