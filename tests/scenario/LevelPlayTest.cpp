// Whole levels on the in-game screen: found to the end, lost on the clock, paused, left, with and
// without a ghost opponent from the rating server.
#include "LevelScenario.h"
#include "main/objects/ogtimer/OGTimer.h"
#include "engine/interface/elements/OButton.h"
#include "main/windows/OWInGameMenu.h"
#include "main/windows/OWInstruction.h"
#include "main/windows/OWResults.h"

namespace {

class LevelPlay : public LevelScenario {};

TEST_F(LevelPlay, AnOfflineLevelFoundToTheEndIsScoredUploadedAndCounted) {
    OpenGame(0, false);
    ASSERT_TRUE(RunUntilState(OWGame::stGoToPlay));
    ASSERT_TRUE(dynamic_cast<OWInstruction*>(game()->iInfo.get()));
    game()->iInfo->prVisible(false);  // the player closes the instructions
    StartPlay();
    Snapshot("ingame-play-start");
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
    RunMs(500);
    Snapshot("ingame-level-complete");

    ASSERT_TRUE(RunUntil([&] { return !server_.records().empty(); }));
    const std::string record = server_.records().at(0);
    EXPECT_EQ(record.size(), 5u * items + 4);
    EXPECT_TRUE(record.ends_with("AAAB")) << record;
}

}  // namespace

namespace {

// A point of the picture that no item covers: a tap there is a miss.
constexpr rt::Point kBare{6, 794};

class LevelEnd : public LevelScenario {};

TEST_F(LevelEnd, ALevelLostOnTheClockCountsItsFindsOnlyAndUploadsOnlyWithThem) {
    for (int finds : {0, 1}) {
        SCOPED_TRACE(finds);
        OpenGame(45, false);  // 60 seconds
        StartPlay();
        SpyCommands();
        for (int i = 0; i < finds; ++i) Tap(ItemCentre(i));
        for (int miss = 0; miss < 6; ++miss) {
            Tap(kBare);
            RunMs(600);  // no double click
        }
        ASSERT_TRUE(RunUntilState(OWGame::stLevelNotComplete, 1000));
        EXPECT_EQ(std::count(log_.begin(), log_.end(), "WrongObjectSound"), 6);
        EXPECT_EQ(Tmp("Score"), 100 * finds);
        EXPECT_EQ(Tmp("TimeBonus"), 0);
        EXPECT_EQ(Tmp("Bonus"), 0);
        EXPECT_EQ(Tmp("Result"), 100 * finds);
        EXPECT_EQ(UI::iGAME->prLevel(), 46);
        // The level's result stands: a tap now changes nothing.
        Tap(ItemCentre(finds));
        EXPECT_EQ(game()->iGame->Score(), 100 * finds);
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
    static_cast<OWInGameMenu&>(*root()->CurrentWindow()).Resume();
    ASSERT_TRUE(RunUntil([this] { return game() && game()->prActive(); }));
    EXPECT_EQ(state(), OWGame::stPlay);
    EXPECT_TRUE(game()->iGame->Field()->visible());
    RunMs(2000);
    EXPECT_LT(game()->iGTimer->Seconds(), seconds);
}

TEST_F(LevelEnd, PauseThenMainMenuLeavesTheLevelCounterAsItWas) {
    OpenGame(3, false);
    StartPlay();
    Tap(ItemCentre(0));
    game()->OnPress(nullptr, game()->iMenu);
    ASSERT_TRUE(RunUntil([this] { return current() == UI::miInGameMenu; }));
    auto& menu = static_cast<OWInGameMenu&>(*root()->CurrentWindow());
    menu.OnPress(nullptr, std::shared_ptr<rt::DisplayObject>(menu.btnMainMenu));
    ASSERT_TRUE(RunUntil([this] { return current() == UI::miMenu; }));
    EXPECT_EQ(UI::iGAME->prLevel(), 3);
}

}  // namespace
