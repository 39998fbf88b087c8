#pragma once

#include <memory>

#include "engine/display/OBitmap.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OButton.h"

// A two-state control: its invisible button ("iHit") toggles it, showing the checked image
// ("iCheck") or the unchecked one ("iUnCheck"). It starts checked. Every press inside reaches the
// parent with the check box as the sender; setting Checked by code notifies nobody.
class OCheckBox : public OIObject {
public:
    explicit OCheckBox(rt::Value param, rt::Value aParams = nullptr);

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    bool Checked() const { return iCheckFlag; }
    void Checked(bool checked);

    std::shared_ptr<OBitmap> iCheck;
    std::shared_ptr<OBitmap> iUnCheck;
    std::shared_ptr<OButton> iHit;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    bool iCheckFlag = true;
};
