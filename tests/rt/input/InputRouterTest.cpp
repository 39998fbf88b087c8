/*
 * Feeds an input router with mouse, touch, wheel, key and activation input and checks which
 * display objects hear which events, and in what order. The fixture holds a 400 by 300 stage, a
 * router built on it and a virtual clock. Tests put filled sprites on the stage with box(), attach
 * logging listeners with watch(), then compare the shared log through taken(), which also empties
 * it for the next step. A watched parent also logs what bubbles up from its children, so the
 * expected logs spell out the whole path. Click timing follows the virtual clock, which the tests
 * advance by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "rt/Clock.h"
#include "rt/InputRouter.h"
#include "rt/KeyboardEvent.h"
#include "rt/Keyboard.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TouchEvent.h"
#include "rt/Trace.h"

namespace {

using Log = std::vector<std::string>;
using rt::MouseEvent;
using rt::TouchEvent;

// The default set for watch(). It leaves out MOUSE_WHEEL, so a test of the wheel has to add its
// own listener.
const std::vector<std::string_view> pointerTypes = {
    MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,  MouseEvent::MOUSE_MOVE, MouseEvent::CLICK,
    MouseEvent::DOUBLE_CLICK, MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
    MouseEvent::ROLL_OUT, TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END};

class InputRouterTest : public ::testing::Test {
protected:
    // The stage and the router are fixture members, so they are already built when the clock is
    // installed here. The stage's name is what shows up as "@stage" in the logs.
    void SetUp() override {
        rt::setClock(clock);
        stage->setName("stage");
    }
    // The clock is set through a free function, so the setting would outlast this fixture if it
    // were not undone.
    void TearDown() override { rt::setClock(nullptr); }

    // A sprite filled over (0, 0, w, h) of its own space, at (x, y) in its parent.
    std::shared_ptr<rt::Sprite> box(const std::string& name, double x, double y, double w, double h,
                                    rt::DisplayObjectContainer* parent = nullptr) {
        auto sprite = std::make_shared<rt::Sprite>();
        sprite->setName(name);
        sprite->graphics().beginFill(0x336699);
        sprite->graphics().drawRect(0, 0, w, h);
        sprite->graphics().endFill();
        // The position is relative to the parent: a child at (50, 50) in a parent at (100, 100)
        // starts at (150, 150) on the stage.
        sprite->setX(x);
        sprite->setY(y);
        (parent ? parent : stage.get())->addChild(sprite);
        return sprite;
    }

    // Logs "type@name" for every listener call of the given types on the object (target and bubble).
    void watch(rt::DisplayObject& object, const std::vector<std::string_view>& types = pointerTypes) {
        for (auto type : types) {
            // The listener keeps plain references to the fixture and the object, so neither may go
            // away while events can still reach it. The name is read when the event arrives, not
            // when the listener is added.
            object.addEventListener(type, [this, &object](rt::Event& e) { log.push_back(e.type() + "@" + object.name()); });
        }
    }

    // The log since the last call.
    Log taken() { return std::exchange(log, {}); }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>(1000);
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(400, 300);
    // Built from the stage, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    rt::InputRouter router{stage};
    Log log;
};

TEST_F(InputRouterTest, PointerEventsRunCaptureTargetAndBubbleThroughTheTree) {
    auto parent = box("parent", 100, 100, 200, 150);
    auto child = box("child", 50, 50, 40, 40, parent.get());
    // The casts give the three pointers one common type, which a braced list in a range-for needs.
    for (rt::DisplayObject* node : {(rt::DisplayObject*)stage.get(), (rt::DisplayObject*)parent.get(), (rt::DisplayObject*)child.get()}) {
        node->addEventListener(MouseEvent::MOUSE_DOWN, [this, node](rt::Event& e) {
            log.push_back(node->name() + " " + std::to_string(int(e.eventPhase())));
        });
        // The child gets a capture listener too, yet the expected log has no "child capture": at
        // the target only the plain listener runs, in phase 2.
        node->addEventListener(MouseEvent::MOUSE_DOWN, [this, node](rt::Event&) { log.push_back(node->name() + " capture"); }, true);
    }
    MouseEvent* seen = nullptr;
    double localX = 0, localY = 0, stageX = 0;
    parent->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event& e) {
        seen = e.as<MouseEvent>();
        // The values are copied while the event is being dispatched. Afterwards the pointer is
        // only compared with null, so nothing depends on how long the event lives.
        localX = seen->localX(), localY = seen->localY(), stageX = seen->stageX();
        EXPECT_EQ(e.target(), child.get());
        EXPECT_TRUE(seen->buttonDown());
    });
    // The child starts at (150, 150) on the stage, so this press is at (10, 20) in its own space.
    router.mouseDown({160, 170});
    EXPECT_EQ(log, (Log{"stage capture", "parent capture", "child 2", "parent 3", "stage 3"}));
    ASSERT_NE(seen, nullptr);
    EXPECT_DOUBLE_EQ(localX, 10);  // in the target's space, whoever listens
    EXPECT_DOUBLE_EQ(localY, 20);
    EXPECT_DOUBLE_EQ(stageX, 160);
}

// The path is settled before the first listener runs: the child is taken out by its own listener,
// and the parent and the stage still hear the press. The release at the same point then finds the
// parent, which is not the pressed object, so no click follows.
TEST_F(InputRouterTest, RemovingTheTargetDuringDispatchKeepsThePathAndCancelsTheClick) {
    auto parent = box("parent", 0, 0, 200, 200);
    auto child = box("child", 10, 10, 50, 50, parent.get());
    watch(*parent, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    watch(*stage, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    child->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event&) {
        parent->removeChild(child.get());
        child.reset();  // the dispatch keeps it alive
    });
    router.mouseDown({20, 20});
    EXPECT_EQ(taken(), (Log{"mouseDown@parent", "mouseDown@stage"}));
    router.mouseUp({20, 20});  // now over the parent; the pressed child is gone: no click
    EXPECT_EQ(taken(), (Log{"mouseUp@parent", "mouseUp@stage"}));
}

TEST_F(InputRouterTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 200, 0, 100, 100);
    auto shape = std::make_shared<rt::Shape>();  // not interactive: its hits go to a
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 10, 10);
    a->addChild(shape);
    for (auto* object : {(rt::DisplayObject*)stage.get(), (rt::DisplayObject*)a.get(), (rt::DisplayObject*)b.get()}) {
        object->addEventListener(MouseEvent::CLICK, [this, object](rt::Event& e) {
            // A click on a or b bubbles on to the stage. Skipping that phase leaves just the name
            // of the click's target in the log.
            if (e.eventPhase() != rt::EventPhase::Bubbling) log.push_back(object->name());
        });
    }
    struct Case {
        rt::Point press, release;
        Log clicked;
    };
    // Box a covers x 0 to 100 and b covers 200 to 300, both down to y 100, so (350, 250) is bare
    // stage and (500, 50) lies beyond the stage's width of 400.
    const Case cases[] = {
        {{50, 50}, {60, 60}, {"a"}},     // same object
        {{5, 5}, {50, 50}, {"a"}},       // through its shape
        {{50, 50}, {250, 50}, {}},       // pressed a, released on b
        {{50, 50}, {350, 250}, {}},      // released over the empty stage
        {{350, 250}, {360, 260}, {"stage"}},
        {{50, 50}, {500, 50}, {}},       // released outside the stage
    };
    for (const auto& c : cases) {
        router.mouseDown(c.press);
        router.mouseMove(c.release);
        router.mouseUp(c.release);
        EXPECT_EQ(taken(), c.clicked) << c.press.x << "," << c.press.y << " -> " << c.release.x;
        // A second passes between cases, longer than the 500 within which two presses can still
        // pair up as a double click.
        clock->advance(1000);
    }
}

TEST_F(InputRouterTest, ASecondPressInTimeOnTheSameObjectGivesADoubleClickInsteadOfTheClick) {
    auto enabled = box("on", 0, 0, 100, 100);
    auto disabled = box("off", 200, 0, 100, 100);
    enabled->setDoubleClickEnabled(true);
    watch(*enabled, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    watch(*disabled, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    // Press and release happen at the same clock time, so thenWait is exactly the gap between this
    // press and the next one.
    auto tap = [&](rt::Point p, std::int64_t thenWait) {
        router.mouseDown(p);
        router.mouseUp(p);
        clock->advance(thenWait);
    };
    // A gap of exactly 500 still counts as a double click, while the 501 further down does not.
    tap({50, 50}, 500);
    tap({50, 50}, 100);
    tap({50, 50}, 100);  // a third press starts afresh
    // The second tap sends doubleClick in place of click. The third comes only 100 after it but
    // gives a plain click, because the pair has been used up.
    EXPECT_EQ(taken(), (Log{"click@on", "doubleClick@on", "click@on"}));

    clock->advance(1000);
    tap({50, 50}, 501);  // too slow
    tap({50, 50}, 1000);
    tap({250, 50}, 10);  // not enabled
    tap({250, 50}, 1000);
    // The two presses on "on" are just 20 apart here, yet the press on "off" between them breaks
    // the pair, so both give plain clicks.
    tap({50, 50}, 10);  // another object in between
    tap({250, 50}, 10);
    tap({50, 50}, 1000);
    EXPECT_EQ(taken(), (Log{"click@on", "click@on", "click@off", "click@off", "click@on", "click@off", "click@on"}));
}

// On the stage the group covers x 100 to 300 and y 100 to 200, with left up to x 200 and right
// from there on. Mouse over and out bubble, so the group and the stage log them for either child;
// the roll events go to each object directly.
TEST_F(InputRouterTest, RollEventsTreatAnObjectWithItsChildrenAsOneAreaAndDoNotBubble) {
    auto group = box("group", 100, 100, 200, 100);
    auto left = box("left", 0, 0, 100, 100, group.get());
    auto right = box("right", 100, 0, 100, 100, group.get());
    const std::vector<std::string_view> hoverTypes = {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT,
                                                      MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT};
    watch(*stage, hoverTypes);
    watch(*group, hoverTypes);
    watch(*left, hoverTypes);
    watch(*right, hoverTypes);
    std::vector<std::string> related;
    right->addEventListener(MouseEvent::ROLL_OVER, [&](rt::Event& e) {
        // The related object of a roll over is the one the pointer came from. It can be null,
        // hence the "none".
        auto& other = e.as<MouseEvent>()->relatedObject();
        related.push_back(other ? other->name() : "none");
    });

    router.mouseMove({50, 50});  // the empty stage
    // Being over the bare stage sends the stage no over or roll event of its own; it logs just
    // those that bubble up to it.
    EXPECT_TRUE(taken().empty());
    router.mouseMove({150, 150});
    // Roll overs run from the outer object inwards and come before the mouse over.
    EXPECT_EQ(taken(), (Log{"rollOver@group", "rollOver@left", "mouseOver@left", "mouseOver@group", "mouseOver@stage"}));
    router.mouseMove({160, 150});
    // A move that stays on the same object sends none of the hover events.
    EXPECT_TRUE(taken().empty());
    router.mouseMove({250, 150});  // within the group: it neither rolls out nor over
    EXPECT_EQ(taken(), (Log{"mouseOut@left", "mouseOut@group", "mouseOut@stage", "rollOut@left", "rollOver@right",
                            "mouseOver@right", "mouseOver@group", "mouseOver@stage"}));
    EXPECT_EQ(related, (std::vector<std::string>{"left"}));
    router.mouseMove({350, 150});
    // Leaving runs the other way round from entering: the mouse out bubbles first, then the roll
    // outs go from the inner object outwards.
    EXPECT_EQ(taken(), (Log{"mouseOut@right", "mouseOut@group", "mouseOut@stage", "rollOut@right", "rollOut@group"}));

    router.mouseMove({250, 150});
    // Throws away the events of moving back in, so that the next check sees those of mouseLeave
    // alone. They match the ones for moving onto the bare stage.
    taken();
    router.mouseLeave();
    EXPECT_EQ(taken(), (Log{"mouseOut@right", "mouseOut@group", "mouseOut@stage", "rollOut@right", "rollOut@group"}));

    // An object appearing under a resting mouse is rolled over on the next refresh.
    router.mouseMove({50, 50});
    auto late = box("late", 0, 0, 100, 100);
    watch(*late, hoverTypes);
    router.refreshHover();
    EXPECT_EQ(taken(), (Log{"rollOver@late", "mouseOver@late", "mouseOver@stage"}));
}

TEST_F(InputRouterTest, HitTestsDecideTheTarget) {
    auto hidden = box("hidden", 0, 0, 50, 50);
    hidden->setVisible(false);
    auto clear = box("clear", 50, 0, 50, 50);
    clear->setAlpha(0);
    // The button itself is 10 wide, from x 100 to 110. Its hit area reaches to 150, so the press
    // at (125, 25) can find the button only through that area.
    auto button = box("button", 100, 0, 10, 10);
    auto area = box("area", 0, 0, 50, 50, button.get());
    area->setVisible(false);
    button->setHitArea(area);
    auto inert = box("inertParent", 150, 0, 50, 50);
    // Covers its parent completely, so a press anywhere on the parent meets this child first.
    auto inertChild = box("inertChild", 0, 0, 50, 50, inert.get());
    inertChild->setMouseEnabled(false);
    auto closed = box("closed", 200, 0, 50, 50);
    box("closedChild", 0, 0, 50, 50, closed.get());
    closed->setMouseChildren(false);
    auto scrolled = box("scrolled", 250, 0, 50, 50);
    // The returned pointer is dropped, and the child lives on through its parent. It is 100 high
    // while the scroll rectangle shows 50, so (275, 75) is inside the child's fill but clipped
    // away.
    box("scrolledChild", 0, 0, 100, 100, scrolled.get());
    scrolled->setScrollRect(rt::Rectangle{0, 0, 50, 50});

    std::string target;
    // The press bubbles up from whatever was hit, so one listener on the stage learns the target
    // of every case.
    stage->addEventListener(MouseEvent::MOUSE_DOWN, [&](rt::Event& e) {
        target = static_cast<rt::DisplayObject*>(e.target())->name();
    });
    struct Case {
        rt::Point at;
        std::string target;
    };
    const Case cases[] = {
        {{25, 25}, "stage"},        // hidden objects are never hit
        {{75, 25}, "clear"},        // alpha 0 is hit
        {{125, 25}, "button"},      // through its hidden hit area
        {{175, 25}, "inertParent"}, // mouseEnabled false hands the hit to the parent
        {{225, 25}, "closed"},      // mouseChildren false keeps the hit
        {{275, 25}, "scrolledChild"},
        {{275, 75}, "stage"},       // clipped by the scroll rectangle
    };
    for (const auto& c : cases) {
        router.mouseDown(c.at);
        // Releases the button, so that each case starts with a fresh press.
        router.mouseUp(c.at);
        EXPECT_EQ(target, c.target) << c.at.x << "," << c.at.y;
    }
}

// While the button is held, the stage becomes the target of input from outside its bounds, with
// coordinates that are not clamped to its edges. The sprite where the press began hears its roll
// out once and gets neither the moves nor the release.
TEST_F(InputRouterTest, AfterAPressMovesAndTheReleaseReachTheStageOutsideIt) {
    auto a = box("a", 0, 0, 100, 100);
    watch(*a, {MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::ROLL_OUT});
    std::vector<double> stageXs;
    stage->addEventListener(MouseEvent::MOUSE_MOVE, [&](rt::Event& e) {
        // Moves over the sprite bubble to the stage as well; comparing the target keeps just those
        // sent to the stage itself.
        if (e.target() == stage.get()) stageXs.push_back(e.as<MouseEvent>()->stageX());
    });
    stage->addEventListener(MouseEvent::MOUSE_UP, [&](rt::Event& e) {
        if (e.target() == stage.get()) log.push_back("mouseUp@stage");
    });
    router.mouseMove({-30, 50});  // no press: nothing outside
    EXPECT_TRUE(stageXs.empty());

    router.mouseDown({50, 50});
    router.mouseMove({-30, 50});
    router.mouseMove({-60, 900});
    router.mouseUp({-60, 900});
    EXPECT_EQ(stageXs, (std::vector<double>{-30, -60}));
    EXPECT_EQ(taken(), (Log{"rollOut@a", "mouseUp@stage"}));
}

// The first point down is the primary one, and it alone is turned into mouse events: each of its
// touch events comes just before the matching mouse event. Point 7 on b gives touch events only.
TEST_F(InputRouterTest, TouchPointsKeepTheirIdsAndThePrimaryPointDrivesTheMouse) {
    auto a = box("a", 0, 0, 100, 100);
    auto b = box("b", 200, 0, 100, 100);
    for (auto* object : {a.get(), b.get()}) {
        for (auto type : {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END}) {
            object->addEventListener(type, [this, object](rt::Event& e) {
                auto* touch = e.as<TouchEvent>();
                log.push_back(e.type() + "@" + object->name() + " #" + std::to_string(touch->touchPointID()) +
                              (touch->isPrimaryTouchPoint() ? " primary" : ""));
            });
        }
        watch(*object, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::ROLL_OVER,
                        MouseEvent::ROLL_OUT, MouseEvent::MOUSE_MOVE});
    }
    router.mouseDown({50, 50});  // the mouse is the first touch point
    router.touchBegin(7, {250, 50});
    router.touchMove(7, {260, 50});
    // The primary point goes up while point 7 is still down. Point 7 does not take its place: its
    // end is logged without "primary" and brings no mouse events.
    router.mouseUp({50, 50});
    router.touchEnd(7, {260, 50});
    EXPECT_EQ(taken(), (Log{"rollOver@a", "touchBegin@a #0 primary", "mouseDown@a", "touchBegin@b #7", "touchMove@b #7",
                            "touchEnd@a #0 primary", "mouseUp@a", "click@a", "touchEnd@b #7"}));

    // The mouse still rests over a. Moving it away and emptying the log keeps that roll out from
    // the next check.
    router.mouseLeave();
    taken();
    router.touchBegin(3, {250, 50});  // alone: primary; the lifted finger rolls out
    router.touchEnd(3, {250, 50});
    EXPECT_EQ(taken(), (Log{"rollOver@b", "touchBegin@b #3 primary", "mouseDown@b", "touchEnd@b #3 primary",
                            "mouseUp@b", "click@b", "rollOut@b"}));
}

TEST_F(InputRouterTest, TheWheelGoesToWhatThePointerIsOverAndBubbles) {
    auto parent = box("parent", 0, 0, 200, 200);
    auto a = box("a", 10, 10, 50, 50, parent.get());
    std::vector<std::string> turns;
    // The list type is written out because the pointers have different types, from which a plain
    // braced list could not deduce one.
    for (rt::DisplayObject* object : std::initializer_list<rt::DisplayObject*>{a.get(), parent.get(), stage.get()}) {
        object->addEventListener(MouseEvent::MOUSE_WHEEL, [&turns, object](rt::Event& e) {
            auto* wheel = e.as<MouseEvent>();
            turns.push_back(object->name() + " " + std::to_string(wheel->delta()) + " at " +
                            std::to_string(int(wheel->localX())) + "," + std::to_string(int(wheel->localY())));
        });
    }
    // Box a starts at (10, 10), so stage point (20, 30) is (10, 20) in its space.
    router.mouseWheel({20, 30}, 1.5);
    // The local point is the target's all the way up.
    EXPECT_EQ(turns, (std::vector<std::string>{"a 1.500000 at 10,20", "parent 1.500000 at 10,20",
                                               "stage 1.500000 at 10,20"}));
    turns.clear();
    router.mouseWheel({300, 250}, -1);  // over the empty stage
    EXPECT_EQ(turns, (std::vector<std::string>{"stage -1.000000 at 300,250"}));
    turns.clear();

    // None of the next four calls reaches a listener, and together they leave a single trace line,
    // so at least three of them are dropped silently.
    rt::TraceCapture trace;
    router.mouseWheel({-5, 30}, 1);  // off the stage
    router.mouseWheel({20, 30}, 0);
    router.mouseWheel({20, 30}, std::nan(""));
    router.mouseWheel({std::nan(""), 30}, 1);
    EXPECT_TRUE(turns.empty());
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(InputRouterTest, ADroppedPointEndsWithoutAClickAndTheNextPointIsPrimary) {
    auto a = box("a", 0, 0, 100, 100);
    a->addEventListener(TouchEvent::TOUCH_BEGIN, [this](rt::Event& e) {
        auto* touch = e.as<TouchEvent>();
        log.push_back("touchBegin #" + std::to_string(touch->touchPointID()) +
                      (touch->isPrimaryTouchPoint() ? " primary" : ""));
    });
    a->addEventListener(TouchEvent::TOUCH_END, [this](rt::Event& e) {
        auto* touch = e.as<TouchEvent>();
        log.push_back("touchEnd #" + std::to_string(touch->touchPointID()) + " at " +
                      std::to_string(int(touch->stageX())));
    });
    watch(*a, {MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    router.touchBegin(1, {10, 10});
    router.touchMove(1, {20, 10});
    // The dropped point ends at its last known place, x 20 from the move, with a touch end and a
    // mouse up but no click. Dropping it again, or dropping an id that was never down, sends
    // nothing.
    router.dropPoint(1);
    router.dropPoint(1);  // no longer down
    router.dropPoint(8);  // never down
    // No point is down any more, so the new one becomes primary although its id is not the first.
    router.touchBegin(2, {30, 10});
    EXPECT_EQ(taken(), (Log{"touchBegin #1 primary", "touchEnd #1 at 20", "mouseUp@a", "touchBegin #2 primary"}));
}

TEST_F(InputRouterTest, KeysAndTextGoToTheFocusThenBubbleToTheStage) {
    auto parent = box("parent", 0, 0, 100, 100);
    auto field = box("field", 0, 0, 50, 50, parent.get());
    const std::vector<std::string_view> keyTypes = {rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::KEY_UP,
                                                    rt::TextEvent::TEXT_INPUT};
    watch(*stage, keyTypes);
    watch(*parent, keyTypes);
    watch(*field, keyTypes);
    std::uint32_t code = 0;
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
        code = e.as<rt::KeyboardEvent>()->keyCode();
        // Cancelling the event is what makes the router's keyDown return false. Nothing cancels
        // the key up further down, so that call returns true.
        e.preventDefault();
    });

    // Without a focus the stage itself is the target.
    EXPECT_FALSE(router.keyDown(rt::Keyboard::BACK));
    EXPECT_EQ(code, rt::Keyboard::BACK);
    EXPECT_EQ(taken(), (Log{"keyDown@stage"}));

    stage->setFocus(field);
    EXPECT_TRUE(router.keyUp(rt::Keyboard::ENTER, 13));
    router.textInput("Zoë");
    EXPECT_EQ(taken(), (Log{"keyUp@field", "keyUp@parent", "keyUp@stage", "textInput@field", "textInput@parent",
                            "textInput@stage"}));

    // The field leaves the stage together with its parent, although it is still the parent's
    // child.
    stage->removeChild(parent.get());  // a focus that left the stage no longer takes keys
    router.keyDown(rt::Keyboard::A, 'a');
    EXPECT_EQ(taken(), (Log{"keyDown@stage"}));
}

TEST_F(InputRouterTest, DeactivationReleasesHeldPointsAndBroadcastsOnChangeOnly) {
    auto a = box("a", 0, 0, 100, 100);
    watch(*a, {TouchEvent::TOUCH_END, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::ROLL_OUT});
    // This sprite is never added to the stage, so hearing about activation shows that these events
    // are broadcast and do not travel through the tree.
    auto offStage = std::make_shared<rt::Sprite>();
    for (auto type : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE}) {
        offStage->addEventListener(type, [this](rt::Event& e) { log.push_back(e.type()); });
    }
    router.mouseDown({50, 50});
    router.touchBegin(4, {60, 60});
    router.setActive(false);
    router.setActive(false);
    // Both held points are ended without a click, the mouse first and with its mouse up, then the
    // roll out, and deactivate last. The second setActive(false) changes nothing and adds no
    // event.
    EXPECT_EQ(taken(), (Log{"touchEnd@a", "mouseUp@a", "touchEnd@a", "rollOut@a", "deactivate"}));
    router.mouseUp({50, 50});  // already released
    router.setActive(true);
    EXPECT_EQ(taken(), (Log{"activate"}));
}

TEST_F(InputRouterTest, BadInputIsTracedAndIgnored) {
    auto a = box("a", 0, 0, 100, 100);
    watch(*a);
    rt::TraceCapture trace;
    double nan = std::nan("");
    router.mouseMove({nan, 10});
    router.mouseDown({10, INFINITY});
    // The mouse's own point id is refused for a touch.
    router.touchBegin(rt::InputRouter::MOUSE_POINT_ID, {10, 10});
    router.touchMove(9, {10, 10});
    router.touchEnd(9, {10, 10});
    EXPECT_TRUE(taken().empty());
    // One line for each call above: two positions that are not finite, the reserved id, and a move
    // and an end for a point that is not down.
    EXPECT_EQ(trace.lines().size(), 5u);

    router.touchBegin(2, {10, 10});
    // Point 2 is already down. This repeat and the NaN move each add a trace line, 5 + 2 = 7, and
    // leave the point as it was, so its end still gives a click.
    router.touchBegin(2, {20, 20});
    router.touchMove(2, {nan, nan});
    router.touchEnd(2, {10, 10});
    EXPECT_EQ(trace.lines().size(), 7u);
    EXPECT_EQ(taken(), (Log{"rollOver@a", "mouseOver@a", "touchBegin@a", "mouseDown@a", "touchEnd@a", "mouseUp@a",
                            "click@a", "mouseOut@a", "rollOut@a"}));

    // A stage without any area. Nothing is compared after these calls; the test passes if they
    // return normally.
    auto empty = std::make_shared<rt::Stage>(0, 0);
    rt::InputRouter nowhere(empty);
    nowhere.mouseDown({0, 0});
    nowhere.mouseMove({0, 0});
    nowhere.mouseUp({0, 0});
    nowhere.keyDown(12345);
}

}  // namespace
