// The Back key: its first press on each kind of window, the long hold that opens the exit countdown
// and quits, saving first, and the release that closes the countdown; the Menu and arrow keys.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "main/windows/OWCloseApp.h"
#include "rt/Clock.h"
#include "rt/Keyboard.h"

namespace {

// Starts each test on the main menu with a saved player, then drives the shell through scripted
// keys on the host's clock. Keys and window changes take effect only as the host runs, so checks
// follow runFrames or runUntil.
class BackKey : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        SavePlayer("ANNA", "en", "en");
        PlugStandIns({UI::miEnterNameFirst, UI::miMenu, UI::miOptions});
        StartToFirstWindow();
        ASSERT_EQ(current(), UI::miMenu);
    }

    // Null whenever the current window is not the countdown, so tests use it both to see whether
    // the countdown is open and to read its number.
    OWCloseApp* countdown() const { return dynamic_cast<OWCloseApp*>(root()->CurrentWindow().get()); }
};

TEST_F(BackKey, HeldItOpensTheCountdownWhichCountsDownAndThenQuitsAfterSaving) {
    std::int64_t pressed = rt::getTimer();
    host_->keyDown(rt::Keyboard::BACK);
    host_->runFrames(2);
    EXPECT_EQ(current(), UI::miExitAppConfirm) << "the first press on the main menu asks whether to quit";

    while (!countdown() && rt::getTimer() < pressed + 4000) host_->runUntil(rt::getTimer() + 1);
    ASSERT_NE(countdown(), nullptr);
    std::int64_t opened = rt::getTimer();
    // The key goes down on the pass after it is scripted, a millisecond on; repeats follow every 100 ms
    // from 500 ms into the hold.
    EXPECT_EQ(opened - pressed, 1 + 3100) << "the first repeat more than 3000 ms into the hold";

    std::vector<int> shown;
    // Samples the middle of each second, away from the moments when the number changes: 500 ms
    // gives 9, 1500 ms gives 8, and 8500 ms gives 1.
    for (int at = 500; at <= 8500; at += 1000) {
        host_->runUntil(opened + at);
        shown.push_back(countdown()->prShown());
    }
    EXPECT_EQ(shown, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));

    // Changed only now, with the countdown already open, so finding it in the save afterwards
    // shows that quitting saved it.
    UI::iGAME->Write(OGame::catGlobal, "unsavedMarker", 1);
    // The countdown opened on a key repeat, so further repeats fall on whole hundreds after it.
    // The one at 9000 ms is not yet more than 9000; the one at 9100 is.
    host_->runUntil(opened + 9000);
    EXPECT_FALSE(host_->application().quitRequested());
    host_->runUntil(opened + 9100);
    EXPECT_TRUE(host_->application().quitRequested()) << "the first repeat more than 9000 ms after it opened";
    EXPECT_TRUE(SaveHolds("unsavedMarker"));
}

TEST_F(BackKey, TheCountdownShowsOneUntilTenSecondsThenZero) {
    // Opened without a held key, so there are no repeats to quit on and the countdown can run past
    // 9 s.
    root()->OnPress(nullptr, UI::miCloseApp);
    root()->OnMenuItem();
    std::int64_t opened = rt::getTimer();
    ASSERT_NE(countdown(), nullptr);
    EXPECT_EQ(countdown()->prShown(), OWCloseApp::iDelay)
        << "a two-digit counter shows 99 until the first frame";
    std::vector<int> shown;
    // The number is the whole seconds left, but not below 1 before the end: at 1020 ms 8.98 s are
    // left and it shows 8, at 9500 ms half a second is left and it still shows 1, and at 10020 ms
    // it shows 0.
    for (int at : {17, 990, 1020, 8500, 9500, 9990, 10020}) {
        host_->runUntil(opened + at);
        shown.push_back(countdown()->prShown());
    }
    EXPECT_EQ(shown, (std::vector<int>{9, 9, 8, 1, 1, 1, 0}));
}

TEST_F(BackKey, ReleasingItClosesTheCountdownAndTheWindowBelowIsActiveAgain) {
    host_->keyDown(rt::Keyboard::BACK);
    // Long enough for the countdown, which opens about 3.1 s into the hold, and far too short for
    // the quit.
    host_->runUntil(rt::getTimer() + 3500);
    ASSERT_NE(countdown(), nullptr);
    host_->keyUp(rt::Keyboard::BACK);
    host_->runFrames(3);
    EXPECT_EQ(current(), UI::miExitAppConfirm);
    EXPECT_TRUE(root()->CurrentWindow()->prActive());
    EXPECT_EQ(root()->LayerWindow()->numChildren(), 2);
    EXPECT_FALSE(host_->application().quitRequested());
}

