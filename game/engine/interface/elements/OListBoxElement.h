#pragma once

#include "engine/interface/elements/OButton.h"

// The element of a list box: a button that stays pressed, the list's selection mark. Only the list
// unpresses it. Pressing it again notifies the parent again without a new press; release and
// rolling off leave it pressed.
class OListBoxElement : public OButton {
public:
    // Acts on the element's children by index (child 0 the selection frame, child 1 the text): fades
    // of 3 steps for show, hide, activate and deactivate; roll over dims the text to 0.6 and roll out
    // restores it in 3 steps; press fades the frame in and unpress out in 9 steps.
    static const rt::Value& iDefAnimators();

    explicit OListBoxElement(rt::Value param = nullptr, rt::Value aParams = nullptr);

    void OnMouseDown(rt::Event& event) override;
    void OnMouseUp(rt::Event&) override {}
    void OnRollOut(rt::Event&) override { prRool(false); }
};
