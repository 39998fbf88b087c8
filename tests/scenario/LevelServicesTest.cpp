// Three levels with the desktop's own analytics back end and every other service offline: the events each level sends as trace lines, and
// the support system's level counters kept with the player in the save file.
#include "LevelScenario.h"
#include "engine/core/OStatisticFlurryDesktop.h"
#include "engine/core/OSupportSystem.h"
#include "main/windows/OWResults.h"

namespace {

class LevelServices : public LevelScenario {
protected:
    void SetUp() override {
        LevelScenario::SetUp();
        Partner::MakeAnalytics = [] { return std::make_unique<OStatisticFlurryDesktop>(); };
    }
    // The saved counter of the current player, read back from the save file by a new game state.
    int SavedCounter(std::string_view name) {
        UI::iGAME->SaveCache();
        auto reread = std::make_shared<OCGame>();
        OSupportSystem::setMainConfiguration(reread);
        int value = OSupportSystem::counter(name);
        OSupportSystem::setMainConfiguration(UI::iGAME);
        return value;
    }
};

TEST_F(LevelServices, ThreeLevelsSendTheirEventsCountInTheSaveFileAndNothingLeavesTheMachine) {
    OpenGame(40, false);  // the fifth pass: 60 seconds a level
    StartPlay();
    FindAll();
    ASSERT_EQ(state(), OWGame::stLevelComplete);
    EXPECT_TRUE(trace_.contains("[Analytics] game_loaded platform=05 language=en"));
    EXPECT_TRUE(trace_.contains("[Analytics] level_started level=0041 opponent=0"));
    EXPECT_TRUE(trace_.contains("[Analytics] level_started_unique level=0041 opponent=0"));
    EXPECT_TRUE(trace_.contains("[Analytics] level_complete level=0041 time="));
    EXPECT_TRUE(trace_.contains(" status=1 level_time=001 - "));
    EXPECT_EQ(SavedCounter(OSupportSystem::LEVELS_PLAYED), 41) << "caught up with the saved progress";
    EXPECT_EQ(SavedCounter(OSupportSystem::LEVELS_WON), 41);
    EXPECT_EQ(SavedCounter(OSupportSystem::LEVELS_TO_SHOW_RATE), -1);

    host_->click({100, 100});
    ASSERT_TRUE(RunUntilState(OWGame::stShowResults, 1000));
    RunMs(3000);
    game()->iInfo->OnPress(nullptr, static_cast<OWResults*>(game()->iInfo.get())->iButtons.at(0));
    trace_.clear();
    StartPlay();
    LoseByMisses();
    ASSERT_TRUE(RunUntilState(OWGame::stLevelNotComplete, 2000));
    EXPECT_TRUE(trace_.contains("[Analytics] level_started level=0042 opponent=0"));
    EXPECT_TRUE(trace_.contains(" status=2 level_time=002 - "));
    EXPECT_EQ(SavedCounter(OSupportSystem::LEVELS_PLAYED), 42);
    EXPECT_EQ(SavedCounter(OSupportSystem::LEVELS_WON), 41);
    EXPECT_EQ(SavedCounter(OSupportSystem::LEVELS_TO_SHOW_RATE), -1) << "a countdown never started stays off";

    host_->click({100, 100});
    ASSERT_TRUE(RunUntilState(OWGame::stShowResults, 1000));
    RunMs(3000);
    game()->iInfo->OnPress(nullptr, static_cast<OWResults*>(game()->iInfo.get())->iButtons.at(0));
    trace_.clear();
    StartPlay();
    FindAll();
    ASSERT_EQ(state(), OWGame::stLevelComplete);
    EXPECT_TRUE(trace_.contains("[Analytics] level_started level=0043 opponent=0"));
    EXPECT_EQ(SavedCounter(OSupportSystem::LEVELS_PLAYED), 43);
    EXPECT_EQ(SavedCounter(OSupportSystem::LEVELS_WON), 42);
    EXPECT_TRUE(opener_->opened.empty()) << "no browser, mail program or store page was opened";
}

}  // namespace
