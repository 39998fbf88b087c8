// The main menu's ways to the other screens and back: options accepted and cancelled, the language
// window, a change of language, the image buttons' delayed press, play and the in-game menu over a
// stand-in play screen, the high scores and the exit question.
#include <gtest/gtest.h>

#include "MenuScenario.h"
#include "engine/core/OGlobal.h"
#include "engine/display/IDisplayObject.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/interface/elements/OTab.h"
#include "engine/utils/SStrings.h"
#include "main/objects/SButtonBitmap.h"
#include "main/windows/OWHighScores.h"
#include "main/windows/OWInGameMenu.h"
#include "main/windows/OWInstruction.h"
#include "main/windows/OWLanguage.h"
#include "main/windows/OWOptions.h"
#include "main/windows/WindowFlow.h"

namespace {

// Stands in for the in-game screen: when it is active again after the in-game menu, Main Menu takes
// it to the main menu, as the in-game screen does.
class StandInGame : public OWindow {
public:
    StandInGame() : OWindow(nullptr) {}
    using OWindow::prActive;
    // Reacts to activation only. When the in-game menu opens, the game is deactivated and the
    // early return applies. After Resume, PRESS_BTN is BTN_RESUME and the window stays. Only
    // BTN_MAIN_MENU makes it ask for the menu and hide itself.
    void prActive(bool active) override {
        OWindow::prActive(active);
        if (!active || OWInGameMenu::PRESS_BTN != OWInGameMenu::BTN_MAIN_MENU) return;
        WindowFlow::AskFor(UI::miMenu);
        prVisible(false);
    }
};

// Each test starts with a saved player ANNA in English and a StandInGame under miGameMP. The tests
// call AtMenu themselves, because some need another stage size or a system setting made before the
// program starts.
class MenuFlow : public MenuScenario {
protected:
    void SetUp() override {
        MenuScenario::SetUp();
        SavePlayer("ANNA", "en", "en");
        Zorbinth::Windows()[UI::miGameMP].make = [] { return New<StandInGame>(); };
    }
    void AtMenu(int width = 1280, int height = 800) {
        StartAtFirstWindow(width, height);
        ASSERT_TRUE(Current<OWMenu>());
        // Taken once the first window has settled, as the reference for tests that check that a
        // screen left nothing on the stack.
        stackAtMenu_ = stack();
    }
    // An image button of the menu: its press arrives a second after the tap.
    void TapImage(const std::shared_ptr<SButtonBitmap>& button) {
        // Tap runs a single frame, so the 1100 ms of virtual time after it are what let the
        // delayed press arrive. Tests that act within that second call Tap directly.
        Tap(button);
        WaitForImageButton();
        Settle();
    }
    // Gives null if another window is current, so callers assert the result. They must also drop
    // the pointer before ExpectBackAtMenu, which fails for a closed window that is still held.
    std::shared_ptr<OWOptions> OpenOptions() {
        TapImage(Current<OWMenu>()->iOptions);
        return Current<OWOptions>();
    }
    std::vector<int> stackAtMenu_;
};

TEST_F(MenuFlow, OptionsAcceptedUntouchedKeepEveryVolume) {
    AtMenu();
    // Steps through all eleven slider positions. Music mirrors sound, so at 3 the sound is 0.3 and
    // the music 0.7, and mixing up the two would show everywhere except at 5.
    for (int tenths = 0; tenths <= 10; ++tenths) {
        SCOPED_TRACE(tenths);
        const double volume = tenths / 10.0;
        UI::iGAME->prSoundVolume(volume);
        const double music = (10 - tenths) / 10.0;
        UI::iGAME->prMusicVolume(music);
        auto options = OpenOptions();
        ASSERT_TRUE(options);
        // While the options are open the stack ends in miLastWindow; the comparison with
        // stackAtMenu_ below shows that this entry is gone again after accepting.
        EXPECT_EQ(stack().back(), UI::miLastWindow);
        EXPECT_EQ(options->iSound->prCurrentInd(), tenths);
        if (tenths == 6) Snapshot("options");
        Tap(options->iAccept);
        options.reset();
        Settle();
        // An exact comparison on purpose: the stored value has to be the same double. 3 / 10.0
        // equals 0.3, whereas 3 * 0.1 would give 0.30000000000000004 and fail.
        EXPECT_EQ(UI::iGAME->prSoundVolume(), volume);
        EXPECT_EQ(UI::iGAME->prMusicVolume(), music);
        EXPECT_EQ(stack(), stackAtMenu_);
        ExpectBackAtMenu();
    }
}

TEST_F(MenuFlow, OptionsCancelledStoreNothingAndAcceptedStoreTheSliders) {
    AtMenu();
    // Cancel goes first, so the second round still starts from 0.6 and 0.3. In the other order the
    // cancelled round would start from 0.7 and 0.2.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        auto options = OpenOptions();
        ASSERT_TRUE(options);
        Tap(options->iSound->iDown);  // 60% to 70%
        Tap(options->iMusic->iUp);    // 30% to 20%
        Tap(accept ? options->iAccept : options->iCancel);
        options.reset();
        Settle();
        EXPECT_EQ(UI::iGAME->prSoundVolume(), accept ? 0.7 : 0.6);
        EXPECT_EQ(UI::iGAME->prMusicVolume(), accept ? 0.2 : 0.3);
        ExpectBackAtMenu();
    }
}

