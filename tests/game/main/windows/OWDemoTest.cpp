// The instructions' demo player on the demo level: both demonstrations played logic frame by logic
// frame, the timing of its steps, the pinch, and a demo field that ignores the user.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "../../UILayoutFixture.h"
#include "main/objects/ogame/ItemShape.h"
#include "main/objects/ogame/OGField.h"
#include "main/objects/ogame/OGGame.h"
#include "main/windows/OWDemo.h"
#include "main/windows/OWInstruction.h"
#include "rt/Clock.h"
#include "rt/HeadlessHost.h"

namespace {

using rt::Point;

// At 1280 x 800 the design scale is 4/3, so design units and pixels differ.
constexpr double kScale = 800.0 / 600.0;
constexpr std::int64_t kFrameMs = 17;  // one logic run per frame
constexpr int kFrameLimit = 2000;

rt::Value Step(std::initializer_list<rt::Value> cells) { return rt::Value::array(cells); }
rt::Value Program(std::initializer_list<rt::Value> steps) { return rt::Value::array(steps); }

void ExpectNear(Point actual, Point expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace

class OWDemoTest : public UILayoutFixture {
protected:
    void SetUp() override {
        UILayoutFixture::SetUp();
        rt::setClock(clock);
        // The player where the instructions window puts it, inside a window layer.
        demo = New<OWDemo>();
        demo->Pos(250, 97);
        layer->addChild(demo);
    }
    void TearDown() override {
        demo->Free();
        demo.reset();
        rt::setClock(std::make_shared<rt::RealClock>());
        UILayoutFixture::TearDown();
    }

    // One displayed frame, one logic run.
    void Frame() {
        clock->advance(kFrameMs);
        rt::Event frame(rt::Event::ENTER_FRAME);
        rt::EventDispatcher::broadcast(frame);
    }

    OGField& Field() { return *demo->iGame->Field(); }
    rt::DisplayObjectContainer& Layer() {
        return static_cast<rt::DisplayObjectContainer&>(*Field().getChildAt(0));
    }
    rt::DisplayObjectContainer& Mask() {
        return static_cast<rt::DisplayObjectContainer&>(*Layer().getChildAt(1));
    }
    Point LayerAt() { return {Layer().x(), Layer().y()}; }
    const rt::Value& NextStep() { return demo->iPlayProgram[0]; }

    // The index of the topmost item shape under the hand's fingertip, -1 for none.
    int ItemUnderHand() {
        const Point tip = demo->iCursor1->localToGlobal({0, 0});
        const auto& shapes = Mask().children();
        for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) {
            if ((*shape)->hitTestPoint(tip.x, tip.y, true))
                return static_cast<const ItemShape&>(**shape).iIndex;
        }
        return -1;
    }
    Point SecondHand() { return {demo->iCursor2->x() / kScale, demo->iCursor2->y() / kScale}; }
    bool SecondHandShown() { return demo->iCursor2->parent() == demo.get(); }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>(1000);
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
    std::shared_ptr<OWDemo> demo;
};

// What one demonstration did, logic frame by logic frame.
struct Played {
    struct Move {
        int frames;
        Point end;
    };
    struct Click {
        int underHand;  // the item under the fingertip just before the click
        Point hand;
        Point popAt;  // the point the field was given, in design units
    };
    std::vector<Move> moves;
    std::vector<Click> clicks;
    int frames = 0;
};

class OWDemoProgramTest : public OWDemoTest {
protected:
    Played PlayToTheEnd(const rt::Value& program) {
        Played played;
        demo->Play(program);
        int moveFrames = 0;
        while (demo->State() != OWDemo::stEnd && played.frames < kFrameLimit) {
            const int before = demo->State();
            const bool clickNext =
                demo->iPlayProgram.asArray().size() > 0 && NextStep()[0].toInt() == OWDemo::comClick;
            const int underHand = clickNext ? ItemUnderHand() : -1;
            const Point hand = demo->HandPoint();
            Frame();
            ++played.frames;
            if (before == OWDemo::stMove) ++moveFrames;
            if (before == OWDemo::stMove && demo->State() != OWDemo::stMove) {
                played.moves.push_back({std::exchange(moveFrames, 0), demo->HandPoint()});
            }
            if (demo->State() == OWDemo::stClick) {
                const Point pop = Field().GetPosClick() * (1 / kScale);
                played.clicks.push_back({underHand, hand, pop});
            }
        }
        return played;
    }
};

TEST_F(OWDemoProgramTest, BothProgramsRunToTheirEndMovingAtTheirPaceAndClickingTheItemUnderTheHand) {
    struct Expected {
        std::vector<Played::Move> moves;
        std::vector<int> clicks;     // item index of each click step
        std::vector<Point> offsets;  // its (dx, dy)
        double endZoom;
    };
    const Expected programs[] = {
        {{{22, {40, 150}}, {40, {200, 30}}, {24, {170.9, 146.4}}},
         {3, 2, 0},
         {{-10, -25}, {-60, -5}, {-45, -25}},
         0.3},
        {{{10, {150, 100}}, {10, {100, 100}}, {15, {25, 100}}, {26, {128.4, 178.8}}},
         {4, 0},
         {{-10, -25}, {-35, -35}},
         0.45},
    };
    for (int page = 0; page < OWInstruction::PAGES; ++page) {
        SCOPED_TRACE(page);
        const Expected& expected = programs[page];
        const Played played = PlayToTheEnd(OWInstruction::Program(page));
        ASSERT_EQ(demo->State(), OWDemo::stEnd);
        EXPECT_EQ(demo->iPlayProgram.asArray().size(), 0u);

        ASSERT_EQ(played.moves.size(), expected.moves.size());
        for (std::size_t i = 0; i < expected.moves.size(); ++i) {
            SCOPED_TRACE("move " + std::to_string(i));
            EXPECT_EQ(played.moves[i].frames, expected.moves[i].frames);
            ExpectNear(played.moves[i].end, expected.moves[i].end, 0.05);
        }
        ASSERT_EQ(played.clicks.size(), expected.clicks.size());
        for (std::size_t i = 0; i < expected.clicks.size(); ++i) {
            SCOPED_TRACE("click " + std::to_string(i));
            const Played::Click& click = played.clicks[i];
            EXPECT_EQ(click.underHand, expected.clicks[i]);
            ExpectNear(click.popAt, click.hand + expected.offsets[i] * 0.8, 1e-9);
        }
        // Every click was a find: the items left the mask and scored, and the pinch zoomed in.
        EXPECT_EQ(Mask().numChildren(), 5 - static_cast<int>(expected.clicks.size()));
        EXPECT_EQ(demo->iGame->Score(), OGGame::iDeltaScore * static_cast<int>(expected.clicks.size()));
        EXPECT_NEAR(Field().GetScale(), expected.endZoom, 1e-9);
        EXPECT_FALSE(SecondHandShown());
    }
}

TEST_F(OWDemoProgramTest, AnEndedProgramStaysEndedAndTheNextStartsOnAFreshField) {
    PlayToTheEnd(OWInstruction::Program(0));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(demo->State(), OWDemo::stEnd);

    demo->Play(OWInstruction::Program(1));
    EXPECT_EQ(demo->State(), OWDemo::stStart);
    EXPECT_EQ(Mask().numChildren(), 5);
    EXPECT_EQ(demo->iGame->Score(), 0);
    // The shared program is untouched by the copy being played.
    EXPECT_EQ(OWInstruction::Program(0).asArray().size(), 15u);
    EXPECT_EQ(OWInstruction::Program(1).asArray().size(), 34u);
}

TEST_F(OWDemoTest, AStartStepAfterPlayMakesTheFieldAgainWithTheHandAtItsStartAndTheWholePictureInView) {
    const auto expectFreshStart = [this] {
        EXPECT_EQ(demo->State(), OWDemo::stStart);
        EXPECT_EQ(demo->HandPoint(), (Point{150, 150}));
        EXPECT_EQ(demo->getChildIndex(demo->iCursor1.get()), demo->numChildren() - 1);
        EXPECT_EQ(demo->getChildIndex(demo->iGame->Field().get()), 0);
        EXPECT_DOUBLE_EQ(Field().GetScale(), 0.3);  // the 1000-pixel picture fills the 300-unit view
        ExpectNear(LayerAt(), {0, 0});
        EXPECT_EQ(Mask().numChildren(), 5);
    };
    demo->Play(Program({Step({OWDemo::comStart}), Step({OWDemo::comWait, 100000})}));
    const std::weak_ptr<OGField> first = demo->iGame->Field();
    expectFreshStart();
    Frame();
    EXPECT_TRUE(first.expired());
    expectFreshStart();
}

TEST_F(OWDemoTest, DelaysMustBeExceededAndAnEndStepTakesWhatFollowsOnEveryFrame) {
    // A start without delay goes on at the first frame; a wait of 34 ms is over only after 51 ms.
    demo->Play(Program({Step({OWDemo::comWait, 34}), Step({OWDemo::comEnd, 5000}),
                        Step({OWDemo::comStart, 20}), Step({OWDemo::comEnd})}));
    Frame();
    EXPECT_EQ(demo->State(), OWDemo::stWait);
    Frame();
    Frame();
    EXPECT_EQ(demo->State(), OWDemo::stWait);
    Frame();
    EXPECT_EQ(demo->State(), OWDemo::stEnd);
    EXPECT_EQ(demo->iDelay, 5000);
    Frame();  // the end step's delay holds nothing back
    EXPECT_EQ(demo->State(), OWDemo::stStart);
    EXPECT_EQ(demo->iDelay, 20);
    Frame();
    Frame();
    EXPECT_EQ(demo->State(), OWDemo::stEnd);
    EXPECT_EQ(demo->iDelay, 0);
}

TEST_F(OWDemoTest, APinchZoomsOneStepAFrameAboutItsAnchorAsTheSecondHandRises) {
    rt::Value program = Program({Step({OWDemo::comStart}), Step({OWDemo::comTouchStart, 500, 300})});
    for (int i = 0; i < 15; ++i) program.asArray().push(Step({OWDemo::comZoom}));
    for (auto step : {Step({OWDemo::comTouchEnd}), Step({OWDemo::comTouchEnd}), Step({OWDemo::comEnd})}) {
        program.asArray().push(step);
    }
    demo->Play(program);
    Frame();  // the start step
    Frame();  // the touch start
    ASSERT_TRUE(SecondHandShown());
    EXPECT_EQ(demo->getChildIndex(demo->iCursor2.get()), demo->numChildren() - 1);
    EXPECT_EQ(SecondHand(), (Point{150, 120}));
    EXPECT_EQ(demo->iCursor2->scaleY(), -1);  // upside down, its fingertip toward the first
    for (int zooms = 1; zooms <= 15; ++zooms) {
        Frame();
        EXPECT_NEAR(Field().GetScale(), 0.3 + 0.01 * zooms, 1e-9) << zooms;
    }
    EXPECT_NEAR(SecondHand().y, 90, 1e-9);
    // The anchor's picture point stays where it was in the view.
    ExpectNear(LayerAt(), Point{-500, -300} * (0.15 * kScale));
    Frame();
    EXPECT_FALSE(SecondHandShown());
    Frame();  // a second touch end changes nothing
    EXPECT_FALSE(SecondHandShown());
    EXPECT_EQ(demo->State(), OWDemo::stStart);
    Frame();
    EXPECT_EQ(demo->State(), OWDemo::stEnd);
}

TEST_F(OWDemoTest, ADragFollowsTheHandEverFasterAndStopsOnTheFrameItArrives) {
    // Five zoom steps about the picture's corner leave 50 units of picture to drag into view.
    rt::Value program = Program({Step({OWDemo::comStart}), Step({OWDemo::comTouchStart, 0, 0})});
    for (int i = 0; i < 5; ++i) program.asArray().push(Step({OWDemo::comZoom}));
    program.asArray().push(Step({OWDemo::comTouchMove, 130, 150}));
    program.asArray().push(Step({OWDemo::comEnd}));
    demo->Play(program);
    for (int i = 0; i < 8; ++i) Frame();
    ASSERT_EQ(demo->State(), OWDemo::stMove);
    const Point start = LayerAt();
    double shifted = 0;
    for (int k = 1; k <= 3; ++k) {
        Frame();
        shifted += 0.3 * 5 * k * kScale;  // k frames of 5 units to the left so far
        EXPECT_NEAR(LayerAt().x, start.x - shifted, 1e-6) << k;
    }
    Frame();  // arrives: the picture stays
    EXPECT_EQ(demo->State(), OWDemo::stEnd);
    EXPECT_NEAR(LayerAt().x, start.x - shifted, 1e-6);
}

// The user's input on a real stage: a tap on a number, a drag and the wheel leave the demo as it was.
TEST_F(OWDemoTest, TheDemoFieldIgnoresTheUser) {
    rt::HeadlessHost host(1280, 800);
    OGlobal::prStage(host.application().stagePointer());
    host.stage().addChild(layer);
    demo->Play(Program({Step({OWDemo::comStart}), Step({OWDemo::comWait, 100000})}));
    host.runFrames(2);

    // The 4 lies under the first program's first click point, (40, 150) in the field.
    const Point onFour = demo->localToGlobal(Point{40, 150} * kScale);
    host.click(onFour);
    host.runUntil(host.clock().nowMs() + 500);
    host.mouseDown(onFour);
    host.runUntil(host.clock().nowMs() + 100);
    host.mouseMove(onFour + Point{-200, -200});
    host.mouseUp(onFour + Point{-200, -200});
    host.mouseWheel(onFour, 5);
    host.runUntil(host.clock().nowMs() + 500);

    EXPECT_EQ(Mask().numChildren(), 5);
    EXPECT_EQ(demo->iGame->Score(), 0);
    EXPECT_EQ(demo->iGame->Field()->iRecordString, "");
    EXPECT_DOUBLE_EQ(Field().GetScale(), 0.3);
    ExpectNear(LayerAt(), {0, 0});
    host.stage().removeChild(layer.get());
}
