// The tiled background: whole tiles plus one for a remainder, none on a stage narrower than one tile.
#include <gtest/gtest.h>

#include "ShellScenario.h"
#include "engine/interface/OBackground.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"

namespace {

int tilesOn(int stageWidth, int stageHeight, const std::vector<rt::Value>& images, int index = 0) {
    // The stage is set and the scale worked out before the background is built, because the
    // constructor is given only images and an index and has to find the size through OGlobal.
    OGlobal::prStage(std::make_shared<rt::Stage>(stageWidth, stageHeight));
    rt::Sprite scratch;
    OGlobal::Rescale(scratch);
    return OBackground(images, index).numChildren();
}

rt::Value tile(int side) {
    return rt::Value(std::static_pointer_cast<rt::DisplayObject>(
        std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(side, side, false, 0xFF336699))));
}

TEST(Background, ColumnsCountWholeTilesAndOneForTheRemainder) {
    // 1000 / 300 is three whole tiles and a remainder, so 4 columns; 900 leaves no remainder, so
    // 3. A height of 650 gives two whole rows and one more.
    EXPECT_EQ(tilesOn(1000, 300, {tile(300)}), 4);
    EXPECT_EQ(tilesOn(900, 300, {tile(300)}), 3);
    EXPECT_EQ(tilesOn(250, 300, {tile(300)}), 0) << "not even one tile";
    EXPECT_EQ(tilesOn(1000, 650, {tile(300)}), 4 * 3);
    EXPECT_EQ(tilesOn(1000, 300, {}), 0);
    // Index 7 falls back to the 500-pixel image, hence 2 by 2; the 300-pixel one would give 4 by
    // 4.
    EXPECT_EQ(tilesOn(1000, 1000, {tile(300), tile(500)}, 7), 2 * 2)
        << "an index past the end shows the last image";
    // Keeps this stage from reaching later tests through the global.
    OGlobal::prStage(nullptr);
}

TEST_F(ShellScenario, TheStartTilesTheBackgroundFromTheStagesCorner) {
    PlugStandIns({UI::miEnterNameFirst});
    StartToFirstWindow(1280, 800);
    auto* background = dynamic_cast<OBackground*>(root()->getChildAt(0).get());
    ASSERT_NE(background, nullptr);
    // 1280 / 128 is exactly 10, while 800 / 128 is 6.25 and so takes 7 rows.
    EXPECT_EQ(background->numChildren(), 10 * 7) << "128-pixel tiles on 1280 x 800";
    auto corner = background->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, 0);
    ASSERT_TRUE(
        host_->writeSnapshot(std::string(ZORBINTH_ARTEFACTS_DIR) + "/shell-first-window-1280x800.png"));
}

}  // namespace
