#pragma once

#include "engine/interface/OWindow.h"

// A window that is born hidden, centres its visible content in the 800 x 600 design area and fades
// in. Without a set of its own it takes iDefAnimators, so an inactive dialog shows at alpha 0.2.
class ODialog : public OWindow {
public:
    // Fades of one step each: show 0 to 1, hide to 0, activate to 1, deactivate to 0.2.
    static const rt::Value& iDefAnimators();

    explicit ODialog(rt::Value param = nullptr, rt::Value aParams = nullptr);

    void Init() override;
};
