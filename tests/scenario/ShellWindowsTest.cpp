// The shell's own windows on the English layouts: the exit question and countdown, the intro, the
// banner cover and the results dialog as a window of its own, each with a snapshot.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "engine/game/OCGame.h"
#include "engine/interface/elements/OCounter.h"
#include "main/windows/OWBanner.h"
#include "main/windows/OWCloseApp.h"
#include "main/windows/OWIntro.h"
#include "main/windows/OWResults.h"
#include "rt/Clock.h"
#include "rt/Keyboard.h"

namespace {

class ShellWindows : public ShellScenario {
protected:
    void SetUp() override {
        ShellScenario::SetUp();
        SavePlayer("ANNA", "en", "en");
        // The plugs must be in place before the start, which already opens the first window from
        // this table.
        PlugStandIns({UI::miEnterNameFirst, UI::miMenu, UI::miGameMP});
        StartToFirstWindow(1024, 768);
    }
    // OnPress asks for the window and OnMenuItem opens it in the same call, so a test can look at
    // the new window before any frame has run.
    void Open(int windowId) {
        root()->OnPress(nullptr, windowId);
        root()->OnMenuItem();
    }
    // Null when the current window is of another type, so asserting the result also checks which
    // window is open.
    template <class Window>
    std::shared_ptr<Window> Current() const {
        return std::dynamic_pointer_cast<Window>(root()->CurrentWindow());
    }
    void Snapshot(const std::string& name) {
        host_->runFrames(1);
        EXPECT_TRUE(host_->writeSnapshot(std::string(ZORBINTH_ARTEFACTS_DIR) + "/" + name));
    }
    // A press in the middle of the stage.
    void PressMiddle() {
        // Half of 1024 by 768; the point is the middle only for the stage size that SetUp chooses.
        host_->click({512, 384});
        host_->runFrames(1);
    }
};

TEST_F(ShellWindows, TheExitQuestionAndTheCountdownShowOverTheMenu) {
    // The key stays down until the end of the test, so the question and then the countdown appear
    // during one long press.
    host_->keyDown(rt::Keyboard::BACK);
    host_->runFrames(40);
    Snapshot("shell-exit-question-1024x768.png");
    host_->runUntil(rt::getTimer() + 5000);
    auto countdown = Current<OWCloseApp>();
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(countdown->iCount, nullptr) << "the counter row of the layout";
    EXPECT_EQ(countdown->iCount->prValue(), countdown->prShown());
    Snapshot("shell-exit-countdown-1024x768.png");
    host_->keyUp(rt::Keyboard::BACK);
}

TEST_F(ShellWindows, TheIntroIgnoresEarlyPressesAndEndsOnALaterOne) {
    Open(UI::miIntro);
    auto intro = Current<OWIntro>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->iHeader, nullptr);
    ASSERT_NE(intro->iHit, nullptr);
    EXPECT_DOUBLE_EQ(intro->iHit->width(), 1024) << "the hit area covers the design area at this scale";
    PressMiddle();
    EXPECT_TRUE(intro->prVisible()) << "the first pause is not cut short";
    // The pause is counted in frames. The press above has already used at least one, so this many
    // more surely end it.
    host_->runFrames(OWIntro::PAUSE_BEFORE);
    ASSERT_EQ(intro->State(), OWIntro::stShowHeader);
    PressMiddle();
    EXPECT_TRUE(intro->prVisible()) << "the caption's fade-in is not cut short";
    while (intro->State() == OWIntro::stShowHeader) host_->runFrames(1);
    host_->runFrames(60);
    ASSERT_EQ(intro->State(), OWIntro::stShowName);
    Snapshot("shell-intro-title-fading-in-1024x768.png");
    // The third press is accepted because the title is already fading in. It hides the intro at
    // once, and two more frames are enough for the next window to open.
    PressMiddle();
    EXPECT_FALSE(intro->prVisible());
    host_->runFrames(2);
    EXPECT_EQ(current(), UI::miMenu) << "its follow-up";
}

TEST_F(ShellWindows, TheIntroRunsThroughByItself) {
    Open(UI::miIntro);
    auto intro = Current<OWIntro>();
    ASSERT_NE(intro, nullptr);
    // The limit of 2000 frames ends the loop if the intro never closes, and the check of the
    // current window then fails.
    int frames = 0;
    while (current() == UI::miIntro && frames < 2000) host_->runFrames(1), ++frames;
    EXPECT_EQ(current(), UI::miMenu);
    // A pause, two fades of 40 frames, the letters 12 frames apart, a hold and a fade-out.
    EXPECT_GT(frames, OWIntro::PAUSE_BEFORE + 80 + OWIntro::PAUSE_SHOWN);
}

TEST_F(ShellWindows, TheBannerOffersItsContinueButtonAfterTwoSecondsAndEitherWayOpensAGame) {
    for (bool viaContinue : {false, true}) {
        SCOPED_TRACE(viaContinue ? "continue" : "close cross");
        Open(UI::miBanner);
        auto banner = Current<OWBanner>();
        ASSERT_NE(banner, nullptr);
        EXPECT_TRUE(OWBanner::showed);
        // 1900 ms and then 200 ms more put the two checks on either side of the two-second mark,
        // at about 1900 and 2100 ms.
        host_->runUntil(rt::getTimer() + 1900);
        EXPECT_EQ(banner->ContinueButton(), nullptr);
        host_->runUntil(rt::getTimer() + 200);
        ASSERT_NE(banner->ContinueButton(), nullptr);
        if (viaContinue) {
            Snapshot("shell-banner-1024x768.png");
            // A point just inside the button's corner, turned into stage coordinates because click
            // expects those.
            auto middle = banner->ContinueButton()->localToGlobal({10, 10});
            host_->click(middle);
        } else {
            host_->click({1024 - 45, 45});  // the cross at the stage's top right
        }
        host_->runFrames(3);
        EXPECT_EQ(current(), UI::miGameMP);
        EXPECT_FALSE(OWBanner::showed);
        EXPECT_EQ(root()->LayerWindow()->numChildren(), 1) << "every other window was closed";
    }
}

// Opened by its id it does its bookkeeping as after a level; Back leaves it open, its first button
// closes it and the window below is active again.
TEST_F(ShellWindows, TheResultsDialogOpensAsAWindowOfItsOwn) {
    UI::iGAME->Write(OGame::catTmp, "Score", 300);
    UI::iGAME->Write(OGame::catTmp, "Result", 300);
    // Read before the dialog opens, since opening it adds the level's 300 to the total. The sum is
    // checked before any frame runs.
    const int score = UI::iGAME->prScore();
    Open(UI::miResultsMP);
    auto results = Current<OWResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(UI::iGAME->prScore(), score + 300);
    // Time for five reveal steps and 600 ms over, so the snapshot shows the finished dialog.
    host_->runUntil(rt::getTimer() + OWResults::REVEAL_MS * 5 + 600);
    Snapshot("shell-results-window-1024x768.png");
    host_->keyDown(rt::Keyboard::BACK);
    host_->runFrames(2);
    host_->keyUp(rt::Keyboard::BACK);
    host_->runFrames(30);
    EXPECT_EQ(Current<OWResults>(), results) << "Back leaves it open";
    // Presses the first button through the handler. at() throws if the dialog has no buttons,
    // which fails the test instead of reading past the end.
    results->OnPress(nullptr, results->iButtons.at(0));
    host_->runFrames(30);
    EXPECT_EQ(current(), UI::miMenu);
    EXPECT_TRUE(root()->CurrentWindow()->prActive());
}

}  // namespace
