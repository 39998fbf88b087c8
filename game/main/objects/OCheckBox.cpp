/*
 * Keeps one flag and two images in step: BindField connects the parts by name, Init sets the
 * checked state, and a press on the hit button flips it.
 */
#include "main/objects/OCheckBox.h"

#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/NotifyParent.h"

OCheckBox::OCheckBox(rt::Value param, rt::Value aParams) : OIObject(std::move(param), std::move(aParams)) {}

void OCheckBox::Init() {
    OIObject::Init();
    // Both images must be bound by now, because Checked uses them without a null test.
    Checked(true);
}

bool OCheckBox::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OCheckBox> fields{
        {"iCheck", &OCheckBox::iCheck}, {"iUnCheck", &OCheckBox::iUnCheck}, {"iHit", &OCheckBox::iHit}};
    return fields.Bind(*this, name, index, element) || OIObject::BindField(name, index, element);
}

void OCheckBox::OnPress(rt::Event* event, const rt::Value& sender) {
    if (iHit && sender.isDisplay() && sender.asDisplay() == iHit) Checked(!iCheckFlag);
    // Comes after the flip, so a parent that reads Checked() in its handler gets the new state.
    NotifyParent(*this, event);
}

void OCheckBox::Checked(bool checked) {
    iCheckFlag = checked;
    iCheck->prVisible(checked);
    iUnCheck->prVisible(!checked);
}
