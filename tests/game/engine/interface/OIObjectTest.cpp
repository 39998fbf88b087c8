// Interface objects once built: frame catch-up, triggers and pointer input, the lock, freeing, and
// the animation state seen through children.
#include <gtest/gtest.h>

#include "../EngineTest.h"
#include "StepLog.h"
#include "engine/interface/ODialog.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "rt/InputRouter.h"

namespace {

// Writes "L" for each run of its logic, calling the base handler first, and keeps a StepLog animator
// queued, so the log shows logic runs and animator steps in their order.
template <class Base = OIObject>
class Logged : public Base {
public:
    // The empty animator set keeps the object's own triggers from queuing steps that would disturb
    // the log.
    Logged() : Base(nullptr, OAnimatorManager::iNullAnimators()) {}
    // The log animator is queued on every Init, so an object rebuilt after Free gets it again. The
    // call names Base because unqualified lookup does not search a base class that depends on a
    // template parameter.
    void Init() override {
        Base::Init();
        Base::AddAnimator(StepLog::Preset());
    }
    // The base handler may call this method again for each catch-up run, with an animator step
    // after each. As the base goes first here, the outer "L" is written after all the nested ones,
    // and the log still reads as plain "LA" pairs.
    void OnEnterFrame(rt::Event& event) override {
        Base::OnEnterFrame(event);
        StepLog::Log() += "L";
        if (onLogic) onLogic();
    }
    // Optional hook run after each "L", nested catch-up runs included. It may free the object, so
    // nothing in the handler touches the object afterwards.
    std::function<void()> onLogic;
};

class OIObjectTest : public EngineTest {
protected:
    // The log is shared by the whole process, so text from an earlier test has to go first.
    OIObjectTest() { StepLog::Log().clear(); }
    // Takes the text and leaves the log empty, so each check sees only what was written since the
    // last one.
    static std::string TakeLog() { return std::exchange(StepLog::Log(), {}); }
    static std::string Runs(int count) {
        std::string runs;
        for (int i = 0; i < count; ++i) runs += "LA";
        return runs;
    }
};

TEST_F(OIObjectTest, LateFramesCatchUpTheLogicUpToFourRuns) {
    struct Case {
        std::int64_t gapMs;
        // The expected runs match the whole sixtieths of a second in the gap, with at least one
        // and at most four. For example 49 ms holds two periods of 16.67 ms and 50 ms holds three,
        // while 100 ms holds six and is cut to four.
        int runs;
    } cases[] = {{16, 1}, {17, 1}, {33, 1}, {34, 2}, {49, 2}, {50, 3}, {67, 4}, {100, 4}, {5000, 4}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.gapMs << " ms");
        auto object = New<Logged<>>();
        Frame();
        EXPECT_EQ(TakeLog(), Runs(1)) << "the first frame runs once";
        FrameAfter(c.gapMs);
        EXPECT_EQ(TakeLog(), Runs(c.runs));
        // Had the time beyond the cap been kept, the 5000 ms case would run four times again here.
        FrameAfter(16);
        EXPECT_EQ(TakeLog(), Runs(1)) << "the remainder is dropped";
        // Stops this object's handlers, which would otherwise keep writing to the shared log
        // during the next case.
        object->Free();
    }
}

TEST_F(OIObjectTest, AHandlerThatCallsTheBaseLastRunsItsCatchUpAfterItsOwnStep) {
    class BaseLast : public Logged<> {
    public:
        void OnEnterFrame(rt::Event& event) override {
            StepLog::Log() += "l";
            OIObject::OnEnterFrame(event);
        }
    };
    auto object = New<BaseLast>();
    Frame();
    TakeLog();
    // 50 ms makes three runs, two of them catch-up. The outer call writes "l" first, the base then
    // runs "lA" twice, and the frame's own animator step adds the last "A": l + lA + lA + A.
    FrameAfter(50);
    EXPECT_EQ(TakeLog(), "llAlAA");
}

TEST_F(OIObjectTest, LockLockUnlockEndsInactiveWithTheLogicRunningAfterTheAnimators) {
    auto object = New<Logged<>>();
    Frame();
    TakeLog();
    object->Lock();
    object->Lock();
    FrameAfter(3000);
    EXPECT_EQ(TakeLog(), "A") << "locked: only the animator step";
    // Locks are not counted: one Unlock brings the logic back after two calls of Lock. The active
    // state does not return, however, and input stays off with it.
    object->Unlock();
    EXPECT_FALSE(object->prActive());
    EXPECT_FALSE(object->mouseEnabled());
    // The 3000 ms spent locked are not caught up, so this gap of 17 ms gives a single run.
    FrameAfter(17);
    EXPECT_EQ(TakeLog(), "AL") << "no burst after the lock, and the logic now after the animators";
    object->Unlock();
    FrameAfter(17);
    EXPECT_EQ(TakeLog(), "AL") << "a second Unlock registers nothing twice";
}

