/*
 * Checks the rate dialog and the level counters that decide when it is due, on a virtual clock
 * with a fake message box and a fake URL opener. A test sets the box's next answer, asks for the
 * dialog, then moves time on step by step and looks at the input lock, the saved status and the
 * countdown. The support class, clock, timers, box and opener are global, so the fixture installs
 * its own before the game starts and puts the usual ones back afterwards. The answer to a box
 * arrives in the loop pass after the one that shows it, so tests run an extra pass before they
 * read the result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OGlobal.h"
#include "engine/core/ORateSystemANDROID.h"
#include "engine/core/OSupportSystem.h"
#include "game/MainLoopPasses.h"
#include "game/engine/game/GameStateFixture.h"
#include "rt/Clock.h"
#include "rt/Event.h"
#include "rt/MainLoop.h"
#include "rt/MessageBox.h"
#include "rt/TimerQueue.h"
#include "rt/UrlOpener.h"

namespace {

// The package id replaces @app_id@ when a dialog is made; the rating test below expects the
// finished address.
constexpr const char* kStoreUrl = "https://store.example.com/details?id=@app_id@";

class SupportSystemTest : public GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        rt::setClock(clock);
        auto box = std::make_unique<rt::FakeMessageBox>();
        // The plain pointer is taken before ownership moves to the runtime. It is good for use
        // until TearDown installs something else.
        messageBox = box.get();
        rt::MessageBox::install(std::move(box));
        auto opener = std::make_unique<rt::FakeUrlOpener>();
        urlOpener = opener.get();
        rt::UrlOpener::install(std::move(opener));
        rt::System::setLanguage("en");
        game = start();
        game->prPlayerName("ALICE");
        OSupportSystem::setMainConfiguration(game);
        OSupportSystem::setRateConfiguration(
            {"com.example.game", "Vandrel Numbers", 5, 5, kStoreUrl,
             OSupportSystem::rateDialogClass<ORateSystemANDROID>()});
    }
    // A test may end while the lock is held or timers are pending, so both are cleared here.
    // Otherwise the next test would start locked, or run a callback left over from this one.
    void TearDown() override {
        OSupportSystem::reset();
        OGlobal::Unlock();
        rt::MainLoop::instance().reset();
        rt::TimerQueue::instance().reset();
        rt::MessageBox::install(nullptr);
        rt::UrlOpener::install(rt::makeDesktopUrlOpener());
        rt::System::setLanguage("");
        rt::setClock(std::make_shared<rt::RealClock>());
        GameStateFixture::TearDown();
    }

    // Moves the clock on and runs the loop pass that follows.
    void after(std::int64_t ms) {
        // The clock moves first, so a timer due exactly at the new time still runs. The loop pass
        // comes last and picks up what the timers have queued.
        clock->advance(ms);
        rt::TimerQueue::instance().runDue();
        runPasses(1);
    }
    void stageEvent(std::string_view type) {
        rt::Event event(type);
        OGlobal::prStage()->dispatchEvent(event);
    }

    // Shared with the runtime, so that advancing it here moves the time that the timers see. It
    // starts at 0 in each test.
    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>(0);
    rt::FakeMessageBox* messageBox = nullptr;
    rt::FakeUrlOpener* urlOpener = nullptr;
    std::shared_ptr<OCGame> game;
};

// Levels left until the dialog is due; -1 means that no countdown is running.
int countdown() { return OSupportSystem::counter(OSupportSystem::LEVELS_TO_SHOW_RATE); }

TEST_F(SupportSystemTest, TheRateTimelineLocksFromThePressUntil200MsAfterEachAnswer) {
    struct Case {
        const char* what;
        int statusBefore;
        int button;  // the box's answer: -1 when it could not be shown
        int status;
        int countdown;
    };
    // Status 0 is undecided, 1 is rated and 2 is refused. A refusal leaves the countdown off and a
    // reminder starts it at 5, but once the status is 1 neither answer changes it or starts a
    // countdown again.
    const Case cases[] = {
        {"no thank you", 0, 0, 2, -1},
        {"remind me later", 2, 2, 0, 5},
        {"a box that cannot be shown counts as dismissed", 2, -1, 0, 5},
        {"no thank you after a rating", 1, 0, 1, -1},
        {"remind me later after a rating", 1, 2, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game->SetCustomData(OSupportSystem::RATE_STATUS, c.statusBefore);
        // Starting from -1 shows whether the answer itself set the countdown, and stops one case's
        // 5 from reaching the next.
        game->prPlayerData().asObject().set(OSupportSystem::LEVELS_TO_SHOW_RATE, -1);
        messageBox->shown.clear();
        messageBox->nextAnswer = c.button;
        std::vector<int> reported;

        OSupportSystem::showRateDialog([&](int status) { reported.push_back(status); });
        EXPECT_TRUE(OGlobal::IsLock());
        // The box opens 500 ms after the press: not yet at 499, then at the next millisecond. The
        // lock is already held during the wait.
        after(499);
        EXPECT_TRUE(messageBox->shown.empty());
        after(1);
        ASSERT_EQ(messageBox->shown.size(), 1u);
        runPasses(1);  // the answer
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(reported, std::vector{c.status});
        EXPECT_EQ(OSupportSystem::rateStatus(), c.status);
        EXPECT_EQ(countdown(), c.countdown);
        // Running a pass does not move the clock, so the 200 ms count from the answer. At 199 the
        // lock still holds, and one more millisecond releases it.
        after(199);
        EXPECT_TRUE(OGlobal::IsLock());
        after(1);
        EXPECT_FALSE(OGlobal::IsLock());
    }
}

TEST_F(SupportSystemTest, RatingAnswersOnTheReturnToTheProgramOrAfterTheFallback) {
    for (bool browserTakesFocus : {true, false}) {
        SCOPED_TRACE(browserTakesFocus ? "the browser takes the focus" : "the browser never takes it");
        game->SetCustomData(OSupportSystem::RATE_STATUS, 0);
        urlOpener->opened.clear();
        // Button 1 is the rating button, which opens the store page.
        messageBox->nextAnswer = 1;
        OSupportSystem::showRateDialog();
        after(500);
        runPasses(1);
        EXPECT_EQ(urlOpener->opened, std::vector<std::string>{"https://store.example.com/details?id=com.example.game"});
        if (browserTakesFocus) {
            stageEvent(rt::Event::DEACTIVATE);
            // Losing the focus switches the fallback off: even 10 seconds past its time the status
            // is still 0, and only the return sets it.
            after(ORateSystemANDROID::RETURN_FALLBACK_MS + 10'000);
            EXPECT_EQ(OSupportSystem::rateStatus(), 0) << "the answer waits for the return";
            stageEvent(rt::Event::ACTIVATE);
        } else {
            // If the focus is never lost, no return can come, so the answer arrives when the
            // fallback time is reached and not a millisecond sooner.
            after(ORateSystemANDROID::RETURN_FALLBACK_MS - 1);
            EXPECT_EQ(OSupportSystem::rateStatus(), 0);
            after(1);
        }
        EXPECT_EQ(OSupportSystem::rateStatus(), 1);
        EXPECT_TRUE(OGlobal::IsLock());
        after(200);
        EXPECT_FALSE(OGlobal::IsLock());
    }
}

TEST_F(SupportSystemTest, TheBoxAnswersLaterForTheBackKey) {
    game->SetCustomData(OSupportSystem::RATE_STATUS, 2);
    messageBox->nextAnswer = 2;  // what the box answers for Back
    OSupportSystem::showRateDialog();
    after(500);
    ASSERT_EQ(messageBox->shown.size(), 1u);
    // The box is told which button stands for Back, so leaving with that key counts as a reminder,
    // not as a refusal.
    EXPECT_EQ(messageBox->shown[0].backButton, 2);
    runPasses(1);
    EXPECT_EQ(OSupportSystem::rateStatus(), 0);
    EXPECT_EQ(countdown(), 5);
}

TEST_F(SupportSystemTest, TheDialogSpeaksTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* message;
        std::vector<std::string> buttons;
    };
    // A region is ignored, so fr_CA gets the French texts, and a language without texts, such as
    // it, gets the English ones.
    const Case cases[] = {
        {"en", "Rate Vandrel Numbers?", "Are you enjoying Vandrel Numbers? Please take a moment to rate it.",
         {"No thank you", "Rate Vandrel Numbers", "Remind me later"}},
        {"fr_CA", "Evaluer Vandrel Numbers?",
         "Avez-vous aimé Vandrel Numbers? Prenez un moment, s'il vous plaît pour l'évaluer.",
         {"Non, merci", "Evaluer Vandrel Numbers", "Rappellez-moi plus tard"}},
        {"uk", "Оцінити Vandrel Numbers?", "Вам подобається Vandrel Numbers? Оцініть гру",
         {"Ні, дякую", "Оцінити Vandrel Numbers", "Нагадати пізніше"}},
        {"it", "Rate Vandrel Numbers?", "Are you enjoying Vandrel Numbers? Please take a moment to rate it.",
         {"No thank you", "Rate Vandrel Numbers", "Remind me later"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        rt::System::setLanguage(c.language);
        messageBox->shown.clear();
        ORateSystemANDROID dialog("id", "Vandrel Numbers");
        dialog.showDialog(nullptr);
        ASSERT_EQ(messageBox->shown.size(), 1u);
        EXPECT_EQ(messageBox->shown[0].title, c.title);
        EXPECT_EQ(messageBox->shown[0].message, c.message);
        EXPECT_EQ(messageBox->shown[0].buttons, c.buttons);
        // Delivers the answer while the dialog still exists, and keeps it out of the next case.
        runPasses(1);
    }
}

TEST_F(SupportSystemTest, TheStorePageTakesThePackageIdOnce) {
    ORateSystemANDROID byDefault("com.example.game", "Game");
    // The address is static, so each new dialog replaces it. Without an address of its own a
    // dialog uses the market one with the id filled in; an address without the placeholder is
    // taken as it is, with nothing added.
    EXPECT_EQ(ORateSystemANDROID::rateURL, "market://details?id=com.example.game");
    ORateSystemANDROID plain("com.example.game", "Game", "https://store.example.com/page");
    EXPECT_EQ(ORateSystemANDROID::rateURL, "https://store.example.com/page");
}

TEST_F(SupportSystemTest, LevelCountersMoveWithEachLevelAndStayInTheSaveFile) {
    struct Case {
        int countdownBefore;
        bool won;
        int countdownAfter;
    };
    // A win takes one off, 3 to 2 or 1 to 0, and a loss leaves a running count alone. A loss at 0
    // puts it back to 1, so the dialog waits for the next win. At -1 it stays off.
    const Case cases[] = {{3, true, 2}, {1, false, 1}, {-1, false, -1}, {0, false, 1}, {1, true, 0}};
    int played = 0;
    int won = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.countdownBefore << (c.won ? " won" : " lost"));
        game->prPlayerData().asObject().set(OSupportSystem::LEVELS_TO_SHOW_RATE, c.countdownBefore);
        OSupportSystem::levelComplete(c.won);
        played += 1;
        won += c.won;
        // Reading through a second game proves that the counters reached the save file and do not
        // just live in the first game's memory.
        auto reread = start();  // the next start reads what the save file holds
        OSupportSystem::setMainConfiguration(reread);
        EXPECT_EQ(OSupportSystem::counter(OSupportSystem::LEVELS_TO_SHOW_RATE), c.countdownAfter);
        EXPECT_EQ(OSupportSystem::counter(OSupportSystem::LEVELS_PLAYED), played);
        EXPECT_EQ(OSupportSystem::counter(OSupportSystem::LEVELS_WON), won);
        // Back to the first game, whose data the next case changes.
        OSupportSystem::setMainConfiguration(game);
    }
}

TEST_F(SupportSystemTest, LevelCountersStopAtTheTopOfInt) {
    // One more level would overflow a signed int, so both counters must stay at the top.
    const int top = std::numeric_limits<int>::max();
    game->prPlayerData().asObject().set(OSupportSystem::LEVELS_PLAYED, top);
    game->prPlayerData().asObject().set(OSupportSystem::LEVELS_WON, top);
    OSupportSystem::levelComplete(true);
    EXPECT_EQ(OSupportSystem::counter(OSupportSystem::LEVELS_PLAYED), top);
    EXPECT_EQ(OSupportSystem::counter(OSupportSystem::LEVELS_WON), top);
}

TEST_F(SupportSystemTest, WithoutAPlayerTheCountersReadAsDefaultsAndAreNotWritten) {
    auto empty = start();
    empty->DeletePlayer("ALICE");
    OSupportSystem::setMainConfiguration(empty);
    OSupportSystem::levelComplete(true);
    EXPECT_EQ(OSupportSystem::counter(OSupportSystem::LEVELS_PLAYED), 0);
    // The defaults differ: the level counts start at 0, but the countdown reads -1, so a missing
    // player never makes the dialog due.
    EXPECT_EQ(OSupportSystem::counter(OSupportSystem::LEVELS_TO_SHOW_RATE), -1);
}

TEST_F(SupportSystemTest, WithoutARateDialogNothingLocks) {
    // An empty configuration has no dialog class. The request must end before it takes the lock,
    // since no answer would come to release it.
    OSupportSystem::setRateConfiguration({});
    OSupportSystem::showRateDialog();
    EXPECT_FALSE(OGlobal::IsLock());
    EXPECT_FALSE(OSupportSystem::isNeedShowRateDialog());
}

}  // namespace
