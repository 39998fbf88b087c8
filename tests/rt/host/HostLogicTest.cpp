/*
 * Tests key repeat and the fitting of the stage into the window as plain calculations. Times and
 * window sizes are passed in as numbers, so nothing here waits or opens a window.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rt/KeyRepeater.h"
#include "rt/Keyboard.h"
#include "rt/Letterbox.h"

namespace {

using Key = rt::KeyRepeater::Key;
const Key back{rt::Keyboard::BACK, 0};
const Key left{rt::Keyboard::LEFT, 0};

TEST(KeyRepeater, RepeatsAfterHalfASecondThenEveryTenthAndIgnoresPlatformRepeats) {
    rt::KeyRepeater repeater;
    EXPECT_TRUE(repeater.press(back, 1000));
    EXPECT_FALSE(repeater.press(back, 1030));  // the platform's own repeat
    std::vector<std::int64_t> repeatTimes;
    // Steps of 4 ms land exactly on 1500, 1600, 1700 and 1800, so the times recorded are the due
    // times themselves.
    for (std::int64_t now = 1000; now <= 1800; now += 4) {
        if (!repeater.due(now).empty()) repeatTimes.push_back(now);
    }
    EXPECT_EQ(repeatTimes, (std::vector<std::int64_t>{1500, 1600, 1700, 1800}));

    EXPECT_EQ(repeater.due(2350), std::vector<Key>{back});  // late: one repeat, not five
    EXPECT_TRUE(repeater.due(2350).empty());
    // The next repeat stays on the grid of tenths that began at 1500, instead of counting 100 ms
    // from the late call at 2350.
    EXPECT_EQ(repeater.nextDueMs(), 2400);

    EXPECT_EQ(repeater.release(back.keyCode), back);
    // The second release finds no held key and returns nothing, so a stray key-up has no effect.
    EXPECT_EQ(repeater.release(back.keyCode), std::nullopt);
    EXPECT_TRUE(repeater.due(5000).empty());
    EXPECT_EQ(repeater.nextDueMs(), std::nullopt);
}

TEST(KeyRepeater, FocusLossReleasesEveryHeldKeyInPressOrder) {
    rt::KeyRepeater repeater;
    repeater.press(left, 0);
    repeater.press(back, 200);
    // The key pressed at 200 has its first repeat at 700. The one pressed at 0 has been due since
    // 500 and still comes once.
    EXPECT_EQ(repeater.due(700), (std::vector<Key>{left, back}));
    EXPECT_EQ(repeater.releaseAll(), (std::vector<Key>{left, back}));
    EXPECT_TRUE(repeater.releaseAll().empty());
    EXPECT_TRUE(repeater.due(10000).empty());
    EXPECT_TRUE(repeater.press(left, 10000));  // a fresh press after the release
}

TEST(Letterbox, FitsCentresAndMapsBack) {
    struct Case {
        int windowWidth, windowHeight;
        rt::Rectangle frame;
    };
    const Case cases[] = {
        {1280, 800, {0, 0, 1280, 800}},    // same size
        {1600, 800, {160, 0, 1280, 800}},  // wider: bars left and right
        {640, 800, {0, 200, 640, 400}},    // narrower: bars top and bottom
        {2560, 1600, {0, 0, 2560, 1600}},  // larger: scaled up
    };
    for (const auto& c : cases) {
        // The smaller of the two ratios is the scale. For 640 by 800 these are 0.5 and 1, so the
        // frame is 640 by 400 and the 400 rows left over are split into 200 above and below.
        rt::Letterbox box(1280, 800, c.windowWidth, c.windowHeight);
        EXPECT_DOUBLE_EQ(box.frame().x, c.frame.x) << c.windowWidth;
        EXPECT_DOUBLE_EQ(box.frame().y, c.frame.y) << c.windowWidth;
        EXPECT_DOUBLE_EQ(box.frame().width, c.frame.width) << c.windowWidth;
        EXPECT_DOUBLE_EQ(box.frame().height, c.frame.height) << c.windowWidth;
        // The far corner of the frame must map to the stage's full size: for 640 by 800, (600 -
        // 200) / 0.5 = 800.
        auto corner = box.toStage(c.frame.x + c.frame.width, c.frame.y + c.frame.height);
        EXPECT_DOUBLE_EQ(corner.x, 1280);
        EXPECT_DOUBLE_EQ(corner.y, 800);
    }
    auto inBar = rt::Letterbox(1280, 800, 1600, 800).toStage(80, 400);
    // Points in a bar are not clamped: (80 - 160) / 1 = -80 lies left of the stage.
    EXPECT_DOUBLE_EQ(inBar.x, -80);

    // A stage without width gets scale 0, and mapping back gives 0 instead of dividing by it.
    rt::Letterbox empty(0, 800, 1600, 800);
    EXPECT_EQ(empty.scale(), 0);
    EXPECT_EQ(empty.toStage(10, 10).x, 0);
}

}  // namespace
