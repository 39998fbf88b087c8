#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OInputTextField.h"

// The one-line text entry: a frame and the editable field named "iText" from its rows. It reads and
// writes the field's text without the blanks at its ends, and calls its window's OnPress (no event,
// itself as the sender) when Enter is released in it, only when its parent is a window.
class OInput : public OIObject {
public:
    // Fades of one step for show, hide, activate and deactivate; roll over dims to 0.5 and roll out
    // restores, in one step each.
    static const rt::Value& iDefAnimators();

    explicit OInput(rt::Value param, rt::Value aParams = nullptr);

    void Init() override;
    void Free() override;
    std::string prText() const { return iText->prText(); }
    void prText(std::string_view text) { iText->prText(text); }
    void OnKeyUp(rt::Event& event);

    std::shared_ptr<OInputTextField> iText;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    rt::EventDispatcher::ListenerId keyListener_ = 0;
};
