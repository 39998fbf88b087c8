/*
 * Checks that a main loop pass runs pollers before posted tasks, and that trace captures nest.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "rt/MainLoop.h"
#include "rt/Trace.h"

TEST(MainLoop, RunsPollersThenTasksPostedBeforeThePass) {
    auto& loop = rt::MainLoop::instance();
    loop.reset();
    std::vector<std::string> log;
    auto poller = loop.addPoller([&] { log.push_back("poll"); });
    // Joining makes sure the thread's task is queued before the next one, so the expected order is
    // fixed.
    std::thread([&] { loop.post([&] { log.push_back("from thread"); }); }).join();
    loop.post([&] {
        log.push_back("task");
        // Posted while the pass is running, so it waits for the second pass.
        loop.post([&] { log.push_back("next pass"); });
    });
    loop.runPass();
    EXPECT_EQ(log, (std::vector<std::string>{"poll", "from thread", "task"}));
    loop.removePoller(poller);
    loop.runPass();
    EXPECT_EQ(log.back(), "next pass");
    EXPECT_EQ(log.size(), 4u);
    loop.reset();
}

TEST(Trace, CaptureCollectsLinesAndRestoresThePreviousSink) {
    rt::TraceCapture outer;
    {
        rt::TraceCapture inner;
        rt::trace("inner line");
        EXPECT_TRUE(inner.contains("inner"));
    }
    rt::trace("outer line");
    // The inner line went to the inner capture alone.
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"outer line"}));
}
