#pragma once
// The player chooser: lists the players, switches to the one tapped at once, and leads to a new
// player's name entry and to the deletion of the current player. Accept keeps every change and opens
// a new main menu, in the chosen player's language when it differs from the one in use; Cancel (also
// the Back key) puts back the players and the current player as they were when the chooser opened,
// in the save file too.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/OCache.h"
#include "engine/interface/ODialog.h"

class OButton;
class OListBox;

class OWChoosePlayer : public ODialog {
public:
    OWChoosePlayer();

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    using ODialog::prActive;
    // Becoming active again (after the name entry or the delete question) shows the players anew.
    void prActive(bool active) override;
    void Free() override;

    // What the Back key does: Cancel.
    void PressCancel();

    std::shared_ptr<OListBox> iListBox;
    std::shared_ptr<OButton> iNew, iDelete, iAccept, iCancel;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    void ShowPlayers();
    void ChooseListed();
    void Cancel();
    void Accept();

    std::optional<OCache> iPlayersAtOpening;
    std::string iPlayerAtOpening;
    double iCancelX = 0;
};
