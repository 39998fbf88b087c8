// Whole levels on the in-game screen: found to the end, lost on the clock, paused, left, with and
// without a ghost opponent from the rating server, and the adverts between them.
#include <SDL_mixer.h>

#include "LevelScenario.h"
#include "game/hayzap/FakeInterstitialNetwork.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OTab.h"
#include "engine/utils/SStrings.h"
#include "main/objects/ogtimer/OGTimer.h"
#include "main/windows/OWInGameMenu.h"
#include "main/windows/OWInfoPanel.h"
#include "main/windows/OWInstruction.h"
#include "main/windows/OWResults.h"
#include "rt/Shape.h"

namespace {

class LevelPlay : public LevelScenario {};

TEST_F(LevelPlay, AnOfflineLevelFoundToTheEndIsScoredUploadedAndCounted) {
    OpenGame(0, false);
    ASSERT_TRUE(RunUntilState(OWGame::stGoToPlay));
    ASSERT_TRUE(dynamic_cast<OWInstruction*>(game()->iInfo.get()));
    game()->iInfo->prVisible(false);  // the player closes the instructions
    ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
    RunMs(1000);
    Snapshot("ingame-goal");
    StartPlay();
    RunMs(1000);
    Snapshot("ingame-play");
    SpyCommands();
    const int items = ItemCount();
    const std::int64_t playStart = host_->clock().nowMs();
    FindAll();
    ASSERT_EQ(state(), OWGame::stLevelComplete);
    const int secondsLeft = 300 - static_cast<int>((host_->clock().nowMs() - playStart) / 1000);

    std::vector<std::string> expected;
    for (int i = 0; i < items; ++i) expected.insert(expected.end(), {"RemoveObject", "CurrentObjectSound"});
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(Tmp("Score"), 100 * items);
    EXPECT_NEAR(Tmp("TimeBonus"), 10 * secondsLeft, 10);
    EXPECT_EQ(Tmp("Bonus"), 0);
    EXPECT_EQ(Tmp("Result"), Tmp("Score") + Tmp("TimeBonus"));
    EXPECT_EQ(UI::iGAME->prLevel(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::Shape>(game()->iInfo->getChildAt(0))) << "a plate over the picture";
    RunMs(500);
    Snapshot("ingame-level-complete");

    ASSERT_TRUE(RunUntil([&] { return !server_.records().empty(); }));
    const std::string record = server_.records().at(0);
    EXPECT_EQ(record.size(), 5u * items + 4);
    EXPECT_TRUE(record.ends_with("AAAB")) << record;

    // A tap takes the player to the results, revealed row by row every 500 ms.
    host_->click({100, 100});
    ASSERT_TRUE(RunUntilState(OWGame::stShowResults, 1000));
    auto* results = dynamic_cast<OWResults*>(game()->iInfo.get());
    ASSERT_TRUE(results);
    const std::int64_t shown = host_->clock().nowMs();
    for (int tick = 1; tick <= 5; ++tick) {
        host_->runUntil(shown + tick * OWResults::REVEAL_MS - 20);
        EXPECT_FALSE(results->getChildAt(tick - 1)->visible()) << tick;
        host_->runUntil(shown + tick * OWResults::REVEAL_MS + 20);
        EXPECT_TRUE(results->getChildAt(tick - 1)->visible()) << tick;
    }
    RunMs(1000);
    Snapshot("ingame-results");
    ASSERT_TRUE(RunUntil([&] { return !server_.scores().empty(); }));
    EXPECT_EQ(server_.scores().front(), Tmp("Result"));
    EXPECT_EQ(UI::iGAME->prScore(), Tmp("Result"));

    // Its first button starts the next level.
    results->OnPress(nullptr, results->iButtons.at(0));
    ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
    EXPECT_EQ(game()->iLevelCounter->prValue(), 2);
}

}  // namespace

namespace {

class LevelEnd : public LevelScenario {};

TEST_F(LevelEnd, ALevelLostOnTheClockCountsItsFindsOnlyAndUploadsOnlyWithThem) {
    for (int finds : {0, 1}) {
        SCOPED_TRACE(finds);
        OpenGame(45, false);  // 60 seconds
        StartPlay();
        SpyCommands();
        for (int i = 0; i < finds; ++i) Tap(ItemCentre(i));
        LoseByMisses();
        ASSERT_TRUE(RunUntilState(OWGame::stLevelNotComplete, 1000));
        EXPECT_EQ(std::count(log_.begin(), log_.end(), "WrongObjectSound"), 6);
        EXPECT_EQ(Tmp("Score"), 100 * finds);
        EXPECT_EQ(Tmp("TimeBonus"), 0);
        EXPECT_EQ(Tmp("Bonus"), 0);
        EXPECT_EQ(Tmp("Result"), 100 * finds);
        EXPECT_EQ(UI::iGAME->prLevel(), 46);
        EXPECT_TRUE(std::dynamic_pointer_cast<rt::Shape>(game()->iInfo->getChildAt(0))) << "a plate over the picture";
        // The level's result stands: the field takes no more taps, and a press on the Menu button is
        // only the press that moves on to the results.
        EXPECT_FALSE(game()->iGame->Field()->mouseEnabled());
        const rt::Rectangle menu = game()->iMenu->getBounds(&host_->application().stage());
        host_->click({menu.x + menu.width / 2, menu.y + menu.height / 2});
        RunMs(1500);
        EXPECT_EQ(state(), OWGame::stShowResults);
        EXPECT_NE(current(), UI::miInGameMenu);
        RunMs(1000);
        EXPECT_EQ(server_.records().size(), finds > 0 ? 1u : 0u);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelEnd, PauseThenResumeGoesOnWithTheClockAsItStood) {
    OpenGame(1, false);
    StartPlay();
    RunMs(1500);
    game()->OnPress(nullptr, game()->iMenu);
    ASSERT_TRUE(RunUntil([this] { return current() == UI::miInGameMenu; }));
    EXPECT_EQ(game()->State(), OWGame::stPause);
    const int seconds = game()->iGTimer->Seconds();
    RunMs(5000);
    EXPECT_EQ(game()->iGTimer->Seconds(), seconds);
    Snapshot("ingame-paused");
    // The level-start sound's chunk, as the mixer holds it, to look for after the resume.
    Mix_HaltChannel(-1);
    ASSERT_TRUE(OSound::PlaySound(UI::OSBubbleBang07));
    const Mix_Chunk* startSound = Mix_GetChunk(0);
    ASSERT_NE(startSound, nullptr);
    Mix_HaltChannel(-1);
    static_cast<OWInGameMenu&>(*root()->CurrentWindow()).Resume();
    ASSERT_TRUE(RunUntil([this] { return game() && game()->prActive(); }));
    EXPECT_EQ(state(), OWGame::stPlay);
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        EXPECT_FALSE(Mix_Playing(channel) && Mix_GetChunk(channel) == startSound)
            << "a resume plays no start sound";
    }
    EXPECT_TRUE(game()->iGame->Field()->visible());
    RunMs(2000);
    EXPECT_LT(game()->iGTimer->Seconds(), seconds);

    // The Menu button takes a player's press again.
    const rt::Rectangle menu = game()->iMenu->getBounds(&host_->application().stage());
    host_->click({menu.x + menu.width / 2, menu.y + menu.height / 2});
    EXPECT_TRUE(RunUntil([this] { return current() == UI::miInGameMenu; })) << "the Menu button took no press";
    EXPECT_EQ(state(), OWGame::stPause);
}

// The digit each of the clock's counters draws: the page of its tab that shows.
std::string DrawnTime(const OGTimer& clock) {
    std::string drawn;
    for (const auto& counter :
         {clock.iMinuteCounter1, clock.iMinuteCounter2, clock.iSecondCounter1, clock.iSecondCounter2}) {
        const OTab& tab = *counter->iDigits.at(0);
        for (int page = 1; page < tab.numChildren(); ++page) {
            const auto& shown = tab.getChildAt(page);
            if (shown->visible() && shown->alpha() > 0.5) drawn += std::to_string(page - 1);
        }
    }
    return drawn;
}

// A level opened again after the player left one shows its whole time on its goal, as the first did.
TEST_F(LevelEnd, ALevelStartedAgainShowsItsWholeTimeOnItsGoal) {
    OpenGame(3, false);
    ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
    RunMs(1000);
    EXPECT_EQ(DrawnTime(*game()->iGTimer), "0500");
    StartPlay();
    RunMs(3000);
    game()->OnPress(nullptr, game()->iMenu);
    ASSERT_TRUE(RunUntil([this] { return current() == UI::miInGameMenu; }));
    auto& menu = static_cast<OWInGameMenu&>(*root()->CurrentWindow());
    menu.OnPress(nullptr, std::shared_ptr<rt::DisplayObject>(menu.btnMainMenu));
    ASSERT_TRUE(RunUntil([this] { return current() == UI::miMenu; }));
    RunMs(1000);
    root()->prMenuItem(UI::miGameMP);
    root()->CurrentWindow()->prVisible(false);
    ASSERT_TRUE(RunUntil([this] { return game() != nullptr; }));
    ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
    RunMs(1000);
    EXPECT_EQ(DrawnTime(*game()->iGTimer), "0500");
}

TEST_F(LevelEnd, PauseThenMainMenuLeavesTheLevelCounterAsItWas) {
    OpenGame(3, false);
    StartPlay();
    // One find makes the level begun but not complete. Leaving it must not count it, so the player
    // stays at 3 finished levels.
    Tap(ItemCentre(0));
    game()->OnPress(nullptr, game()->iMenu);
    ASSERT_TRUE(RunUntil([this] { return current() == UI::miInGameMenu; }));
    auto& menu = static_cast<OWInGameMenu&>(*root()->CurrentWindow());
    menu.OnPress(nullptr, std::shared_ptr<rt::DisplayObject>(menu.btnMainMenu));
    ASSERT_TRUE(RunUntil([this] { return current() == UI::miMenu; }));
    EXPECT_EQ(UI::iGAME->prLevel(), 3);
}

}  // namespace

namespace {

class Opponent : public LevelScenario {};

// Online, the level waits for the rating server's opponent and takes its ghost, or starts without.
TEST_F(Opponent, TheReplyDecidesWhetherAGhostPlays) {
    struct Case {
        const char* what;
        int status;
        std::string reply;
        std::chrono::milliseconds delay;
        bool ghost;
    };
    const Case cases[] = {
        {"a name and a record", 200, "Bob,A99AAAAAB", {}, true},  // its first find after 3.8 s
        {"none", 200, "none,none", {}, false},
        {"three fields", 200, "a,b,c", {}, false},
        {"an error", 200, "ERROR", {}, false},
        {"no reply within 10 s", 200, "Bob,AAAAAAAAB", std::chrono::milliseconds(30000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server_.scriptRecord(c.status, c.reply, c.delay);
        OpenGame(2, true);
        ASSERT_TRUE(RunUntilState(OWGame::stStart, 20000));
        EXPECT_EQ(game()->iMultiPlayer, c.ghost);
        EXPECT_EQ(game()->iNameO.value_or(""), c.ghost ? "Bob" : "");
        if (c.ghost) {
            ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
            RunMs(1000);  // the clock, the banner and the Menu button shown
            Snapshot("ingame-goal-with-ghost");
            EXPECT_TRUE(game()->iGameMP);
        }
        TearDown();
        SetUp();
    }
}

// A rating client that is still connecting after 7 s, with no error, lets the level start without
// a ghost at the next end of the message's fade-out.
TEST_F(Opponent, AConnectionThatNeverCompletesStartsTheLevelAfterSevenSeconds) {
    OpenGame(2, true);
    ASSERT_TRUE(RunUntilState(OWGame::stConnection));
    auto connecting = std::make_shared<FakeRating>();
    connecting->state = OMultiplayerConst::stConnection;
    UI::iMP = connecting;
    const std::int64_t entered = host_->clock().nowMs();
    host_->runUntil(entered + OWGame::TIME_WAIT_CONNECTION - 50);
    EXPECT_EQ(state(), OWGame::stConnection);
    ASSERT_TRUE(RunUntilState(OWGame::stStart, 2000));
    EXPECT_LE(host_->clock().nowMs() - entered, OWGame::TIME_WAIT_CONNECTION + 1400) << "one pulse at most";
    EXPECT_FALSE(game()->iMultiPlayer);
    EXPECT_EQ(connecting->State(), OMultiplayerConst::stConnection);
}

// Once the ghost has completed or lost the level, the info panel tells its final score.
TEST_F(Opponent, TheGhostsEndShowsItsFinalScoreInTheInfoPanel) {
    struct Case {
        const char* what;
        std::string reply;
        int panelState;
    };
    const Case cases[] = {{"completed", "Bob,AAAAAAAAB", OWInfoPanel::stCompleteLevel},
                          {"failed", "Bob,AAAAAEIAC", OWInfoPanel::stFailedLevel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server_.scriptRecord(200, c.reply);
        OpenGame(2, true);
        StartPlay();
        ASSERT_TRUE(RunUntil([&] { return game()->iInfoP->State() == c.panelState; }, 30000));
        const std::string text = UI::OWInfoP[0][4].toString();
        EXPECT_TRUE(text.starts_with("Bob")) << text;
        EXPECT_TRUE(text.ends_with("100")) << text;
        TearDown();
        SetUp();
    }
}

TEST_F(Opponent, AConnectionErrorStartsTheLevelWithoutGhost) {
    server_.scriptPlayersOnline(200, "ERROR");
    server_.scriptPlayersOnline(200, "ERROR");
    OpenGame(2, true);
    ASSERT_TRUE(RunUntilState(OWGame::stStart, 20000));
    EXPECT_FALSE(game()->iMultiPlayer);
    // After the error to the players-online request the level does not even ask for an opponent's
    // record.
    EXPECT_EQ(server_.recordRequests(), 0);
}

// The ghost's score is the player's bonus when the player finishes first, whether the ghost still
// plays or has failed; a ghost that finished first, or none, gives nothing.
TEST_F(Opponent, TheGhostBonusGoesToThePlayerWhoFinishesFirst) {
    struct Case {
        const char* what;
        std::string reply;
        int bonus;
    };
    const Case cases[] = {
        {"still playing", "Bob,AAAAAzzzAB", 100},
        {"failed", "Bob,AAAAAEIAC", 100},
        {"finished first", "Bob,AAAAAAAAB", 0},
        {"absent", "none,none", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server_.scriptRecord(200, c.reply);
        OpenGame(2, true);
        StartPlay();
        RunMs(1000);
        FindAll();
        ASSERT_EQ(state(), OWGame::stLevelComplete);
        EXPECT_EQ(Tmp("Bonus"), c.bonus);
        EXPECT_EQ(Tmp("Result"), Tmp("Score") + Tmp("TimeBonus") + c.bonus);
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

class Adverts : public LevelScenario {
protected:
    void SetUp() override {
        LevelScenario::SetUp();
        auto network = std::make_unique<FakeInterstitialNetwork>();
        // The raw pointer is taken before the move, which leaves network empty. The fixture does
        // not own the fake, so interstitials_ must not be used once TearDown has replaced the
        // installed network.
        interstitials_ = network.get();
        InterstitialNetwork::install(std::move(network));
    }
    void TearDown() override {
        // The base fixture is taken down while the fake is still installed.
        LevelScenario::TearDown();
        InterstitialNetwork::install(nullptr);
    }
    int Interstitials() const { return interstitials_->shown; }

    FakeInterstitialNetwork* interstitials_ = nullptr;
};

TEST_F(Adverts, NoInterstitialBeforeTheFirstLevel) {
    OpenGame(0, false);
    ASSERT_TRUE(RunUntilState(OWGame::stGoToPlay));
    game()->iInfo->prVisible(false);
    ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
    EXPECT_EQ(Interstitials(), 0);
}

// Every third results dialog shows the "upsell" placement, and the level that leads to it starts
// without an interstitial.
TEST_F(Adverts, EveryThirdResultsDialogTakesTheInterstitialsPlace) {
    OpenGame(41, false);
    // Interstitials counted by the start of each of the four levels. The first two add one each,
    // the third adds none because its results dialog is the third, and the fourth adds one again.
    const int expectedInterstitials[] = {1, 2, 2, 3};
    // The dialog counter goes to 1, to 2 and back to 0 on the third dialog, the one with the
    // placement.
    const int expectedShows[] = {1, 2, 0};
    // There is no TearDown between the passes: both counts have to carry over from one level to
    // the next.
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        StartPlay();
        EXPECT_EQ(Interstitials(), expectedInterstitials[level]);
        LoseByMisses();
        ASSERT_TRUE(RunUntilState(OWGame::stLevelNotComplete, 1000));
        host_->click({100, 100});
        ASSERT_TRUE(RunUntilState(OWGame::stShowResults, 1000));
        EXPECT_EQ(UI::numResultsShow, expectedShows[level]);
        // Five rows at 500 ms each need 2500 ms, so they are all shown before the button is
        // pressed.
        RunMs(3000);
        auto* results = dynamic_cast<OWResults*>(game()->iInfo.get());
        ASSERT_TRUE(results);
        results->OnPress(nullptr, results->iButtons.at(0));
    }
    ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
    EXPECT_EQ(Interstitials(), expectedInterstitials[3]);
}

}  // namespace

namespace {

class LevelStart : public LevelScenario {};

// The level counter picks the picture, the pass's time and the number shown, also past the first
// pass and at the top of int, where the level number is held rather than wrapped; a level opened
// again later goes straight to its data.
TEST_F(LevelStart, TheLevelCounterChoosesThePictureTheTimeAndTheNumberShown) {
    struct Case {
        int level;
        int seconds;
        std::string shown;
        int counter;  // the panel's three digits
        std::string started;
    };
    const int top = std::numeric_limits<int>::max();
    const Case cases[] = {{10, 240, "11", 11, "start 11 1"},
                          {45, 60, "46", 46, "start 46 6"},
                          {top, 60, "2147483648", 999, "start 2147483647 8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        OpenGame(c.level, false);
        ASSERT_TRUE(RunUntilState(OWGame::stStart, 2000));
        EXPECT_EQ(UI::OWGameNewLevelWithNoOpponent[0][4].toString(), SStrings::getString("strLevel") + "  " + c.shown);
        EXPECT_EQ(game()->iLevelCounter->prValue(), c.counter);
        EXPECT_EQ(LevelAnalytics::log, std::vector<std::string>{c.started});
        ASSERT_TRUE(RunUntilState(OWGame::stShowGoal));
        EXPECT_EQ(game()->iGTimer->Seconds(), c.seconds);
        if (c.level == top) {
            StartPlay();
            LoseByMisses();
            ASSERT_TRUE(RunUntilState(OWGame::stLevelNotComplete, 1000));
            EXPECT_EQ(UI::iGAME->prLevel(), top) << "the count stays at the top";
        }
        TearDown();
        SetUp();
    }
}

}  // namespace