TEST_F(MenuFlow, OptionsThenLanguageThenCancelReturnToTheMenu) {
    AtMenu();
    auto options = OpenOptions();
    ASSERT_TRUE(options);
    Tap(options->iLanguageChange);
    options.reset();
    Settle();
    auto language = Current<OWLanguage>();
    ASSERT_TRUE(language);
    EXPECT_EQ(language->iListBox->prCurrentLBParam().toString(), "English");
    Snapshot("language");
    // Cancelling leads straight to the menu and not back to the options, whose window must be
    // freed by then as well.
    Tap(language->btnCancel);
    language.reset();
    Settle();
    EXPECT_EQ(SConfig::language, "en");
    ExpectBackAtMenu();
}

TEST_F(MenuFlow, ChangingToGermanReopensTheMenuInGermanWithAnEmptyEffectCache) {
    AtMenu();
    auto options = OpenOptions();
    Tap(options->iLanguageChange);
    options.reset();
    Settle();
    auto language = Current<OWLanguage>();
    ASSERT_TRUE(language);
    // Selects by index without a tap; the assertion after it makes sure that entry 1 really is
    // German before the change is made.
    language->iListBox->prCurrentInd(1);
    ASSERT_EQ(language->iListBox->prCurrentLBParam().toString(), "Deutsch");
    // Calls the handler directly because Tap would run a frame before the cache is checked, and by
    // then the reopened menu could have filled it again.
    language->OnPress(nullptr, WindowFlow::Sender(language->btnChange));
    EXPECT_TRUE(OGlobal::LocalCache().empty()) << "every window closed, the art drawn anew";
    language.reset();
    Settle();
    EXPECT_EQ(SConfig::language, "de");
    EXPECT_EQ(UI::iGAME->prLang(), "de");
    const std::string welcome = SStrings::getString("strWelcome");
    // Without this, the greeting check below could pass with the English text compared to itself.
    EXPECT_NE(welcome, "Welcome,");
    EXPECT_EQ(UI::OWMenu[0][4].toString(), welcome + "   ANNA");
    ExpectBackAtMenu();
    Snapshot("main-menu-de");
}

