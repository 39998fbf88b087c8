// A contact sheet of gel art for a person to look at: frames, rings, shapes and texts in several
// colours at the design scales 1 and 1.6, written as gel-look.png into the artefacts folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "../DisplayTest.h"
#include "rt/HeadlessHost.h"
#include "rt/Stage.h"

namespace {

// Builds a sheet of gel elements from rows and draws it twice on a headless stage, side by side,
// before saving the picture. Sheet renders at whatever scale UseStage has set, so the stage size
// comes first and the sheet after it. The test itself only asserts that the picture was written.
class GelLookSnapshotTest : public DisplayTest {
protected:
    // Frames, a ring, shapes and texts laid out in a 500 x 300 design area.
    static std::shared_ptr<rt::Sprite> Sheet() {
        auto sheet = std::make_shared<rt::Sprite>();
        auto add = [&](const rt::Value& row) { sheet->addChild(ElementRow::Build(row)); };
        add(Grouped({{ODisplay::OBitmapRoundFrameText(), 220, 70, 24, 5, "GEL"},
                     {"yellow", "border", 1, "yellow", "spanel ns", 1},
                     {Font(), 30, 1, "Play", "GEL", "yellow", "text 30", 1},
                     {10, 10, "", 0, true}}));
        add(Array({ODisplay::OBitmapRoundFrame(), 220, 120, 64, 8, "GEL", "aqua", "border", 1, "blue", "spanel ns", 1,
                   260, 10, "", 0, true}));
        add(Array({ODisplay::OBitmapRoundBorder(), 120, 60, 24, 6, "GEL", "red", "border", 1, 10, 140, "", 0, true}));
        add(GelRow(Array({ODisplay::SpriteRoundRect(), 60, 60, 20}), "green", "text 60", 150, 140));
        add(GelRow(Array({ODisplay::SpriteAngleRect(), 60, 60, 15}), "330", "text 60", 230, 140));
        add(GelRow(RectSpec(40, 40), "45", "border", 320, 150));
        auto text = [&](double size, const char* words, const char* colour, const char* filter, double x, double y) {
            // Small texts get a letter spacing of 1 and those from size 35 up get 2, so 24 uses 1
            // and 40 uses 2.
            double spacing = size < 35 ? 1 : 2;
            add(Array(
                {ODisplay::OBitmapText(), Font(), size, spacing, words, "GEL", colour, filter, 1, x, y, "", 0, true}));
        };
        text(40, "Zorbinth 42", "magenta", "text 40", 10, 205);
        text(24, "Options", "white", "text 20", 330, 220);
        text(24, "High scores", "green1", "text 20", 10, 262);
        // A colour may be a name, a bare hue such as "330", or hue, saturation and brightness
        // together as here; the words repeat the colour as a label.
        text(24, "200,0.6,1", "200,0.6,1", "text 20", 200, 262);
        return sheet;
    }
};

TEST_F(GelLookSnapshotTest, WritesAContactSheetAtTwoScales) {
    rt::HeadlessHost host(1320, 500);
    host.stage().setColor(0x2A3550);
    for (double scale : {1.0, 1.6}) {
        UseStage(static_cast<int>(800 * scale), static_cast<int>(600 * scale));
        // Cached art would come back at the previous scale, because the cache key leaves the scale
        // out.
        OGlobal::ClearLocalCache();
        auto sheet = Sheet();
        // Plain sprites are placed in pixels, not design units. The first sheet takes the 500
        // columns on the left; the second is 500 x 1.6 = 800 wide and ends at 1300, within the
        // host's 1320, and its height of 480 fits in 500.
        sheet->setX(scale == 1 ? 0 : 500);
        host.stage().addChild(sheet);
    }
    host.runFrames(1);
    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    ASSERT_TRUE(host.writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/gel-look.png"));
}

}  // namespace
