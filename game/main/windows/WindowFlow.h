#pragma once
// How a screen asks for the next one: it pushes a window id onto the application root's stack, then
// hides (it is replaced) or deactivates (the new window opens above it).
#include <memory>
#include <string>

#include "engine/interface/OApplication.h"
#include "rt/Trace.h"
#include "rt/Value.h"

namespace WindowFlow {

// Pushes the id through the root's OnPress; a trace line when there is no root.
inline void AskFor(int windowId) {
    if (OApplication::sInstance) {
        OApplication::sInstance->OnPress(nullptr, windowId);
    } else {
        rt::trace("[WindowFlow] no application root to take window id " + std::to_string(windowId));
    }
}

// Whether a press came from that control.
inline bool IsSender(const rt::Value& sender, const std::shared_ptr<rt::DisplayObject>& control) {
    return control && sender.isDisplay() && sender.asDisplay() == control;
}

// A control as the sender of a press made by code.
inline rt::Value Sender(std::shared_ptr<rt::DisplayObject> control) { return rt::Value(std::move(control)); }

}  // namespace WindowFlow
