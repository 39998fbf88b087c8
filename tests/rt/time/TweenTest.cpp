/*
 * Drives tweens on a virtual clock that starts at 1000 ms: a frame moves the clock, then
 * broadcasts ENTER_FRAME, and the running tween answers by passing its value to a recording
 * setter. The tests compare the recorded list exactly.
 */
#include "rt/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/Clock.h"
#include "rt/Event.h"

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { rt::setClock(clock); }
    void TearDown() override { rt::setClock(nullptr); }

    void frameAt(std::int64_t ms) {
        clock->set(ms);
        rt::Event frame(rt::Event::ENTER_FRAME);
        rt::EventDispatcher::broadcast(frame);
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>(1000);
    std::vector<double> values;
    rt::Tween::Setter record = [this](double v) { values.push_back(v); };
};

}  // namespace

TEST_F(TweenTest, EasesOutToTheEndValueThenStopsAndReports) {
    rt::Tween tween(record, 0, -532, 700, rt::easing::quadraticOut);
    int completes = 0;
    tween.addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });
    tween.start();
    frameAt(1350);  // half way in time: three quarters of the way
    frameAt(1700);
    frameAt(1800);
    // The 0 is recorded before any frame. At 350 of 700 ms the value is -532 * 0.75 = -399, and
    // the frame at 1800 adds nothing.
    EXPECT_EQ(values, (std::vector<double>{0, -399, -532}));
    EXPECT_FALSE(tween.running());
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, AStoppedTweenLeavesThePropertyWhereItIs) {
    // Given no easing, half the time is half the way: 15.
    rt::Tween tween(record, 10, 20, 1000);
    tween.start();
    frameAt(1500);
    tween.stop();
    frameAt(1900);
    EXPECT_EQ(values, (std::vector<double>{10, 15}));
}