TEST_F(MenuFlow, ASecondTapOnAnImageButtonRestartsItsSecond) {
    AtMenu();
    auto menu = Current<OWMenu>();
    Tap(menu->iHighScores);
    host_->runUntil(host_->clock().nowMs() + 600);
    Tap(menu->iHighScores);
    host_->runUntil(host_->clock().nowMs() + 600);
    // Had the second tap not restarted the delay, the first press would have arrived at 1000 ms
    // and the high scores would be open by now.
    EXPECT_EQ(Current<OWMenu>(), menu) << "1200 ms after the first tap, 600 after the second";
    // This reaches about 1100 ms after the second tap, just past its own second.
    host_->runUntil(host_->clock().nowMs() + 500);
    EXPECT_TRUE(Current<OWHighScores>());
    Settle();
    // The two are the menu and the high scores above it; a press reported twice would add a third.
    EXPECT_EQ(root()->LayerWindow()->numChildren(), 2) << "one press, one window";
}

TEST_F(MenuFlow, PlayWithinTheSecondOfAnOptionsTapLeavesNoStrayWindow) {
    AtMenu();
    auto menu = Current<OWMenu>();
    // This press would be due at 1000 ms, but play is tapped at 300 ms and the menu closes before
    // then.
    Tap(menu->iOptions);
    host_->runUntil(host_->clock().nowMs() + 300);
    Tap(menu->iPlayOnlineStrategy);
    menu.reset();
    // Runs to about 2300 ms, well past the moment when the abandoned options press would have
    // opened a window over the game.
    host_->runUntil(host_->clock().nowMs() + 2000);
    EXPECT_TRUE(Current<StandInGame>());
    EXPECT_EQ(root()->LayerWindow()->numChildren(), 1);
    EXPECT_EQ(root()->CurrentWindow()->prActive(), true);
}

TEST_F(MenuFlow, TheInGameMenuResumesTheLevelOrLeavesForTheMainMenu) {
    AtMenu();
    Tap(Current<OWMenu>()->iPlayOnlineStrategy);
    Settle();
    auto game = Current<StandInGame>();
    ASSERT_TRUE(game);
    // Holds game by reference, so it must not be called after game.reset(). Deactivating the game
    // here takes the early return in StandInGame::prActive, whatever PRESS_BTN still holds.
    auto openMenu = [&] {
        WindowFlow::AskFor(UI::miInGameMenu);
        game->prActive(false);
        Settle();
        return Current<OWInGameMenu>();
    };

    auto menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(OWInGameMenu::PRESS_BTN, OWInGameMenu::BTN_NONE);
    Snapshot("in-game-menu");
    Tap(menu->btnResume);
    Settle();
    EXPECT_EQ(OWInGameMenu::PRESS_BTN, OWInGameMenu::BTN_RESUME);
    EXPECT_EQ(Current<StandInGame>(), game);
    EXPECT_TRUE(game->prActive());

    // The assignment also releases the first in-game menu, which was closed by Resume.
    menu = openMenu();
    Tap(menu->btnOptions);
    Settle();
    EXPECT_TRUE(Current<OWOptions>());
    Key(rt::Keyboard::BACK);  // closes the options without storing
    Settle();
    // Compares the window objects: the same in-game menu comes back from under the options, not a
    // new one.
    EXPECT_EQ(Current<OWInGameMenu>(), menu);
    EXPECT_EQ(OWInGameMenu::PRESS_BTN, OWInGameMenu::BTN_OPTIONS);
    Key(rt::Keyboard::BACK);
    Settle();
    EXPECT_EQ(OWInGameMenu::PRESS_BTN, OWInGameMenu::BTN_RESUME) << "Back resumes the level";
    EXPECT_EQ(Current<StandInGame>(), game);

    menu = openMenu();
    Tap(menu->btnMainMenu);
    // Both pointers go before the frames that close the windows. The in-game menu closes, the game
    // becomes active with BTN_MAIN_MENU and asks for the menu, and ExpectBackAtMenu then requires
    // both to be freed.
    menu.reset();
    game.reset();
    Settle();
    EXPECT_EQ(OWInGameMenu::PRESS_BTN, OWInGameMenu::BTN_MAIN_MENU);
    ExpectBackAtMenu();
}

