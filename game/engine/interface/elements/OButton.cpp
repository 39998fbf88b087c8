/*
 * Sets up a button's hit area and turns pointer events into trigger changes and a notice to the
 * parent. A press sets the trigger and then calls NotifyParent; rolling out clears both the press
 * and the roll trigger. ChangeParam edits the rows that Refresh rebuilds the button from.
 */
#include "engine/interface/elements/OButton.h"

#include "engine/interface/FieldTable.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/animators/OA_Alpha.h"
#include "engine/interface/animators/OA_Scale.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/elements/NotifyParent.h"

const rt::Value& OButton::iDefAnimators() {
    static const rt::Value set = [] {
        using M = OAnimatorManager;
        rt::Value slots = OInterface::FadeAnimators(1);
        auto& items = slots.asArray();
        // A start of -1 continues from the alpha the button has when the fade starts, so roll over
        // and roll out join without a jump.
        items.set(M::anRoolOver, OA_Alpha::Preset(-1, 0.6, 6));
        items.set(M::anRoolOut, OA_Alpha::Preset(-1, 1, 6));
        items.set(M::anPress, OA_Scale::Preset(1, 0.8, 6));
        items.set(M::anUnpress, OA_Scale::Preset(0.8, 1, 6));
        return slots;
    }();
    return set;
}

OButton::OButton(rt::Value param, rt::Value aParams)
    : OIObject(std::move(param), aParams.isNullish() ? iDefAnimators() : std::move(aParams)) {}

void OButton::Init() {
    setButtonMode(true);
    OIObject::Init();
    if (!iHit) return;
    iHit->setVisible(false);
    setHitArea(iHit);
}

void OButton::Free() {
    // The hit area is detached before its sprite is released and the base frees the rest.
    setHitArea(nullptr);
    iHit.reset();
    OIObject::Free();
}

bool OButton::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OButton> fields{{"iHit", &OButton::iHit}};
    // The button's own fields are tried first; other names go to the base.
    return fields.Bind(*this, name, index, element) || OIObject::BindField(name, index, element);
}

void OButton::OnRollOut(rt::Event&) {
    if (prPress()) prPress(false);
    prRool(false);
}

void OButton::Press(rt::Event* event) {
    prPress(true);
    NotifyParent(*this, event);
}

void OButton::ChangeParam(std::size_t row, std::size_t cell, rt::Value value, bool refresh) {
    if (!iParam.isArray() || row >= iParam.asArray().size()) return;
    const rt::Value& cells = iParam[row];
    if (!cells.isArray() || cell >= cells.asArray().size()) return;
    // The row itself is changed, so without refresh the new value waits for the next rebuild.
    cells.asArray().set(cell, std::move(value));
    if (refresh) Refresh();
}

void OButton::Refresh() {
    Free();
    Init();
}
