#pragma once
// The pause menu of a running level. The in-game screen opens it over the paused level and, once it
// is active again, reads in PRESS_BTN which button ended the menu: Resume (also the Back key) resumes
// the level, Main Menu leaves for the main menu, Options and Instructions open their windows above the
// menu and leave the level paused. More Games leaves the menu open and PRESS_BTN as it is. A plain
// window: it shows and hides at once, centred in the design area.
#include <memory>

#include "engine/interface/OWindow.h"

class OButton;

class OWInGameMenu : public OWindow {
public:
    static constexpr int BTN_NONE = -1;
    static constexpr int BTN_RESUME = 0;
    static constexpr int BTN_OPTIONS = 1;
    static constexpr int BTN_INSTRUCTIONS = 2;
    static constexpr int BTN_MORE_GAMES = 3;  // never set: More Games does not end the menu
    static constexpr int BTN_MAIN_MENU = 4;

    // The button that ended the last in-game menu; it outlives the menu.
    static inline int PRESS_BTN = BTN_RESUME;

    OWInGameMenu();

    void Init() override;
    void OnPress(rt::Event* event, const rt::Value& sender) override;
    void Free() override;

    // What the Back key does: the level resumes.
    void Resume();

    std::shared_ptr<OButton> btnMainMenu, btnOptions, btnInstructions, btnMoreGames, btnResume;

protected:
    bool BindField(std::string_view name, std::size_t index, const Element& element) override;

private:
    // Records the button, pushes the id and opens it above the menu.
    void OpenAbove(int button, int windowId);
};
