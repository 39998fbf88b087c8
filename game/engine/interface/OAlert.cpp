/*
 * Matches the sender of a press against the buttons bound from the element rows and uses the
 * button's index to look up the window id. The id goes out before the alert hides, and it is the
 * button list and the id list lining up that gives a press its meaning.
 */
#include "engine/interface/OAlert.h"

#include <string>

#include "engine/interface/FieldTable.h"
#include "engine/interface/OApplication.h"
#include "rt/Trace.h"

OAlert::OAlert(rt::Value param, std::optional<std::vector<int>> messages, rt::Value aParams)
    : ODialog(std::move(param), std::move(aParams)), iMessages(std::move(messages)) {}

void OAlert::Init() {
    // Cleared before the base Init, which fills the list from the rows; clearing later would drop
    // the new buttons.
    iButtons.clear();
    ODialog::Init();
}

bool OAlert::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OAlert> fields{{"iButtons", &OAlert::iButtons}};
    return fields.Bind(*this, name, index, element) || ODialog::BindField(name, index, element);
}

void OAlert::OnPress(rt::Event* event, const rt::Value& sender) {
    if (!iMessages) {
        prVisible(false);
        return;
    }
    if (auto id = IdOf(sender)) {
        HandOn(*id);
        prVisible(false);
    }
}

void OAlert::Free() {
    iButtons.clear();
    ODialog::Free();
}

std::optional<int> OAlert::IdOf(const rt::Value& sender) const {
    if (!sender.isDisplay()) return std::nullopt;
    // Stops at the shorter list: with three buttons and two ids, the third button yields nothing.
    for (std::size_t i = 0; i < iButtons.size() && i < iMessages->size(); ++i) {
        if (iButtons[i] && iButtons[i] == sender.asDisplay()) return (*iMessages)[i];
    }
    return std::nullopt;
}

void OAlert::HandOn(int windowId) {
    if (auto* owner = dynamic_cast<OIObject*>(parent())) {
        owner->OnPress(nullptr, windowId);
    } else if (OApplication::sInstance) {
        OApplication::sInstance->prMenuItem(windowId);
    } else {
        rt::trace("OAlert: no application root to take window id " + std::to_string(windowId));
    }
}
