#pragma once

#include <cstddef>
#include <memory>

#include "engine/interface/OIObject.h"

// The push button. It acts on press-down: the moment the pointer goes down on it, it enters its
// pressed trigger and calls its parent's OnPress with itself as the sender (when the parent is an
// interface object). Release or rolling off only ends the pressed look; buttons send nothing else.
//
// A row named "iHit" (a container the size of the button) becomes, once built, the hidden hit area
// that takes the button's touches; a button without one takes touches on its drawn content.
class OButton : public OIObject {
public:
    // Fades of one step for show, hide, activate and deactivate (to 0.2); roll over dims to 0.6 and
    // roll out restores in 6 steps; press shrinks to 0.8 and unpress grows back in 6 steps.
    static const rt::Value& iDefAnimators();

    explicit OButton(rt::Value param = nullptr, rt::Value aParams = nullptr);

    void Init() override;
    void Free() override;
    // Unpresses first when pressed, so the unpress animator is queued before the roll-out one.
    void OnRollOut(rt::Event& event) override;
    void OnMouseDown(rt::Event& event) override { Press(&event); }

    // Writes one cell of the button's own rows and, with refresh, rebuilds it. Indices outside the
    // rows change nothing.
    void ChangeParam(std::size_t row, std::size_t cell, rt::Value value, bool refresh = false);
    // Frees the button and builds it again from its rows.
    void Refresh();

    std::shared_ptr<OSprite> iHit;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;
    // Enters the pressed trigger and notifies the parent; a null event marks a press without a touch.
    void Press(rt::Event* event);
};
