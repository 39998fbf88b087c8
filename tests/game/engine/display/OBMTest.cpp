// Rasterising art into whole-pixel bitmaps, and the element that shows it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "DisplayTest.h"
#include "engine/display/OBitmap.h"

namespace {

class OBMTest : public DisplayTest {};

// The stage scale is 1.5, so the element sits at 15 pixels and the art starts at 10.5 * 1.5 =
// 15.75. That is rounded down to 15, and one pixel of border puts the bitmap's edge at 14, which
// is 1 left of the element.
TEST_F(OBMTest, ArtAtASubPixelPositionLandsInAWholePixelBitmapAtScale1_5) {
    UseStage(1200, 900);
    // A 9 x 4 rectangle centred in a 10 x 4 box starts 0.5 design units right of its origin.
    rt::Value spec = Array({ODisplay::SpriteInRect(), RectSpec(9, 4), 1, 10, 4});
    // The same position goes to Make and to the element, because iX is an offset measured from
    // that position.
    OBitmap element(OBM::Make(spec, 1, 10, 0), 10, 0);
    const OBM& obm = *element.prOBM();

    EXPECT_DOUBLE_EQ(obm.iX, -1) << "gx 15, b.x 15.75, fx 15";
    EXPECT_DOUBLE_EQ(obm.iY, -1);
    EXPECT_DOUBLE_EQ(obm.iWidth, 13.5);
    EXPECT_DOUBLE_EQ(obm.iHeight, 6);
    EXPECT_EQ(obm.iBM->width(), 17) << "int(13.5 + 4)";
    EXPECT_EQ(obm.iBM->height(), 10);
    EXPECT_DOUBLE_EQ(element.x(), 14) << "the bitmap's left edge";
    // The art starts 1.75 pixels into the bitmap: nothing in column 0, a quarter of column 1.
    EXPECT_EQ(Alpha(*obm.iBM, 0, 3), 0u);
    // The art covers the last 0.25 of this column, and a quarter of 255 is about 64.
    EXPECT_NEAR(Alpha(*obm.iBM, 1, 3), 64, 3);
    EXPECT_EQ(Alpha(*obm.iBM, 2, 3), 255u);
    EXPECT_EQ(Alpha(*obm.iBM, 3, 0), 0u) << "one transparent row on top";
    EXPECT_EQ(Alpha(*obm.iBM, 3, 1), 255u);
    EXPECT_DOUBLE_EQ(element.prWidth(), 9);
    EXPECT_DOUBLE_EQ(element.prHeight(), 4);
}

// With no art the size is the border alone: margin 3 gives a 10 x 10 bitmap with iX at -4, and the
// reported width stays 0.
TEST_F(OBMTest, EmptyArtGivesATransparentSquareOfFourPlusTwiceTheMargin) {
    for (double margin : {0.0, 3.0}) {
        auto obm =
            OBM::Make(Array({ODisplay::SpriteLib(), rt::Value(std::make_shared<rt::Sprite>())}), 1, 5, 7, margin);
        ASSERT_EQ(obm->iBM->width(), 4 + 2 * margin);
        ASSERT_EQ(obm->iBM->height(), 4 + 2 * margin);
        EXPECT_EQ(obm->iWidth, 0);
        EXPECT_DOUBLE_EQ(obm->iX, -1 - margin);
        for (int y = 0; y < obm->iBM->height(); ++y) {
            for (int x = 0; x < obm->iBM->width(); ++x) ASSERT_EQ(obm->iBM->getPixel32(x, y), 0u);
        }
    }
}

// The canvas is 10 + 4 + 2 * 2 = 18 wide. The art begins after one border pixel and two of margin,
// so it fills columns 3 to 12.
TEST_F(OBMTest, MarginGrowsTheCanvasAndMovesTheArtIn) {
    auto obm = OBM::Make(RectSpec(10, 10), 1, 0, 0, 2);
    EXPECT_EQ(obm->iBM->width(), 18);
    EXPECT_DOUBLE_EQ(obm->iX, -3);
    EXPECT_EQ(Alpha(*obm->iBM, 2, 5), 0u);
    EXPECT_EQ(Alpha(*obm->iBM, 3, 5), 255u);
    EXPECT_EQ(Alpha(*obm->iBM, 12, 5), 255u);
    EXPECT_EQ(Alpha(*obm->iBM, 13, 5), 0u);
}

TEST_F(OBMTest, AFillPatternIsCutToTheArtsSilhouette) {
    // The pattern is opaque green with a single red pixel, so repeating it puts red in every
    // second row of every second column.
    auto pattern = std::make_shared<rt::BitmapData>(2, 2, true, 0xFF00AA00);
    pattern->setPixel32(0, 0, 0xFFAA0000);
    auto obm = OBM::MakeFill(Array({ODisplay::SpriteRoundBorder(), 20, 20, 4, 4}), 1, pattern, 3, 0);
    EXPECT_DOUBLE_EQ(obm->iX, -1);
    EXPECT_EQ(obm->iBM->width(), 24);
    // Column 2 lies in the ring's left side. Two neighbouring rows must show one pixel of each
    // colour, and the matcher leaves open which row gets the red.
    EXPECT_THAT((std::vector{obm->iBM->getPixel32(2, 10), obm->iBM->getPixel32(2, 11)}),
                testing::UnorderedElementsAre(0xFF00AA00u, 0xFFAA0000u))
        << "the pattern in the ring";
    EXPECT_EQ(obm->iBM->getPixel32(11, 10), 0u) << "nothing in the hole";
    EXPECT_EQ(obm->iBM->getPixel32(22, 10), 0u) << "nothing beyond the art";
}

// At scale 2 the design position (10, 20) becomes (20, 40). Art moves the element by its iX of -1
// to 19 without touching prX, and clearing the art brings it back to 20.
TEST_F(OBMTest, AnElementWithoutArtSitsAtItsDesignPositionAndKeepsItWhenArtArrives) {
    UseStage(1600, 1200);
    OBitmap element(nullptr, 10, 20);
    EXPECT_EQ(element.prWidth(), 0);
    EXPECT_EQ(element.prHeight(), 0);
    EXPECT_DOUBLE_EQ(element.x(), 20);
    EXPECT_DOUBLE_EQ(element.y(), 40);
    element.prOBM(OBM::Make(RectSpec(5, 5), 1, 10, 20));
    EXPECT_EQ(element.prX(), 10);
    EXPECT_DOUBLE_EQ(element.x(), 19);
    EXPECT_DOUBLE_EQ(element.prWidth(), 5);
    element.Clear();
    EXPECT_EQ(element.bitmapData(), nullptr);
    EXPECT_DOUBLE_EQ(element.x(), 20);
}

TEST_F(OBMTest, CopiesSharePixelsAndClonesHaveTheirOwn) {
    OBitmap original(OBM::Make(RectSpec(4, 4)), 3, 4);
    OBitmap shared;
    shared.CopyFrom(original);
    auto cloned = original.Clone();
    EXPECT_EQ(shared.prX(), 3);
    EXPECT_EQ(cloned->prY(), 4);
    EXPECT_EQ(shared.prOBM(), original.prOBM());

    // The change is made after both copies exist: the shared one shows the new pixel, while the
    // clone keeps the black of the original art.
    original.prOBM()->iBM->setPixel32(2, 2, 0xFF00FF00);
    EXPECT_EQ(shared.bitmapData()->getPixel32(2, 2), 0xFF00FF00u);
    EXPECT_EQ(cloned->bitmapData()->getPixel32(2, 2), 0xFF000000u);
    // Cloning an element without art must not fail and gives another one without art.
    EXPECT_EQ(OBitmap(nullptr, 1, 2).Clone()->prOBM(), nullptr);
}

}  // namespace