TEST_F(MenuFlow, TheInstructionsAlternateTheirTwoPagesUntilClosed) {
    AtMenu();
    TapImage(Current<OWMenu>()->iInstructions);
    auto instructions = Current<OWInstruction>();
    ASSERT_TRUE(instructions);
    Snapshot("instructions");
    std::vector<int> pages{instructions->prPage()};
    for (int i = 0; i < 3; ++i) {
        const int shown = pages.back();
        // Waits for the page to turn, for at most 1800 frames. A page that never turns is recorded
        // twice, so the comparison below fails instead of the test hanging.
        for (int frame = 0; frame < 60 * 30 && instructions->prPage() == shown; ++frame) host_->runFrames(1);
        pages.push_back(instructions->prPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 0, 1}));
    Tap(instructions->iClose);
    instructions.reset();
    ExpectBackAtMenu();
}

TEST_F(MenuFlow, AGlobalTopOfTwoThatMissesThePlayerShowsThePlayerOnTheFifthLine) {
    AtMenu();
    UI::iGAME->AddScore(4321);
    // Has to follow AtMenu, since the program's start puts the shell's own fake into UI::iMP and
    // would replace this one.
    auto rating = ConnectedRating();
    rating->top =
        rt::Value::array({rt::Value::object({{"iName", "ZED"}, {"iScore", "90000"}, {"iMe", "0"}}),
                          rt::Value::object({{"iName", "YVES"}, {"iScore", "80000"}, {"iMe", "0"}})});
    TapImage(Current<OWMenu>()->iHighScores);
    auto scores = Current<OWHighScores>();
    ASSERT_TRUE(scores);
    auto text = [](int line, int column) { return UI::OWHighScoreLocal[2 * line + column][5].toString(); };
    const std::vector<std::string> shown{text(0, 0), text(0, 1), text(1, 0), text(1, 1), text(2, 0),
                                         text(2, 1), text(3, 0), text(3, 1), text(4, 0), text(4, 1)};
    EXPECT_EQ(shown,
              (std::vector<std::string>{"ZED", "90000", "YVES", "80000", "", "", "", "", "ANNA", "4321"}));
    EXPECT_EQ(UI::OWHighScores[2][9][0].toString(), SStrings::getString("strGlobal"));
    EXPECT_FALSE(scores->iClear->prVisible());
    // The frame's box and the button's hit area, in the dialog's pixels.
    const double frameCentre =
        (dynamic_cast<IDisplayObject&>(*scores->iFrame).prX() + UI::OWHighScores[0][1].toNumber() / 2) *
        OGlobal::Scale();
    const rt::Rectangle close = scores->iClose->iHit->getBounds(scores.get());
    EXPECT_NEAR(close.x + close.width / 2, frameCentre, 1) << "Close stands under the frame's centre";
    Snapshot("high-scores-global");
    Tap(scores->iClose);
    scores.reset();
    ExpectBackAtMenu();
}

TEST_F(MenuFlow, ClearingThePersonalPageEmptiesOnlyThePersonalTable) {
    AtMenu();
    // One call enters the score in both the local and the personal table, which lets the end of
    // the test tell which of them was cleared.
    UI::iGAME->AddScoreInTable(700);
    TapImage(Current<OWMenu>()->iHighScores);
    auto scores = Current<OWHighScores>();
    ASSERT_TRUE(scores);
    EXPECT_EQ(UI::OWHighScores[2][9][0].toString(), SStrings::getString("strLocal"));
    Snapshot("high-scores-local");
    Tap(scores->iType->iDown);
    Settle();
    EXPECT_EQ(scores->prPage(), 1);
    Tap(scores->iClear);
    Settle();
    ASSERT_EQ(current(), UI::miDeleteScoresConfirm);
    Snapshot("clear-scores-question");
    Tap(AlertButton(0));
    Settle();
    EXPECT_EQ(Current<OWHighScores>(), scores);
    EXPECT_TRUE(UI::iGAME->GetLocalScores(0, 0));
    EXPECT_FALSE(UI::iGAME->GetPersonalScores(0, 0));
    // Child 1 of the table is the personal page, matching prPage() == 1.
    EXPECT_EQ(
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(scores->iTable->getChildAt(1))->numChildren(),
        0)
        << "the emptied page is blank";
    Tap(scores->iClose);
    scores.reset();
    ExpectBackAtMenu();
}