// The tree puts one window inside a plain sprite and one inside a group that is no window, with a
// button directly under the outer window. This separates objects that are locked from those merely
// searched for windows.
TEST_F(OIObjectTest, LockReachesWindowsInsideContainersButNotOtherObjects) {
    auto outer = New<OWindow>();
    auto plain = std::make_shared<rt::Sprite>();
    auto innerWindow = New<OWindow>();
    auto group = New<OIObject>();
    auto windowInGroup = New<OWindow>();
    auto button = New<Logged<>>();
    plain->addChild(innerWindow);
    group->addChild(windowInGroup);
    outer->addChild(plain);
    outer->addChild(group);
    outer->addChild(button);

    outer->Lock();
    EXPECT_FALSE(outer->prActive());
    EXPECT_FALSE(innerWindow->prActive());
    EXPECT_FALSE(windowInGroup->prActive());
    EXPECT_TRUE(group->prActive()) << "a group that is no window is searched, not locked";
    EXPECT_TRUE(button->prActive());
    EXPECT_FALSE(outer->mouseChildren()) << "the button takes no input through its inactive window";
    Frame();
    EXPECT_NE(TakeLog().find('L'), std::string::npos) << "the button's logic goes on";

    outer->Unlock();
    EXPECT_TRUE(outer->prActive());
    EXPECT_TRUE(innerWindow->prActive());
    EXPECT_TRUE(windowInGroup->prActive());
    EXPECT_TRUE(outer->mouseChildren());
}

TEST_F(OIObjectTest, HidingWithAnimatorsTakesInputAwayAtOnceAndTheDisplayAtTheEnd) {
    // The visibility bit and the input flags change in the call itself, while the display waits
    // for the animator to finish.
    auto object = New<OIObject>(nullptr, ODialog::iDefAnimators());
    object->prVisible(false);
    EXPECT_FALSE(object->prVisible());
    EXPECT_FALSE(object->mouseEnabled());
    EXPECT_FALSE(object->mouseChildren());
    EXPECT_TRUE(object->visible());
    FrameAfter(17);  // start: alpha stays at its current value
    FrameAfter(17);  // play: alpha 0, hidden
    EXPECT_EQ(object->alpha(), 0);
    EXPECT_FALSE(object->visible());
    EXPECT_FALSE(object->prVisible());
    FrameAfter(17);  // removal
    EXPECT_FALSE(object->prAnimation());

    // Showing is the mirror case: input is back at once, though the object is not drawn until the
    // animator's first step.
    object->prVisible(true);
    EXPECT_TRUE(object->mouseEnabled());
    EXPECT_FALSE(object->visible());
    FrameAfter(17);
    EXPECT_TRUE(object->visible()) << "shows on the next animator step";
}

TEST_F(OIObjectTest, TriggersOfAHiddenObjectQueueNothing) {
    auto object = New<OIObject>(nullptr, OInterface::iDefLBButtonAnimators());
    // SetVisible hides without queuing an animation, so anything queued later could only come from
    // the triggers.
    object->SetVisible(false);
    object->prActive(false);
    object->prActive(true);
    object->prPress(true);
    object->prRool(true);
    EXPECT_TRUE(object->prActive());
    EXPECT_TRUE(object->prPress());
    EXPECT_TRUE(object->prRool());
    EXPECT_FALSE(object->prAnimation());
    // Input needs the object to be both active and visible; being active again is not enough.
    EXPECT_FALSE(object->mouseEnabled()) << "not visible";
}

TEST_F(OIObjectTest, WithTheEmptySetVisibilityMovesTheBitAndInputButNotTheDisplay) {
    auto object = New<OIObject>(nullptr, OAnimatorManager::iNullAnimators());
    object->prVisible(false);
    EXPECT_FALSE(object->prVisible());
    EXPECT_FALSE(object->mouseEnabled());
    // With the empty set no animator exists to switch the display, so it stays as it was. A null
    // set would have hidden it directly.
    EXPECT_TRUE(object->visible());
    EXPECT_FALSE(object->prAnimation());
}

TEST_F(OIObjectTest, SetVisibleLeavesAnimationsOn) {
    auto object = New<OIObject>(nullptr, ODialog::iDefAnimators());
    // Switched off beforehand to show that SetVisible ends with animation enabled and does not put
    // the earlier setting back.
    object->prAnimationEnabled(false);
    object->SetVisible(false);
    EXPECT_FALSE(object->visible());
    EXPECT_TRUE(object->prAnimationEnabled());
}

TEST_F(OIObjectTest, TheVisibleBitFollowsEveryRealChangeOfTheDisplay) {
    auto object = New<OIObject>(nullptr, OAnimatorManager::iNullAnimators());
    object->setVisible(false);
    EXPECT_FALSE(object->prVisible());
    // The bit follows even when the display is changed through this static function and not
    // through a setter of the object.
    OIObject::SetDisplayVisible(*object, true);
    EXPECT_TRUE(object->prVisible());
    object->prVisible(false);  // bit cleared, display left visible by the empty set
    object->setVisible(true);  // no change of the display: the bit stays
    EXPECT_FALSE(object->prVisible());
}

