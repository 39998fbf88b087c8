#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/interface/ODialog.h"

// A dialog whose buttons stand for window ids: a press on button i hands id i to the parent's OnPress
// (when the parent is an interface object) or pushes it onto the application root's window-id stack,
// and hides the alert. Without ids any press only hides it; with ids, a press from anything that is
// not a button with an id changes nothing.
class OAlert : public ODialog {
public:
    OAlert(rt::Value param, std::optional<std::vector<int>> messages, rt::Value aParams = nullptr);

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    // Filled by the rows named "iButtons", each at its index: button i stands for window id i.
    std::vector<std::shared_ptr<rt::DisplayObject>> iButtons;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // The window id of a button, when the sender is one that has an id.
    std::optional<int> IdOf(const rt::Value& sender) const;
    void HandOn(int windowId);

    std::optional<std::vector<int>> iMessages;
};
