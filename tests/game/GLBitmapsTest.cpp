// The skin's bitmaps of library art: the plain rasterising with and without a stretch, and the scaled
// copy the demonstration's hand is drawn with.
#include <cmath>

#include "GLTest.h"
#include "UI.h"
#include "rt/Bitmap.h"

namespace {

using V = rt::Value;

// Builds library-art elements from rows and scaled copies from display objects, then compares
// their sizes, scales and pixels with the art they came from. The row test goes through Make,
// which also adds each element to the window, so its bounds can be measured there. The copy test
// calls GL::ScaleBitmap directly and reads alpha from the bitmap data it returns.
class SkinBitmaps : public GLTest {};

TEST_F(SkinBitmaps, LibraryArtShowsAtItsOwnSizeUnlessStretchedOverTheBoxGiven) {
    UseHost(1280, 960);  // scale 1.6
    auto natural = Make<OBitmap>({GL::MakeBitmapFromLib(), 0, 50, UI::Art("OptionsBtn"), 10.3, 0});
    EXPECT_TRUE(Look().parts.empty()) << "plain rasterising, no look";
    EXPECT_EQ(natural->prX(), OGlobal::ScaleFloor(10.3));
    EXPECT_EQ(natural->scaleX(), 1) << "one of the sizes is 0";
    EXPECT_TRUE(natural->smoothing());
    double own = natural->prWidth();
    EXPECT_NEAR(own, 91.2, 1) << "the gear's own width in design units";

    auto stretched = Make<OBitmap>({GL::MakeBitmapFromLib(), 200, 50, UI::Art("OptionsBtn"), 0, 0});
    EXPECT_DOUBLE_EQ(stretched->scaleX(), 200 / stretched->prWidth());
    EXPECT_DOUBLE_EQ(stretched->scaleY(), 50 / stretched->prHeight());
    EXPECT_DOUBLE_EQ(stretched->prWidth(), own) << "the element still reports the art's own size";
    const OBM& art = *stretched->prOBM();
    // iWidth plus this margin is the canvas width again, so the bounds expected below are the
    // whole canvas times the stretch 200 / own.
    double margin = art.iBM->width() - art.iWidth;
    EXPECT_NEAR(stretched->getBounds(&Window()).width, (art.iWidth + margin) * 200 / own, 1e-6)
        << "the art covers 200 units, and the canvas's margin stretches with it";
}

TEST_F(SkinBitmaps, AScaledCopyIsABitmapOfTheObjectsScaledSizeWithTheObjectDrawnFromItsOrigin) {
    auto hand = ODisplay::ArtObject(UI::Art("lib_hand"));
    ASSERT_TRUE(hand);
    auto copy = GL::ScaleBitmap(*hand, 0.75);
    ASSERT_TRUE(copy && copy->bitmapData());
    // Rounded up, so that a fraction of a pixel at the edge still gets a column: a width of 101 at
    // 0.75 would be 75.75, hence 76.
    EXPECT_EQ(copy->bitmapData()->width(), static_cast<int>(std::ceil(hand->width() * 0.75)));
    EXPECT_EQ(copy->bitmapData()->height(), static_cast<int>(std::ceil(hand->height() * 0.75)));
    // The art point (240, 40) lands at (180, 30) in the copy.
    EXPECT_EQ(Alpha(*copy->bitmapData(), 240 * 0.75, 40 * 0.75), 255u) << "the fingertip stays at its art point";
    EXPECT_EQ(Alpha(*copy->bitmapData(), 2, 2), 0u) << "transparent where the object is not";

    auto picture = std::make_shared<rt::Bitmap>(copy->bitmapData());
    auto half = GL::ScaleBitmap(*picture, 0.5);
    // The flag is read from the source picture, not from the copy.
    EXPECT_TRUE(picture->smoothing()) << "a bitmap given is smoothed";
    EXPECT_EQ(half->bitmapData()->width(), static_cast<int>(std::ceil(copy->bitmapData()->width() * 0.5)));
}

}  // namespace
