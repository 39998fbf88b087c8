/*
 * Lets the user switch, add or delete players, applying a switch to the game at once rather than
 * on Accept. Init therefore records the players and the current name before anything can change,
 * and Cancel writes that record back. Presses from the controls and from the Back key both go
 * through OnPress. Opening the name entry or the delete question makes this window inactive, and
 * prActive rebuilds the list when it becomes active again.
 */
#include "main/windows/OWChoosePlayer.h"

#include "UI.h"
#include "Zorbinth.h"
#include "engine/game/OCGame.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/multipleer/IMultiplayer.h"
#include "main/util/SConfig.h"
#include "main/util/SConfigLoader.h"
#include "main/windows/WindowFlow.h"
#include "rt/System.h"

using WindowFlow::IsSender;

namespace {

rt::Value PlayerNames() {
    rt::Value names = rt::Value::array();
    // With no player names to read, the result is an empty array, which the list box still
    // accepts.
    if (auto players = UI::iGAME->prPlayerNames()) {
        for (auto& name : *players) names.asArray().push(name);
    }
    return names;
}

}  // namespace

OWChoosePlayer::OWChoosePlayer() : ODialog(UI::OWChoosePlayer) {}

bool OWChoosePlayer::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWChoosePlayer> fields{{"iListBox", &OWChoosePlayer::iListBox},
                                                   {"iNew", &OWChoosePlayer::iNew},
                                                   {"iDelete", &OWChoosePlayer::iDelete},
                                                   {"iAccept", &OWChoosePlayer::iAccept},
                                                   {"iCancel", &OWChoosePlayer::iCancel}};
    return fields.Bind(*this, name, index, element) || ODialog::BindField(name, index, element);
}

void OWChoosePlayer::Init() {
    ODialog::Init();
    iPlayersAtOpening = UI::iGAME->prPlayersData();
    iPlayerAtOpening = UI::iGAME->prPlayerName();
    iListBox->SetCurrentElement(iPlayerAtOpening, PlayerNames());
    // ShowPlayers may move Cancel to the middle, so its place in the layout is kept for moving it
    // back.
    iCancelX = iCancel->prX();
}

void OWChoosePlayer::prActive(bool active) {
    // The list box is null once Free has run, so activation then skips the refresh.
    if (active && iListBox) ShowPlayers();
    ODialog::prActive(active);
}

void OWChoosePlayer::ShowPlayers() {
    const std::string current = UI::iGAME->prPlayerName();
    iListBox->SetCurrentElement(current, PlayerNames());
    if (current.empty()) {
        iAccept->prVisible(false);
        // Without a current player there is nothing to accept, so Cancel stands alone, centred on
        // the list: a list at 100, 200 wide, puts a button 60 wide at 100 + 100 - 30 = 170.
        iCancel->Pos(iListBox->prX() + iListBox->prWidth() / 2 - iCancel->prWidth() / 2, iCancel->prY());
    } else {
        iAccept->prVisible(true);
        iCancel->Pos(iCancelX, iCancel->prY());
    }
}

void OWChoosePlayer::OnPress(rt::Event* event, const rt::Value& sender) {
    // Also holds for the Back key, because PressCancel comes through here.
    if (!prMouseEnabled()) return;
    if (IsSender(sender, iListBox)) {
        ChooseListed();
    } else if (IsSender(sender, iNew)) {
        WindowFlow::AskFor(UI::miEnterNewName);
        prActive(false);
    } else if (IsSender(sender, iDelete)) {
        WindowFlow::AskFor(UI::miDeletePlayerConfirm);
        prActive(false);
    } else if (IsSender(sender, iCancel)) {
        Cancel();
    } else if (IsSender(sender, iAccept)) {
        Accept();
    }
}

void OWChoosePlayer::PressCancel() { OnPress(nullptr, WindowFlow::Sender(iCancel)); }

// An empty list has no name to choose: its taps and arrows change nothing.
void OWChoosePlayer::ChooseListed() {
    const rt::Value listed = iListBox->prCurrentLBParam();
    if (!listed.isString() || listed.asString().empty()) return;
    // Tapping the name already in use does not set it again.
    if (listed.asString() != UI::iGAME->prPlayerName()) UI::iGAME->prPlayerName(listed.asString());
}

void OWChoosePlayer::Cancel() {
    // The players go back before the name, so that the name is set with its own list in place.
    if (iPlayersAtOpening) UI::iGAME->prPlayersData(*iPlayersAtOpening);
    UI::iGAME->prPlayerName(iPlayerAtOpening);
    WindowFlow::AskFor(UI::miLastWindow);
    prVisible(false);
}

void OWChoosePlayer::Accept() {
    if (UI::iMP->isConnected()) UI::iMP->disconnect();
    WindowFlow::AskFor(UI::miMenu);
    const std::string language = UI::iGAME->prLang();
    // A player whose language is "de" while "en" is in use takes this branch: the language is
    // switched and checked before the interface is set up again, and all windows are closed, so
    // the last-window request below is skipped.
    if (!language.empty() && language != SConfig::language) {
        SConfig::language = language;
        SConfigLoader::ValidLanguage();
        UI::iGAME->prSysLang(rt::System::language());
        UI::ReInit();
        if (auto* root = dynamic_cast<Zorbinth*>(OApplication::sInstance)) root->CloseAllWindows();
        return;
    }
    // A player without a language of their own takes the one in use.
    if (language.empty()) UI::iGAME->prLang(SConfig::language);
    UI::iGAME->prSysLang(rt::System::language());
    WindowFlow::AskFor(UI::miLastWindow);
    prVisible(false);
}

void OWChoosePlayer::Free() {
    iListBox = nullptr;
    iNew = iDelete = iAccept = iCancel = nullptr;
    ODialog::Free();
}