TEST_F(OIObjectTest, PointerInputDrivesTheRollAndPressTriggers) {
    // At 800 by 600 the scale is 1, so the 100 by 100 rectangle covers pixel (50, 50) and leaves
    // (300, 300) outside.
    auto stage = UseStage(800, 600);
    rt::InputRouter router(stage);
    auto object = New<OIObject>(rt::Value::array({rt::Value::array({Rect(), 100, 100, nullptr, 0, true})}));
    stage->addChild(object);
    router.mouseMove({50, 50});
    EXPECT_TRUE(object->prRool());
    router.mouseDown({50, 50});
    EXPECT_TRUE(object->prPress());
    router.mouseUp({50, 50});
    EXPECT_FALSE(object->prPress());
    router.mouseMove({300, 300});
    EXPECT_FALSE(object->prRool());

    object->prActive(false);
    router.mouseDown({50, 50});
    EXPECT_FALSE(object->prPress()) << "an inactive object takes no input";
    router.mouseUp({50, 50});
    object->Free();
}

TEST_F(OIObjectTest, AnimationIsSeenThroughChildInterfaceObjectsOnly) {
    auto parent = New<OIObject>();
    auto child = New<Logged<>>();
    parent->addChild(child);
    // No frame is needed: the child's log animator is queued by Init, and the parent reports it as
    // its own animation.
    EXPECT_TRUE(parent->prAnimation());
    auto wrapped = New<OIObject>();
    auto plain = std::make_shared<rt::Sprite>();
    plain->addChild(New<Logged<>>());
    wrapped->addChild(plain);
    EXPECT_FALSE(wrapped->prAnimation()) << "plain containers are not looked into";
}

TEST_F(OIObjectTest, FreeReleasesHandlersChildrenAndAnimatorsAtAnyDepth) {
    auto window = New<OWindow>(nullptr, ODialog::iDefAnimators());
    auto plain = std::make_shared<rt::Sprite>();
    auto nested = New<Logged<>>();
    plain->addChild(nested);
    plain->addChild(std::make_shared<rt::Sprite>());
    window->addChild(plain);
    window->addChild(New<Logged<>>());
    // Queues a hide animation, so that Free has a running animator to drop.
    window->prVisible(false);

    window->Free();
    EXPECT_EQ(window->numChildren(), 0);
    // Free goes through plain containers and empties them too, unlike the animation query, which
    // stops at them.
    EXPECT_EQ(plain->numChildren(), 0);
    EXPECT_FALSE(window->hasEventListener(rt::Event::ENTER_FRAME));
    EXPECT_FALSE(nested->hasEventListener(rt::Event::ENTER_FRAME));
    EXPECT_FALSE(window->prAnimation());
    EXPECT_FALSE(nested->prAnimation());
    Frame();
    EXPECT_EQ(TakeLog(), "");
    window->Free();  // a second call does no harm
}

TEST_F(OIObjectTest, AnObjectFreedInItsOwnHandlerStaysAliveUntilItReturnsAndCatchesUpNoMore) {
    auto holder = std::make_shared<rt::Sprite>();
    auto object = New<Logged<>>();
    holder->addChild(object);
    Frame();
    TakeLog();
    std::weak_ptr<OIObject> watch = object;
    // The lambda holds a raw pointer, since a shared one stored inside the object would keep it
    // alive for ever. The flag is needed because the outer handler calls the hook once more after
    // the nested run has already freed and removed the object.
    object->onLogic = [&holder, raw = object.get(), freed = false]() mutable {
        if (std::exchange(freed, true)) return;
        raw->Free();
        holder->removeChild(raw);  // the last owner lets go inside the handler
        StepLog::Log() += "F";
    };
    // Leaves the holder as the last owner, so removing the child inside the handler really lets
    // the object go.
    object.reset();
    FrameAfter(100);
    // The first catch-up step frees it: no animator step and no further catch-up, only the rest of
    // this frame's own handler.
    EXPECT_EQ(TakeLog(), "LFL");
    EXPECT_TRUE(watch.expired());
}

TEST_F(OIObjectTest, AnObjectRebuiltByFreeThenInitCatchesUpAgain) {
    auto object = New<Logged<>>();
    Frame();
    object->Free();
    object->Init();
    TakeLog();
    Frame();
    FrameAfter(50);
    // The first frame after Init counts as a first frame again and runs once; the 50 ms gap then
    // gives three runs, so Free has not switched catch-up off for good.
    EXPECT_EQ(TakeLog(), Runs(1) + Runs(3));
    object->Free();
}

}  // namespace
