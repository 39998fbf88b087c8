#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/Clock.h"
#include "rt/Timeout.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/TimerQueue.h"
#include "rt/Trace.h"

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::setClock(clock);
        rt::TimerQueue::instance().reset();
    }
    void TearDown() override {
        rt::TimerQueue::instance().reset();
        rt::setClock(nullptr);
    }

    // One loop pass at the given time.
    void passAt(std::int64_t ms) {
        clock->set(ms);
        rt::TimerQueue::instance().runDue();
    }

    std::shared_ptr<rt::Timer> loggedTimer(const std::string& name, std::int64_t delay, int repeats = 0) {
        auto timer = std::make_shared<rt::Timer>(delay, repeats);
        timer->addEventListener(rt::TimerEvent::TIMER, [this, name, t = timer.get()](rt::Event&) {
            log.push_back(name + std::to_string(t->currentCount()));
        });
        timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, [this, name](rt::Event&) { log.push_back(name + " done"); });
        return timer;
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    std::vector<std::string> log;
};

TEST_F(TimerTest, FiresDueTimersInDueOrderAndEachAtMostOncePerPass) {
    auto slow = loggedTimer("slow", 100);
    auto fast = loggedTimer("fast", 30);
    slow->start();
    fast->start();
    rt::setTimeout([this] { log.push_back("timeout"); }, 50);

    passAt(29);
    EXPECT_TRUE(log.empty());
    passAt(60);  // fast was due at 30 and 60: one tick only
    EXPECT_EQ(log, (std::vector<std::string>{"fast1", "timeout"}));
    log.clear();
    passAt(60);  // the next tick is at 90, not a catch-up of the one missed
    EXPECT_TRUE(log.empty());

    passAt(1000);  // far late: each timer once, in the order they fell due
    EXPECT_EQ(log, (std::vector<std::string>{"fast2", "slow1"}));
    log.clear();
    passAt(1019);
    EXPECT_TRUE(log.empty());
    passAt(1020);  // cadence kept: start + k * delay
    EXPECT_EQ(log, (std::vector<std::string>{"fast3"}));
}

TEST_F(TimerTest, RepeatCountStopResetAndRestart) {
    auto timer = loggedTimer("t", 10, 2);
    timer->start();
    passAt(10);
    passAt(20);
    passAt(30);
    EXPECT_EQ(log, (std::vector<std::string>{"t1", "t2", "t done"}));
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(timer->currentCount(), 2);

    log.clear();
    timer->reset();
    timer->start();
    passAt(35);
    timer->stop();  // keeps its count; a restart begins a whole new delay
    EXPECT_EQ(timer->currentCount(), 0);
    timer->start();
    passAt(44);
    EXPECT_TRUE(log.empty());
    passAt(45);
    EXPECT_EQ(log, (std::vector<std::string>{"t1"}));

    timer->setRepeatCount(1);  // already reached: stops without completing
    EXPECT_FALSE(timer->running());
    passAt(100);
    EXPECT_EQ(log, (std::vector<std::string>{"t1"}));
}

TEST_F(TimerTest, ChangesFromListenersTakeEffectSafely) {
    auto timer = loggedTimer("t", 10);
    timer->start();
    rt::TimeoutId later = rt::setTimeout([this] { log.push_back("cancelled timeout"); }, 10);
    timer->addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) {
        rt::clearTimeout(later);
        timer->setDelay(100);  // restarts from now
        timer.reset();         // dropped by its own listener: stays alive for this dispatch
    });
    std::weak_ptr<rt::Timer> watch = timer;
    passAt(10);
    EXPECT_EQ(log, (std::vector<std::string>{"t1"}));
    EXPECT_TRUE(watch.expired());
    passAt(200);
    EXPECT_EQ(log, (std::vector<std::string>{"t1"}));  // a destroyed timer no longer ticks
    EXPECT_EQ(rt::TimerQueue::instance().size(), 0u);
}

TEST_F(TimerTest, TimeoutsFireOnceAndBadDelaysAreDefined) {
    rt::TraceCapture trace;
    rt::setTimeout([this] { log.push_back("now"); }, -5);
    auto timer = loggedTimer("t", -1);
    EXPECT_EQ(timer->delay(), 1);
    EXPECT_TRUE(trace.contains("negative delay"));
    timer->start();
    EXPECT_EQ(rt::TimerQueue::instance().nextDueMs(), 0);
    passAt(0);
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
    passAt(5);
    passAt(5);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "t1"}));
    EXPECT_NE(rt::setTimeout([] {}, 1), 0u);
}

}  // namespace
