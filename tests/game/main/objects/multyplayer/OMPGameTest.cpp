// The ghost panel: a framed grid of the level's numbers with the ghost's score and end.
#include "main/objects/multyplayer/OMPGame.h"

#include <filesystem>

#include "../../../engine/display/DisplayTest.h"
#include "rt/HeadlessHost.h"
#include "rt/Stage.h"

namespace {

class GhostPanel : public DisplayTest {};

// Row k holds number k + 1, so ClickOnNumber(4, ...) takes off number 5.
rt::Value ItemList(int count) {
    rt::Value rows = rt::Value::array();
    for (int number = 1; number <= count; ++number) {
        rows.asArray().push(rt::Value::array({number, "n" + std::to_string(number)}));
    }
    return rows;
}

}  // namespace

TEST_F(GhostPanel, AFindScoresAndTakesTheNumberOffTheGrid) {
    OMPGame ghost(ItemList(36));
    EXPECT_EQ(ghost.State(), OMPGame::stStart);
    EXPECT_EQ(ghost.Score(), 0);
    EXPECT_EQ(ghost.DigitsPanel()->prY(), 35);
    // The score is the sum of the points passed in, 100 + 100, and each find takes one child from
    // the grid: 36 - 2 = 34.
    ghost.ClickOnNumber(4, 100);
    ghost.ClickOnNumber(5, 100);
    EXPECT_EQ(ghost.Score(), 200);
    EXPECT_EQ(ghost.DigitsPanel()->Digit(4), nullptr);
    EXPECT_EQ(ghost.DigitsPanel()->numChildren(), 34);
    ghost.LevelFailed();
    EXPECT_EQ(ghost.State(), OMPGame::stLevelFailed);
    // The end can still change after a failure: the later call decides the state.
    ghost.LevelComplete();
    EXPECT_EQ(ghost.State(), OMPGame::stLevelComplite);
}

TEST_F(GhostPanel, TheBorderFramesTheGrid) {
    OMPGame ghost(ItemList(50));
    // The cast gives null if the first child is not an OBitmap, and the ASSERT then stops before
    // it is used.
    auto border = std::dynamic_pointer_cast<OBitmap>(ghost.getChildAt(0));
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->prWidth(), 180);
    EXPECT_EQ(border->prHeight(), 183);
    EXPECT_EQ(ghost.getChildAt(1), ghost.DigitsPanel()) << "the grid lies over the border";
    ghost.Free();
    EXPECT_EQ(ghost.numChildren(), 0);
    // Free also lets go of the grid, so callers get null from DigitsPanel afterwards.
    EXPECT_EQ(ghost.DigitsPanel(), nullptr);
}

// For a person to look at: the panels of a 50-item and a 32-item level, a few numbers found.
TEST_F(GhostPanel, WritesASnapshotOfTwoPanelsMidReplay) {
    rt::HeadlessHost host(420, 220);
    host.stage().setColor(0x2A3550);
    for (int items : {50, 32}) {
        auto ghost = std::make_shared<OMPGame>(ItemList(items));
        // The indexes must exist in both levels; the largest, 20, is below 32.
        for (int index : {0, 3, 4, 11, 20}) ghost->ClickOnNumber(index, 100);
        // The second panel stands 200 to the right of the first, which leaves a gap of 20 beside
        // the 180 wide border.
        ghost->Pos(items == 50 ? 20 : 220, 15);
        host.stage().addChild(ghost);
    }
    host.runFrames(1);
    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    ASSERT_TRUE(host.writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/ghost-panel.png"));
}
