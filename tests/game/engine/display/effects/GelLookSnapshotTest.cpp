// A contact sheet of gel art for a person to look at: frames, rings, shapes and texts in several
// colours at the design scales 1 and 1.6, written as gel-look.png into the artefacts folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "../DisplayTest.h"
#include "rt/HeadlessHost.h"
#include "rt/Stage.h"

namespace {

class GelLookSnapshotTest : public DisplayTest {
protected:
    // Frames, a ring, shapes and texts laid out in a 500 x 300 design area.
    static std::shared_ptr<rt::Sprite> Sheet() {
        auto sheet = std::make_shared<rt::Sprite>();
        auto add = [&](const rt::Value& row) { sheet->addChild(ElementRow::Build(row)); };
        add(Array({ODisplay::OBitmapRoundFrameText(), 220, 70, 24, 5, "GEL", "yellow", "border", 1, "yellow",
                   "spanel ns", 1, Font(), 30, 1, "Play", "GEL", "yellow", "text 30", 1, 10, 10, "", 0, true}));
        add(Array({ODisplay::OBitmapRoundFrame(), 220, 120, 64, 8, "GEL", "aqua", "border", 1, "blue", "spanel ns", 1,
                   260, 10, "", 0, true}));
        add(Array({ODisplay::OBitmapRoundBorder(), 120, 60, 24, 6, "GEL", "red", "border", 1, 10, 140, "", 0, true}));
        add(GelRow(Array({ODisplay::SpriteRoundRect(), 60, 60, 20}), "green", "text 60", 150, 140));
        add(GelRow(Array({ODisplay::SpriteAngleRect(), 60, 60, 15}), "330", "text 60", 230, 140));
        add(GelRow(RectSpec(40, 40), "45", "border", 320, 150));
        add(Array({ODisplay::OBitmapText(), Font(), 40, 2, "Zorbinth 42", "GEL", "magenta", "text 40", 1, 10, 205, "",
                   0, true}));
        add(Array({ODisplay::OBitmapText(), Font(), 24, 1, "Options", "GEL", "white", "text 20", 1, 330, 220, "", 0,
                   true}));
        add(Array({ODisplay::OBitmapText(), Font(), 24, 1, "High scores", "GEL", "green1", "text 20", 1, 10, 262, "", 0,
                   true}));
        add(Array({ODisplay::OBitmapText(), Font(), 24, 1, "200,0.6,1", "GEL", "200,0.6,1", "text 20", 1, 200, 262, "",
                   0, true}));
        return sheet;
    }
};

TEST_F(GelLookSnapshotTest, WritesAContactSheetAtTwoScales) {
    rt::HeadlessHost host(1320, 500);
    host.stage().setColor(0x2A3550);
    for (double scale : {1.0, 1.6}) {
        UseStage(static_cast<int>(800 * scale), static_cast<int>(600 * scale));
        OGlobal::ClearLocalCache();
        auto sheet = Sheet();
        sheet->setX(scale == 1 ? 0 : 500);
        host.stage().addChild(sheet);
    }
    host.runFrames(1);
    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    ASSERT_TRUE(host.writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/gel-look.png"));
}

}  // namespace
