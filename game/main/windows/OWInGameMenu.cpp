/*
 * Turns a press in the pause menu into a code in the static PRESS_BTN and then hides or
 * deactivates the menu. The code is stored before either happens, so it is in place by the time
 * the in-game screen is active again and reads it.
 */
#include "main/windows/OWInGameMenu.h"

#include "UI.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/interface/FieldTable.h"
#include "engine/interface/elements/OButton.h"
#include "main/windows/MoreGamesOffer.h"
#include "main/windows/WindowFlow.h"

using WindowFlow::IsSender;

// Clears the answer of the previous menu, which the static field still holds, so that it can't be
// taken for this one's.
OWInGameMenu::OWInGameMenu() : OWindow(UI::OWInGameMenuParamBig) { PRESS_BTN = BTN_NONE; }

bool OWInGameMenu::BindField(std::string_view name, std::size_t index, const Element& element) {
    static const FieldTable<OWInGameMenu> fields{{"btnMainMenu", &OWInGameMenu::btnMainMenu},
                                                 {"btnOptions", &OWInGameMenu::btnOptions},
                                                 {"btnInstructions", &OWInGameMenu::btnInstructions},
                                                 {"btnMoreGames", &OWInGameMenu::btnMoreGames},
                                                 {"btnResume", &OWInGameMenu::btnResume}};
    return fields.Bind(*this, name, index, element) || OWindow::BindField(name, index, element);
}

// Centring follows the base Init, which has built the content by then.
void OWInGameMenu::Init() {
    OWindow::Init();
    PosCenter();
}

void OWInGameMenu::OnPress(rt::Event* event, const rt::Value& sender) {
    if (IsSender(sender, btnResume)) {
        Resume();
    } else if (IsSender(sender, btnOptions)) {
        OStatisticSystem::clickOptionsButton();
        OpenAbove(BTN_OPTIONS, UI::miOptions);
    } else if (IsSender(sender, btnInstructions)) {
        OStatisticSystem::clickHelpButton();
        OpenAbove(BTN_INSTRUCTIONS, UI::miInstructions);
    } else if (IsSender(sender, btnMoreGames)) {
        // No code is stored and the menu stays active, so play remains paused behind the offer.
        ShowMoreGamesOffer();
    } else if (IsSender(sender, btnMainMenu)) {
        PRESS_BTN = BTN_MAIN_MENU;
        // Popped first: it reactivates the in-game screen, which then leaves for the main menu.
        WindowFlow::AskFor(UI::miLastWindow);
        prVisible(false);
    }
}

void OWInGameMenu::Resume() {
    PRESS_BTN = BTN_RESUME;
    prVisible(false);
}

// Unlike Resume, this only deactivates the menu, which stays in place beneath the new window and
// can take presses again later.
void OWInGameMenu::OpenAbove(int button, int windowId) {
    PRESS_BTN = button;
    WindowFlow::AskFor(windowId);
    prActive(false);
}

void OWInGameMenu::Free() {
    // PRESS_BTN is left as it is, since it is read after the menu has gone.
    btnMainMenu = btnOptions = btnInstructions = btnMoreGames = btnResume = nullptr;
    OWindow::Free();
}