// A hold after a released one counts afresh: its countdown opens after 3 s of this hold, and it quits
// only 9 s after that.
TEST_F(BackKey, ASecondHoldOpensTheCountdownAgainAndQuitsOnlyOnItsOwnTime) {
    host_->keyDown(rt::Keyboard::BACK);
    host_->runUntil(rt::getTimer() + 3500);
    ASSERT_NE(countdown(), nullptr);
    host_->keyUp(rt::Keyboard::BACK);
    host_->runFrames(3);
    ASSERT_EQ(countdown(), nullptr);

    const std::int64_t pressed = rt::getTimer();
    host_->keyDown(rt::Keyboard::BACK);
    // The first hold lasted 3500 ms, so time carried over from it would open the countdown well
    // before this point.
    host_->runUntil(pressed + 2900);
    EXPECT_EQ(countdown(), nullptr) << "not before 3 s of the second hold";
    host_->runUntil(pressed + 3300);
    ASSERT_NE(countdown(), nullptr);
    const std::int64_t opened = rt::getTimer();
    host_->runUntil(opened + 8900);
    EXPECT_FALSE(host_->application().quitRequested()) << "not before 9 s on the second countdown";
    host_->runUntil(opened + 9200);
    EXPECT_TRUE(host_->application().quitRequested());
}

TEST_F(BackKey, ASecondPressClosesTheExitQuestionAndItsFirstButtonQuits) {
    host_->keyDown(rt::Keyboard::BACK);
    host_->keyUp(rt::Keyboard::BACK);
    host_->runFrames(2);
    ASSERT_EQ(current(), UI::miExitAppConfirm);
    host_->keyDown(rt::Keyboard::BACK);
    host_->keyUp(rt::Keyboard::BACK);
    host_->runFrames(30);
    EXPECT_EQ(current(), UI::miMenu);
    EXPECT_TRUE(root()->CurrentWindow()->prActive());

    host_->keyDown(rt::Keyboard::BACK);
    host_->keyUp(rt::Keyboard::BACK);
    host_->runFrames(2);
    ASSERT_EQ(current(), UI::miExitAppConfirm);
    // Changes the game in memory without saving it, so only the save made on quitting can carry
    // the deletion to the new OCGame read below.
    UI::iGAME->DeletePlayer("ANNA");
    // What the first button does: it pushes its id and hides the alert.
    root()->OnPress(nullptr, UI::miExitApp);
    root()->CurrentWindow()->prVisible(false);
    host_->runFrames(30);
    EXPECT_TRUE(host_->application().quitRequested());
    OCGame saved;
    EXPECT_FALSE(saved.prPlayerNames()) << "a deletion that nobody saved is saved before the program ends";
}

TEST_F(BackKey, OnAnyOtherWindowItHidesItAndItsFollowUpDecides) {
    root()->OnPress(nullptr, UI::miOptions);
    // The pushed id opens its window once the current one is no longer active.
    root()->CurrentWindow()->prActive(false);
    host_->runFrames(2);
    ASSERT_EQ(current(), UI::miOptions);
    host_->keyDown(rt::Keyboard::BACK);
    host_->keyUp(rt::Keyboard::BACK);
    host_->runFrames(2);
    EXPECT_EQ(current(), UI::miMenu);
    EXPECT_TRUE(root()->CurrentWindow()->prActive());
    // Neither the options nor the menu id is left behind on the stack.
    EXPECT_EQ(stack(), (std::vector<int>{UI::miIntro, UI::miNullWindow}));
}

TEST_F(BackKey, PlugsDecideForTheWindowsOfOtherPartsAndTheMenuKeyReachesOnlyThem) {
    std::vector<std::string> calls;
    // A plug holds the window's factory, its Back action and its Menu action. Its Back action
    // replaces the usual hiding, which is why the window is still current at the end.
    Zorbinth::Windows()[UI::miGameMP] = {[] { return New<OWindow>(); },
                                         [&](OWindow&) { calls.push_back("back"); },
                                         [&](OWindow&) { calls.push_back("menu"); }};
    // Pressed before the plugged window has been opened; the single "menu" in the expected calls
    // shows that this press reached no plug.
    host_->keyDown(rt::Keyboard::MENU);
    host_->keyUp(rt::Keyboard::MENU);
    root()->OnPress(nullptr, UI::miGameMP);
    root()->CurrentWindow()->prVisible(false);
    host_->runFrames(2);
    ASSERT_EQ(current(), UI::miGameMP);
    // LEFT and SEARCH are pressed too and must add no call.
    for (auto key : {rt::Keyboard::BACK, rt::Keyboard::MENU, rt::Keyboard::LEFT, rt::Keyboard::SEARCH}) {
        host_->keyDown(key);
        host_->keyUp(key);
    }
    host_->runFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"back", "menu"}));
    EXPECT_EQ(current(), UI::miGameMP);
    EXPECT_FALSE(host_->application().quitRequested()) << "Back's default action is prevented";
}

}  // namespace
