// Whole levels on the in-game screen: found to the end, lost on the clock, paused, left, with and
// without a ghost opponent from the rating server.
#include "LevelScenario.h"
#include "main/objects/ogtimer/OGTimer.h"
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
