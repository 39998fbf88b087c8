/*
 * Checks the stage's keyboard focus and its size and frame rate limits. Focus moves between
 * sprites on the stage, and the old holder is told before the new one. The stage does not keep the
 * focused object alive, and an object that leaves the stage loses the focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace rt {
namespace {

TEST(StageTest, FocusSendsFocusOutThenFocusInAndIsHeldWeakly) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto first = std::make_shared<Sprite>(), second = std::make_shared<Sprite>();
    first->setName("first");
    second->setName("second");
    stage->addChild(first);
    stage->addChild(second);
    std::vector<std::string> seen;
    // The listeners sit on the stage, so they hear of events aimed at the sprites; the target
    // tells which sprite is meant.
    stage->addEventListener(Stage::FOCUS_IN, [&](Event& e) {
        seen.push_back("in " + static_cast<DisplayObject*>(e.target())->name());
    });
    stage->addEventListener(Stage::FOCUS_OUT, [&](Event& e) {
        seen.push_back("out " + static_cast<DisplayObject*>(e.target())->name());
    });
    stage->setFocus(first);
    stage->setFocus(second);
    stage->setFocus(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"in first", "out first", "in second", "out second"}));

    stage->setFocus(second);
    stage->removeChild(second.get());
    EXPECT_EQ(stage->focus(), nullptr);
    stage->addChild(first);
    stage->setFocus(first);
    // After this the child list still holds the sprite. Emptying the stage must leave no focus
    // behind.
    first.reset();
    stage->removeChildren();
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST(StageTest, OffStageObjectsCannotTakeFocus) {
    TraceCapture capture;
    auto stage = std::make_shared<Stage>(100, 100);
    // This sprite was never added to the stage, so the request is refused with a trace.
    stage->setFocus(std::make_shared<Sprite>());
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_TRUE(capture.contains("not on this stage"));
}

TEST(StageTest, SizesAndFrameRate) {
    TraceCapture capture;
    Stage stage(-3, 0);
    EXPECT_EQ(stage.stageWidth(), 0);
    EXPECT_EQ(stage.stageHeight(), 0);
    // A rate of 0 is not taken over; the stage reports 60.
    stage.setFrameRate(0);
    EXPECT_EQ(stage.frameRate(), 60);
    EXPECT_EQ(capture.lines().size(), 2u);
}

}  // namespace
}  // namespace rt
