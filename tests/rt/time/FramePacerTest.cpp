#include <gtest/gtest.h>

#include <cstdint>

#include "rt/FramePacer.h"
#include "rt/Random.h"

namespace {

// Frames taken in the first second by a loop that passes at the display's refresh rate.
int framesInOneSecond(int displayHz) {
    rt::FramePacer pacer;
    int frames = 0;
    for (std::int64_t pass = 0;; ++pass) {
        std::int64_t now = pass * 1000 / displayHz;
        if (now >= 1000) return frames;
        frames += pacer.takeFrame(now);
    }
}

TEST(FramePacer, GivesSixtyFramesASecondWhateverTheDisplayRate) {
    struct Case {
        int displayHz;
        int frames;
    };
    for (Case c : {Case{144, 60}, Case{240, 60}, Case{1000, 60}, Case{61, 60}, Case{60, 60}, Case{30, 30}}) {
        EXPECT_EQ(framesInOneSecond(c.displayHz), c.frames) << c.displayHz << " Hz";
    }
}

TEST(FramePacer, ALateFrameIsOneFrameAndKeepsTheGrid) {
    rt::FramePacer pacer;
    EXPECT_TRUE(pacer.takeFrame(1000));  // the first call starts the grid
    EXPECT_FALSE(pacer.takeFrame(1015));
    EXPECT_EQ(pacer.nextFrameMs(), 1016);
    EXPECT_TRUE(pacer.takeFrame(1500));  // half a second late: one frame, not thirty
    EXPECT_FALSE(pacer.takeFrame(1500));
    EXPECT_EQ(pacer.nextFrameMs(), 1516);  // frame 31 of the grid
}

TEST(Random, IsInTheUnitIntervalAndRepeatsAfterSeeding) {
    rt::Random::seed(7);
    double first = rt::Random::random();
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        double r = rt::Random::random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        sum += r;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
    rt::Random::seed(7);
    EXPECT_EQ(rt::Random::random(), first);
}

}  // namespace
