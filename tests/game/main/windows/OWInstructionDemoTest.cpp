// The instructions window playing its demonstrations on the headless host at 1280 x 800: the pages
// take turns as each program ends, each on a fresh demo field, and snapshots of a find and of a pinch
// are written as instructions-demo-*.png into the artefacts folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../../UILayoutFixture.h"
#include "engine/display/OSprite.h"
#include "main/objects/ogame/OGField.h"
#include "main/objects/ogame/OGGame.h"
#include "main/windows/OWDemo.h"
#include "main/windows/OWInstruction.h"
#include "rt/HeadlessHost.h"
#include "rt/Stage.h"

namespace {

constexpr int WIDTH = 1280, HEIGHT = 800;
constexpr int FRAME_LIMIT = 3000;  // 50 s at 60 frames a second, far more than a demonstration takes

}  // namespace

class OWInstructionDemoTest : public UILayoutFixture {
protected:
    void SetUp() override {
        UILayoutFixture::SetUp();
        OpenStage(WIDTH, HEIGHT);
        window = New<OWInstruction>();
        layer->addChild(window);
    }
    void TearDown() override {
        window->Free();
        window.reset();
        UILayoutFixture::TearDown();
    }

    OWDemo& Demo() { return *window->iDemo; }
    int ItemsLeft() {
        auto& layerImage = static_cast<rt::DisplayObjectContainer&>(*Demo().iGame->Field()->getChildAt(0));
        return static_cast<rt::DisplayObjectContainer&>(*layerImage.getChildAt(1)).numChildren();
    }
    // Runs frames until the condition holds; false when it never does.
    bool RunUntil(const std::function<bool()>& condition) {
        for (int frames = 0; frames < FRAME_LIMIT; ++frames) {
            if (condition()) return true;
            host->runFrames(1);
        }
        return false;
    }
    void Snapshot(const std::string& name) {
        std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
        ASSERT_TRUE(host->writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/instructions-demo-" + name + ".png"));
    }

    std::shared_ptr<OWInstruction> window;
};

TEST_F(OWInstructionDemoTest, ThePagesTakeTurnsEachProgramPlayedToItsEndOnAFreshField) {
    const int finds[] = {3, 2};
    for (int page : {0, 1, 0}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(window->prPage(), page);
        EXPECT_EQ(ItemsLeft(), 5);
        EXPECT_EQ(Demo().iPlayProgram.asArray().size(), OWInstruction::Program(page).asArray().size());
        ASSERT_TRUE(RunUntil([&] { return Demo().State() == OWDemo::stEnd; }));
        EXPECT_EQ(ItemsLeft(), 5 - finds[page]);
        ASSERT_TRUE(RunUntil([&] { return window->prPage() != page; }));
    }
}

TEST_F(OWInstructionDemoTest, SnapshotsOfAFindAndOfAPinch) {
    // The first number found, its pop in flight.
    ASSERT_TRUE(RunUntil([&] { return ItemsLeft() == 4; }));
    host->runFrames(12);
    Snapshot("finding");

    // The second page, its two hands spread apart.
    ASSERT_TRUE(RunUntil([&] { return window->prPage() == 1 && Demo().iGame->Field()->GetScale() > 0.44; }));
    ASSERT_EQ(Demo().iCursor2->parent(), &Demo());
    host->runFrames(1);
    Snapshot("pinch");
    // The turned hand reaches up over the header unless the demo area clips it.
    const rt::Rectangle drawn = Demo().getBounds(&host->stage());
    const double view = OWDemo::FIELD_SIZE * OGlobal::Scale();
    EXPECT_LE(drawn.width, view + 0.5);
    EXPECT_LE(drawn.height, view + 0.5) << "a hand leaves the demo area";
}
