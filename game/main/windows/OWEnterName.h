#pragma once
// The name entry: makes the typed name the current player, creating the player when there is none of
// that name. The name keeps only the letters A-Z and the digits, upper-cased: "ab 1-c" becomes
// "AB1C", and a name that keeps nothing empties the field and is refused.
//
// The first entry, while no player exists, offers no Cancel. The field takes the keyboard focus once
// the dialog is on the stage, so typed text and Backspace edit it; Enter accepts and Escape cancels.
#include <memory>
#include <string>

#include "engine/interface/ODialog.h"

class OButton;
class OInput;

class OWEnterName : public ODialog {
public:
    // Where Accept stands without Cancel, and the dialog's top once on the stage (above an on-screen
    // keyboard).
    static constexpr double ACCEPT_ALONE_X = 135;
    static constexpr double TOP_ON_STAGE = 20;

    explicit OWEnterName(bool withCancel = true);

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    std::string prName() const;
    void prName(std::string_view name);
    // The name as a player's name: upper-cased, only the letters A-Z and the digits.
    static std::string PlayerName(std::string_view typed);

    std::shared_ptr<OInput> iName;
    std::shared_ptr<OButton> iAccept, iCancel;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    void OnKeyDown(rt::Event& event);
    void OnAddedToStage();
    void Accept();

    bool iWithCancel;
    rt::EventDispatcher::ListenerId keyListener_ = 0;
    rt::EventDispatcher::ListenerId stageListener_ = 0;
};
