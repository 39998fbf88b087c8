/*
 * Turns a button into a selection mark: the first press takes the button's own path, and a press
 * while already pressed only notifies the parent.
 */
#include "engine/interface/elements/OListBoxElement.h"

#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/elements/ChildFade.h"
#include "engine/interface/elements/NotifyParent.h"

namespace {

constexpr int FRAME = 0;
constexpr int TEXT = 1;

}  // namespace

const rt::Value& OListBoxElement::iDefAnimators() {
    static const rt::Value set = [] {
        using M = OAnimatorManager;
        rt::Value slots = OInterface::FadeAnimators(3);
        auto& items = slots.asArray();
        items.set(M::anRoolOver, ChildFade({TEXT}, -1, 0.6, 3));
        items.set(M::anRoolOut, ChildFade({TEXT}, -1, 1, 3));
        // Press and unpress fade the frame while rolling fades the text, so the two effects do not
        // compete for one child's alpha.
        items.set(M::anPress, ChildFade({FRAME}, 0, 1, 9));
        items.set(M::anUnpress, ChildFade({FRAME}, -1, 0, 9));
        return slots;
    }();
    return set;
}

OListBoxElement::OListBoxElement(rt::Value param, rt::Value aParams)
    : OButton(std::move(param), aParams.isNullish() ? iDefAnimators() : std::move(aParams)) {}

void OListBoxElement::OnMouseDown(rt::Event& event) {
    // Without an OIObject as parent, even a pressed element takes the button's path.
    if (prPress() && dynamic_cast<OIObject*>(parent())) {
        NotifyParent(*this, &event);
        return;
    }
    OButton::OnMouseDown(event);
}
