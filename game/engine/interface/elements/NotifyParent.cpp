/*
 * Passes a press to the direct parent; with another kind of parent nothing happens.
 */
#include "engine/interface/elements/NotifyParent.h"

#include "engine/interface/OIObject.h"

void NotifyParent(rt::DisplayObject& control, rt::Event* event) {
    if (auto* owner = dynamic_cast<OIObject*>(control.parent())) {
        owner->OnPress(event, rt::Value(control.sharedAs<rt::DisplayObject>()));
    }
}
