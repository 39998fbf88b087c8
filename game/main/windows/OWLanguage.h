#pragma once
// The language window: lists the configured languages by their display names. Change to another
// language makes it the current player's, loads its texts and layout set, closes every window, a
// running level included, and opens a new main menu in it; Change to the language in use and Cancel
// return to the window below. A plain window: it shows and hides at once, centred in the design area.
#include <memory>

#include "engine/interface/OWindow.h"

class OButton;
class OListBox;

class OWLanguage : public OWindow {
public:
    OWLanguage();

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    std::shared_ptr<OListBox> iListBox;
    std::shared_ptr<OButton> btnChange, btnCancel;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    void ChangeLanguage();
};
