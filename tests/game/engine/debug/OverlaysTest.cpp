// The two tuning overlays: the stats panel's lines, graph, frame-rate clicks and single instance, and
// the one-line system readout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "../EngineTest.h"
#include "engine/debug/OStats.h"
#include "engine/debug/OSystem.h"
#include "rt/Bitmap.h"
#include "rt/Fonts.h"
#include "rt/InputRouter.h"
#include "rt/System.h"
#include "rt/TextField.h"

namespace {

class Overlays : public EngineTest {
protected:
    // Fonts are registered once for the whole suite, before the first overlay lays out its text.
    static void SetUpTestSuite() { rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts"); }
    // A steady memory reading, so its dots land where the frame dots are not.
    Overlays() { rt::System::install(std::make_unique<rt::FakeSystemSource>()); }
    // Removes the fake source, which is global and would otherwise stay for later tests.
    ~Overlays() override { rt::System::reset(); }

    // Relies on both overlays adding their text field as the first child; the cast itself is not
    // checked.
    static std::string TextOf(const rt::DisplayObjectContainer& overlay) {
        return std::static_pointer_cast<rt::TextField>(overlay.getChildAt(0))->text();
    }
    // The text after a leading number of bytes; "?" when it does not start with one.
    static std::string AfterBytes(const std::string& text) {
        // The lambda takes unsigned char because std::isdigit is undefined for negative values.
        // Skipping the digits turns "1234  60" into "  60", so a test need not know the memory
        // figure.
        auto digits = std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isdigit(c); });
        return digits == text.begin() ? "?" : std::string(digits, text.end());
    }
    // Frames 20 ms apart for a little over one second.
    void RunASecond() {
        // 51 frames of 20 ms make 1020 ms, which carries the panel past its one-second update with
        // 51 frames counted.
        for (int i = 0; i < 51; ++i) FrameAfter(20);
    }

    std::shared_ptr<rt::Stage> stage_ = UseStage(800, 600);
};

TEST_F(Overlays, StatsShowTheSecondsFramesAndPlotThem) {
    auto stats = std::make_shared<OStats>();
    EXPECT_EQ(stats->numChildren(), 0) << "it starts on the stage";
    stage_->addChild(stats);
    ASSERT_EQ(stats->numChildren(), 2);
    EXPECT_EQ(stats->getBounds(stats.get()), (rt::Rectangle{0, 0, 70, 100}));

    RunASecond();
    std::string text = TextOf(*stats);
    EXPECT_TRUE(text.starts_with("FPS: 51 / 60\nMS: 20\nMEM: ")) << text;
    auto max = text.find("\nMAX: ");
    // The marker is six characters long with its line break, so max + 6 is where the number
    // begins. Text that is not a number would come back as NaN.
    ASSERT_NE(max, std::string::npos) << text;
    EXPECT_FALSE(std::isnan(rt::stringToNumber(text.substr(max + 6)))) << text;

    auto graph = std::static_pointer_cast<rt::Bitmap>(stats->getChildAt(1))->bitmapData();
    int dots = 0;
    // Column 69 is the newest one in the 70-pixel-wide graph, and 0x000033 is its background. Dots
    // may cover one another, so a minimum is checked rather than an exact count.
    for (int y = 0; y < graph->height(); ++y) dots += graph->getPixel(69, y) != 0x000033;
    EXPECT_GE(dots, 2) << "frame rate and frame time at least";
    // 51 / 60 * 50 is 42.5, rounded to 43 and measured up from the graph's bottom at 50.
    EXPECT_EQ(graph->getPixel(69, 50 - 43), 0xFFFF00) << "51 of 60 frames, 50 pixels high";
    EXPECT_EQ(graph->getPixel(69, 50 - 10), 0x00FF00) << "half of 20 ms";
    RunASecond();
    EXPECT_EQ(graph->getPixel(68, 50 - 43), 0xFFFF00) << "the graph scrolls left each second";
}

// Clicks at 20 and 30 lie in the upper half of the 100-pixel panel and add one each, from 60 to
// 62. The click at 80 lies in the lower half and takes one off.
TEST_F(Overlays, ClicksOnTheStatsPanelChangeTheStageFrameRate) {
    auto stats = std::make_shared<OStats>();
    stage_->addChild(stats);
    rt::InputRouter router(stage_);
    auto click = [&](double y) {
        router.mouseDown({35, y});
        router.mouseUp({35, y});
    };
    click(20);
    click(30);
    EXPECT_EQ(stage_->frameRate(), 62);
    click(80);
    EXPECT_EQ(stage_->frameRate(), 61);
    // The new target shows at once, while the measured rate is still 0 because no second has been
    // completed.
    EXPECT_TRUE(TextOf(*stats).starts_with("FPS: 0 / 61\n")) << TextOf(*stats);
    stage_->setFrameRate(60);
}

TEST_F(Overlays, OnlyOneStatsPanelExistsAndARemovedOneStops) {
    auto first = std::make_shared<OStats>();
    stage_->addChild(first);
    auto second = std::make_shared<OStats>();
    // Constructing the second panel is enough to remove the first, before the second is on a
    // stage. Losing its ENTER_FRAME listener is what stops the old one from updating.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_FALSE(first->hasEventListener(rt::Event::ENTER_FRAME));
    stage_->addChild(second);
    EXPECT_EQ(second->numChildren(), 2);
}

TEST_F(Overlays, TheSystemLineShowsMemoryAverageFrameRateAndUserTexts) {
    // The user texts are static, so they are cleared again at the end of the test.
    OSystem::iUserText = "a";
    OSystem::iUserText2 = "c";
    auto line = std::make_shared<OSystem>();
    stage_->addChild(line);
    EXPECT_FALSE(line->mouseEnabled());
    FrameAfter(20);
    EXPECT_EQ(AfterBytes(TextOf(*line)), "  60 | a  c") << "no average before the first second";
    for (int i = 0; i < 48; ++i) FrameAfter(20);
    // The first frame and the 48 that follow take 980 ms, and this one brings the total to 1010
    // ms, so the average is 1010 / 50 = 20.2 ms.
    FrameAfter(30);  // 1010 ms over 50 frames
    EXPECT_EQ(AfterBytes(TextOf(*line)), " 20.2 60 | a  c");
    OSystem::iUserText.clear();
    OSystem::iUserText2.clear();
}

}  // namespace