// A press from anything but its three controls opens the coming-soon alert above it; closing that
// brings the high scores back.
TEST_F(MenuFlow, AnyOtherPressInTheHighScoresOpensTheComingSoonAlert) {
    AtMenu();
    TapImage(Current<OWMenu>()->iHighScores);
    auto scores = Current<OWHighScores>();
    ASSERT_TRUE(scores);
    // The frame is none of the three controls, so it stands for any other sender.
    scores->OnPress(nullptr, WindowFlow::Sender(scores->iFrame));
    Settle();
    ASSERT_EQ(current(), UI::miCommingSoon);
    Key(rt::Keyboard::BACK);
    Settle();
    EXPECT_EQ(Current<OWHighScores>(), scores);
    EXPECT_TRUE(scores->prActive());
    Tap(scores->iClose);
    scores.reset();
    ExpectBackAtMenu();
}

TEST_F(MenuFlow, ThePlayersOnlineShowWhileThereAreAny) {
    AtMenu();
    auto rating = ConnectedRating();
    auto menu = Current<OWMenu>();
    // An ordinary number, one above the counter's limit that shows as 999999, and zero, which
    // hides both the label and the counter.
    for (int online : {1234, 1'500'000, 0}) {
        SCOPED_TRACE(online);
        rating->usersCount = online;
        Settle();
        EXPECT_EQ(menu->iPlayers->prVisible(), online > 0);
        EXPECT_EQ(menu->iCPlayers->prVisible(), online > 0);
        EXPECT_EQ(menu->iCPlayers->prValue(), std::min(online, 999'999));
        if (online == 1234) Snapshot("main-menu-players-online");
    }
}

TEST_F(MenuFlow, ClearingScoresWithoutTheHighScoresWindowOnTopClearsNothing) {
    AtMenu();
    UI::iGAME->AddScoreInTable(700);
    WindowFlow::AskFor(UI::miDeleteScores);
    // Handles the request at once while the main menu is current, without the question that
    // normally precedes it.
    root()->OnMenuItem();
    EXPECT_TRUE(UI::iGAME->GetLocalScores(0, 0));
    EXPECT_TRUE(UI::iGAME->GetPersonalScores(0, 0));
    ExpectBackAtMenu();
}

TEST_F(MenuFlow, TheExitQuestionReturnsToTheMenuOrQuits) {
    AtMenu();
    Key(rt::Keyboard::BACK);
    Settle();
    ASSERT_EQ(current(), UI::miExitAppConfirm);
    Snapshot("exit-question");
    // Button 1 declines and button 0 quits. Declining comes first so that the quit flag can be
    // checked while still unset.
    Tap(AlertButton(1));
    Settle();
    ExpectBackAtMenu();
    EXPECT_FALSE(host_->application().quitRequested());
    Key(rt::Keyboard::BACK);
    Settle();
    Tap(AlertButton(0));
    Settle();
    EXPECT_TRUE(host_->application().quitRequested());
}

TEST_F(MenuFlow, ASmallScreenOffersTheSizesThatFitItAndSelectsTheStageSize) {
    // Set before the program starts, so the size is in place whenever the screen is asked for.
    rt::System::setScreenSize({1024, 600});
    AtMenu(1024, 600);
    auto options = OpenOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->iResolution->prLBParams().toString(), "640 X 480,800 X 600,1024 X 600,1024 X 600");
    // The stage size stands at indexes 2 and 3, and the first match is selected.
    EXPECT_EQ(options->iResolution->prCurrentInd(), 2);
    EXPECT_EQ(options->iFullScreen->prCurrentInd(), 1);
    Tap(options->iAccept);
    options.reset();
    Settle();
    EXPECT_EQ(UI::iGAME->prResX(), 1024);
    EXPECT_EQ(UI::iGAME->prResY(), 600);
    EXPECT_TRUE(UI::iGAME->prFullScreen());
}

}  // namespace
