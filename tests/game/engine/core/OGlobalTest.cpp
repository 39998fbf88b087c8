// Global state: the design scale and viewport for common screens, the pixel snap, the application
// name, the operating system, the modal lock with its overlay, and the effect cache map.
#include <gtest/gtest.h>

#include "../EngineTest.h"
#include "engine/core/OGlobal.h"
#include "rt/InputRouter.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace {

class OGlobalTest : public EngineTest {};

TEST_F(OGlobalTest, ScaleFitsTheDesignAreaAndCentresTheViewport) {
    // The scale is the smaller of width / 800 and height / 600, and the viewport is the scaled
    // design area, centred. For 1280x800 that is min(1.6, 1.333) = 4/3; the width 800 * 4/3 =
    // 1066.67 becomes 1067, and half of the rest, about 106.67, becomes 106. For 600x1024 the
    // width decides: 0.75 gives 600x450, and (1024 - 450) / 2 = 287 is the top edge.
    struct Case {
        int width, height;
        double scale;
        rt::Rectangle viewport;
    } cases[] = {
        {800, 600, 1, {0, 0, 800, 600}},           {1024, 768, 1.28, {0, 0, 1024, 768}},
        {1280, 800, 4.0 / 3, {106, 0, 1067, 800}}, {1920, 1080, 1.8, {240, 0, 1440, 1080}},
        {600, 1024, 0.75, {0, 287, 600, 450}},     {800, 480, 0.8, {80, 0, 640, 480}},
        {854, 480, 0.8, {107, 0, 640, 480}},       {480, 800, 0.6, {0, 220, 480, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        OGlobal::prStage(std::make_shared<rt::Stage>(c.width, c.height));
        rt::Sprite application;
        OGlobal::Rescale(application);
        EXPECT_DOUBLE_EQ(OGlobal::Scale(), c.scale);
        EXPECT_EQ(OGlobal::ViewporRect(), c.viewport);
        EXPECT_EQ(OGlobal::StageRect(), (rt::Rectangle{0, 0, double(c.width), double(c.height)}));
        // The container moves to the viewport's corner, so the origin of the design area lands
        // there.
        EXPECT_EQ(application.x(), c.viewport.x);
        EXPECT_EQ(application.y(), c.viewport.y);
        // The two conversions undo each other; the comparison allows for the rounding that a scale
        // such as 4/3 brings.
        EXPECT_DOUBLE_EQ(OGlobal::ToLocal(OGlobal::ToGlobal(123)), 123);
    }
}

TEST_F(OGlobalTest, RescaleWithoutMoveLeavesTheContainer) {
    OGlobal::prStage(std::make_shared<rt::Stage>(1280, 800));
    rt::Sprite application;
    OGlobal::Rescale(application, false);
    EXPECT_EQ(application.x(), 0);
    // Passing false holds back the move alone: the viewport is still worked out.
    EXPECT_EQ(OGlobal::ViewporRect().x, 106);
}

TEST_F(OGlobalTest, ScaleFloorSnapsDownToAWholePixel) {
    UseStage(1024, 768);
    // The length is scaled, cut to whole pixels and scaled back: 10 * 1.28 = 12.8, cut to 12, and
    // 12 / 1.28 = 9.375.
    EXPECT_DOUBLE_EQ(OGlobal::ScaleFloor(10), 9.375);
    UseStage(1280, 800);
    // Here 10 * 4/3 = 13.33 is cut to 13, and 13 / (4/3) = 9.75.
    EXPECT_DOUBLE_EQ(OGlobal::ScaleFloor(10), 9.75);
    EXPECT_DOUBLE_EQ(OGlobal::ToGlobal(3), 4);
}

TEST_F(OGlobalTest, AppNameIsStoredWithItsPrefix) {
    OGlobal::AppName("Zorbinth");
    // Setter and getter are not symmetrical: what is read back carries the prefix that was not
    // passed in.
    EXPECT_EQ(OGlobal::AppName(), "Brackenfold_Zorbinth");
}

TEST_F(OGlobalTest, FrameRateReachesTheStage) {
    auto stage = UseStage(800, 600);
    OGlobal::FPS(30);
    EXPECT_EQ(OGlobal::FPS(), 30);
    EXPECT_EQ(stage->frameRate(), 30);
    // The rate is static, so 30 is not left behind for whatever runs next.
    OGlobal::FPS(60);
}

TEST_F(OGlobalTest, DefineOSLooksForDeviceNamesInAnyCase) {
    // The names are looked for inside the text, so a version number after them does no harm. Linux
    // counts as Android, and an empty text holds no name and ends as unknown.
    struct Case {
        const char* os;
        int result;
    } cases[] = {
        {"iPhone OS 6.1", OGlobal::OS_iOS}, {"IPAD", OGlobal::OS_iOS},          {"Linux 5.10", OGlobal::OS_Android},
        {"LINUX", OGlobal::OS_Android},     {"Windows 7", OGlobal::OS_unknown}, {"", OGlobal::OS_unknown},
    };
    for (auto c : cases) EXPECT_EQ(OGlobal::defineOS(c.os), c.result) << c.os;
}

// Sends real presses through the router to tell whether a lock holds the pointer back: button_
// counts a press when nothing lies over it.
class ModalLock : public OGlobalTest {
protected:
    // A stage with one touchable sprite over its middle, counting the presses it takes.
    ModalLock() : stage_(UseStage(800, 600)), router_(stage_) {
        button_->graphics().beginFill(0xFF0000);
        // Covers x 300 to 500 and y 200 to 400, so the point (400, 300) used by Press is its
        // centre.
        button_->graphics().drawRect(300, 200, 200, 200);
        stage_->addChild(button_);
        button_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { ++presses_; });
    }
    void Press() {
        router_.mouseDown({400, 300});
        // Released again so that the next press starts with the button up.
        router_.mouseUp({400, 300});
    }
    int Overlays() const {
        int count = 0;
        // Adds 1 for a child other than button_, so whatever else is on the stage counts as an
        // overlay.
        for (const auto& child : stage_->children()) count += child != button_;
        return count;
    }

    // Declared before router_, which is built from it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<rt::Stage> stage_;
    rt::InputRouter router_;
    std::shared_ptr<rt::Sprite> button_ = std::make_shared<rt::Sprite>();
    int presses_ = 0;
};

TEST_F(ModalLock, TheOverlayCoversTheStageOnTopAndTakesThePointer) {
    OGlobal::Lock();
    ASSERT_TRUE(OGlobal::IsLock());
    ASSERT_EQ(Overlays(), 1);
    // The last child is drawn on top and meets the pointer first.
    auto overlay = stage_->children().back();
    EXPECT_EQ(overlay->getBounds(stage_.get()), (rt::Rectangle{0, 0, 800, 600}));
    Press();
    EXPECT_EQ(presses_, 0);

    OGlobal::Unlock();
    EXPECT_FALSE(OGlobal::IsLock());
    EXPECT_EQ(Overlays(), 0);
    // The same press now arrives, which proves that the zero above came from the overlay and not
    // from a missed target.
    Press();
    EXPECT_EQ(presses_, 1);
}

TEST_F(ModalLock, ALockWithoutOverlayBlocksNothing) {
    OGlobal::Lock(false);
    OGlobal::Lock();  // already locked: no overlay comes
    EXPECT_TRUE(OGlobal::IsLock());
    EXPECT_EQ(Overlays(), 0);
    // IsLock is true and the press still goes through: the overlay stops the pointer, not the
    // flag.
    Press();
    EXPECT_EQ(presses_, 1);
}

TEST_F(ModalLock, IsOneFlagNotACount) {
    OGlobal::Lock();
    OGlobal::Lock();
    EXPECT_EQ(Overlays(), 1);
    // One Unlock ends both locks, so code that locks inside another lock releases the outer one
    // too.
    OGlobal::Unlock();
    EXPECT_FALSE(OGlobal::IsLock());
    EXPECT_EQ(Overlays(), 0);
    OGlobal::Unlock();
    EXPECT_FALSE(OGlobal::IsLock());
}

TEST_F(OGlobalTest, LockWithoutAStageOnlySetsTheFlag) {
    OGlobal::Lock();
    EXPECT_TRUE(OGlobal::IsLock());
    // The stage arrives after the lock, so Unlock runs with no overlay to remove.
    auto stage = UseStage(800, 600);
    OGlobal::Unlock();
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(OGlobalTest, EffectCacheKeysTextsAndMakerFunctionsByIdentity) {
    rt::Value maker = rt::Function([](std::span<const rt::Value>) { return rt::Value(); });
    // Has the same code as maker but is a function object of its own, and therefore a different
    // key.
    rt::Value twin = rt::Function([](std::span<const rt::Value>) { return rt::Value(); });
    auto& cache = OGlobal::LocalCache();
    cache[maker] = 1;
    cache["functionsIndex"] = 1;
    cache[std::string("GEL|red|1")] = "art";
    // count looks without inserting, where operator[] would add the entry it is asked about.
    EXPECT_EQ(cache.count(maker), 1u);
    EXPECT_EQ(cache.count(twin), 0u);
    rt::Value copyOfMaker = maker;
    EXPECT_EQ(cache.at(copyOfMaker).toInt(), 1);
    EXPECT_EQ(cache.at("GEL|red|1").toString(), "art");

    OGlobal::ClearLocalCache();
    EXPECT_TRUE(OGlobal::LocalCache().empty());
}

TEST_F(OGlobalTest, CacheSwitchesAreIndependent) {
    // Each switch is turned off once while the other is on, so a flag shared by both would show.
    OGlobal::UseLocalCache(false);
    EXPECT_TRUE(OGlobal::LocalCacheEnabled());
    EXPECT_FALSE(OGlobal::UseLocalCache());
    OGlobal::LocalCacheEnabled(false);
    OGlobal::UseLocalCache(true);
    EXPECT_FALSE(OGlobal::LocalCacheEnabled());
    EXPECT_TRUE(OGlobal::UseLocalCache());
}

}  // namespace
