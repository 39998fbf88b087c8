// The options dialog's choices that need no window: the slider index of a stored volume, the window
// sizes offered for a screen and the one nearest to the stage.
#include <gtest/gtest.h>

#include "main/windows/OWOptions.h"

namespace {

using Size = OWOptions::WindowSize;

TEST(OWOptions, AStoredVolumeSelectsItsTenth) {
    for (int tenths = 0; tenths <= 10; ++tenths) EXPECT_EQ(OWOptions::VolumeIndex(tenths / 10.0), tenths);
    EXPECT_EQ(OWOptions::VolumeIndex(0.1 * 3), 3) << "0.30000000000000004";
    EXPECT_EQ(OWOptions::VolumeIndex(0.69999), 6) << "a value between steps takes the lower one";
    EXPECT_EQ(OWOptions::VolumeIndex(1.5), 10);
    EXPECT_EQ(OWOptions::VolumeIndex(-0.2), 0);
}

TEST(OWOptions, TheSizesOfferedAreThoseThatFitTheScreenAndTheScreenItself) {
    EXPECT_EQ(OWOptions::SizesFor({1024, 600}),
              (std::vector<Size>{{640, 480}, {800, 600}, {1024, 600}, {1024, 600}}));
    EXPECT_EQ(OWOptions::SizesFor({1920, 1080}).size(), 7u);
    EXPECT_EQ(OWOptions::SizesFor({320, 240}), (std::vector<Size>{{320, 240}}));
}

TEST(OWOptions, TheNearestSizeIsTheFirstOfTheLeastDistance) {
    const std::vector<Size> sizes = OWOptions::SizesFor({1280, 800});
    EXPECT_EQ(OWOptions::NearestSize(sizes, {1280, 800}), 5) << "the screen's own size";
    EXPECT_EQ(OWOptions::NearestSize(sizes, {1024, 700}), 3) << "1024 x 768 lies 68 away, 1024 x 600 100";
    EXPECT_EQ(OWOptions::NearestSize({{100, 100}, {300, 300}}, {200, 200}), 0) << "a tie takes the first";
    EXPECT_EQ(OWOptions::NearestSize({{0, 0}, {1, 1}}, {20000, 20000}), 0) << "nothing within 10000";
}

}  // namespace
