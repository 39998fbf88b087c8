/*
 * Lets the player type a name and, once it is accepted, makes that name the current player of
 * UI::iGAME. Init fills the field with the present name and attaches two listeners; Enter, Escape
 * and the buttons all arrive at OnPress, which either hides the dialog or hands over to Accept.
 * Accept reduces the text through PlayerName and writes player, language and system language
 * before it closes the dialog.
 */
#include "main/windows/OWEnterName.h"

#include <algorithm>
#include <cctype>

#include "UI.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/game/OCGame.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OInput.h"
#include "main/objects/utils/OUtils.h"
#include "main/windows/WindowFlow.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Stage.h"
#include "rt/System.h"

using WindowFlow::IsSender;
using WindowFlow::Sender;

OWEnterName::OWEnterName(bool withCancel) : ODialog(UI::OWEnterName), iWithCancel(withCancel) {}

bool OWEnterName::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWEnterName> fields{{"iName", &OWEnterName::iName},
                                                {"iAccept", &OWEnterName::iAccept},
                                                {"iCancel", &OWEnterName::iCancel}};
    return fields.Bind(*this, name, index, element) || ODialog::BindField(name, index, element);
}

void OWEnterName::Init() {
    // The base Init has to come first: the lines after it use iName, iCancel and iAccept without a
    // null check.
    ODialog::Init();
    prName(UI::iGAME->prPlayerName());
    if (!iWithCancel) {
        iCancel->SetVisible(false);
        iAccept->Pos(ACCEPT_ALONE_X, iAccept->prY());
    }
    keyListener_ =
        iName->addEventListener(rt::KeyboardEvent::KEY_DOWN, [this](rt::Event& event) { OnKeyDown(event); });
    stageListener_ = addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& event) {
        if (event.target() == this) OnAddedToStage();
    });
}

void OWEnterName::OnAddedToStage() {
    if (auto* on = stage()) on->setFocus(iName->iText);
    Pos(prX(), TOP_ON_STAGE);
}

void OWEnterName::OnKeyDown(rt::Event& event) {
    auto* key = event.as<rt::KeyboardEvent>();
    if (!key) return;
    // Both keys go through OnPress and so obey its checks: Escape does nothing while Cancel is
    // hidden, and neither key acts while the dialog takes no mouse input.
    if (key->keyCode() == rt::Keyboard::ENTER) OnPress(nullptr, Sender(iAccept));
    if (key->keyCode() == rt::Keyboard::ESCAPE) OnPress(nullptr, Sender(iCancel));
}

std::string OWEnterName::prName() const { return iName->prText(); }

void OWEnterName::prName(std::string_view name) { iName->prText(name); }

std::string OWEnterName::PlayerName(std::string_view typed) {
    std::string upper(typed);
    // std::toupper is undefined for most negative values, hence the unsigned char parameter. "jo
    // 2" becomes "JO 2" here and "JO2" once the spaces are erased.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    std::string name = OUtils::ClearString(upper);
    std::erase(name, ' ');
    return name;
}

void OWEnterName::OnPress(rt::Event* event, const rt::Value& sender) {
    if (!prMouseEnabled()) return;
    if (IsSender(sender, iAccept)) {
        Accept();
    } else if (IsSender(sender, iCancel) && iCancel->prVisible()) {
        prVisible(false);
    }
}

void OWEnterName::Accept() {
    const std::string name = PlayerName(prName());
    if (name.empty()) {
        prName("");
        return;
    }
    // The player, new or chosen again, takes over the language in use.
    const std::string language = UI::iGAME->prLang();
    UI::iGAME->prPlayerName(name);
    UI::iGAME->prLang(language);
    UI::iGAME->prSysLang(rt::System::language());
    OStatisticSystem::nameEntered();
    prVisible(false);
}

void OWEnterName::Free() {
    // Both listeners capture this, so they are removed before the base class is freed. Each id is
    // set to 0 as it is handed back, so a second Free cannot remove the same one twice.
    if (iName) iName->removeEventListener(std::exchange(keyListener_, 0));
    removeEventListener(std::exchange(stageListener_, 0));
    iName = nullptr;
    iAccept = iCancel = nullptr;
    ODialog::Free();
}
