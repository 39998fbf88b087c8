// Spec makers (silhouettes, placements, texts) and the colour conversion.
#include <gtest/gtest.h>

#include "DisplayTest.h"

namespace {

// Builds art from spec arrays whose first cell is a maker, then checks the result in one of two
// ways. Silhouettes are rasterised through OBM::Make and probed pixel by pixel with Covers and
// Clear, which both read through ArtAlpha. Placements and texts come from ODisplay::MakeArt as
// display objects and are compared by position and bounds, some through Placed. A cell may itself
// be a spec, so the tests wrap a plain rectangle in a placing, turning or erasing maker.
class ODisplayTest : public DisplayTest {
protected:
    // The art's bounds in the space it is placed in.
    static rt::Rectangle Placed(const rt::DisplayObject& art) {
        return art.localToParentMatrix().transformBounds(art.getBounds(&art));
    }
    // Whether a plain rasterisation at (0, 0) and scale 1 covers the pixel of the art's point (x, y).
    static bool Covers(const OBM& obm, int x, int y) { return ArtAlpha(obm, x, y) == 255; }
    // Partly transparent edge pixels satisfy neither Covers nor Clear, so probes have to sit clear
    // of antialiased edges.
    static bool Clear(const OBM& obm, int x, int y) { return ArtAlpha(obm, x, y) == 0; }
    static std::uint32_t ArtAlpha(const OBM& obm, int x, int y) {
        // iX and iY say where the bitmap's corner lies in the art's space; subtracting them turns
        // an art point into a bitmap index. With iX at -1, art column 5 is bitmap column 6.
        return Alpha(*obm.iBM, x - static_cast<int>(obm.iX), y - static_cast<int>(obm.iY));
    }
};

// Channels are cut, not rounded: 0.5 x 255 = 127.5 gives 0x7F for half-bright blue. Saturation and
// brightness above 1 count as 1, so {0, 2, 3} is pure red, and hue 360 equals hue 0. At hue 90 red
// is 0.99 x (1 - 0.6 / 2) x 255 = 176.7, which gives 0xB0.
TEST_F(ODisplayTest, HSBToRGBTruncatesEachChannel) {
    const struct {
        double h, s, b;
        std::uint32_t rgb;
    } cases[] = {
        {0, 0.5, 0.99, 0xFC7E7E}, {0, 0, 0.97, 0xF7F7F7},  {360, 1, 1, 0xFF0000},      {0, 2, 3, 0xFF0000},
        {120, 1, 1, 0x00FF00},    {240, 1, 0.5, 0x00007F}, {300, 0.4, 0.99, 0xFC97FC}, {90, 0.6, 0.99, 0xB0FC64},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ODisplay::HSBToRGB(c.h, c.s, c.b), c.rgb) << c.h << ", " << c.s << ", " << c.b;
    }
    // Alpha goes into the top byte and is cut in the same way: 0.5 becomes 0x7F.
    EXPECT_EQ(ODisplay::HSBAToRGBA(0, 0, 0.97, 0.5), 0x7FF7F7F7u);
}

TEST_F(ODisplayTest, RoundBorderLeavesAnEvenOddHole) {
    auto ring = OBM::Make(Array({ODisplay::SpriteRoundBorder(), 100, 50, 24, 6}));
    EXPECT_DOUBLE_EQ(ring->iWidth, 100);
    EXPECT_TRUE(Covers(*ring, 2, 25)) << "the ring, 6 wide";
    EXPECT_TRUE(Clear(*ring, 7, 25)) << "the hole, 88 x 38";
    EXPECT_TRUE(Clear(*ring, 50, 25));
    // The hole spans rows 6 to 43 (50 - 2 x 6 = 38 rows), so this is its last row.
    EXPECT_TRUE(Clear(*ring, 50, 43));
    EXPECT_TRUE(Covers(*ring, 7, 7)) << "outside the hole's corner of 18";
    // Corner sizes are full widths of the rounding, so the hole's 18 means a radius of 9 about
    // (15, 15). The middle of this pixel is about 6.4 from there and falls in the hole; for pixel
    // (7, 7) the distance is about 10.6, which leaves it in the ring.
    EXPECT_TRUE(Clear(*ring, 10, 10));
    EXPECT_TRUE(Clear(*ring, 0, 0)) << "outside the ring's corner of 24";
}

TEST_F(ODisplayTest, ChamferedAndCrossLineSilhouettes) {
    auto octagon = OBM::Make(Array({ODisplay::SpriteAngleRect(), 20, 20, 6}));
    // A cut of 6 removes the points where x + y is below 6, measured from the corner.
    EXPECT_TRUE(Clear(*octagon, 1, 1));
    EXPECT_TRUE(Covers(*octagon, 10, 1));
    EXPECT_TRUE(Covers(*octagon, 10, 10));

    auto ring = OBM::Make(Array({ODisplay::SpriteAngleBorder(), 40, 40, 10, 4}));
    EXPECT_TRUE(Covers(*ring, 20, 2));
    EXPECT_TRUE(Clear(*ring, 20, 20));
    EXPECT_TRUE(Clear(*ring, 8, 10)) << "the inner octagon's cut is 10 x 32 / 40 = 8";
    // Measured from the hole's corner at (4, 4), the pixel's middle is (1.5, 2.5). The sum of 4 is
    // below the inner cut of 8, so it is outside the hole, while 5.5 + 6.5 = 12 passes the outer
    // cut of 10.
    EXPECT_TRUE(Covers(*ring, 5, 6));
    EXPECT_TRUE(Clear(*ring, 3, 4)) << "outside the outer cut";

    auto lines = OBM::Make(Array({ODisplay::SpriteXBorder(), 40, 30, 5, 2}));
    // An inset of 5 in 40 x 30 puts the lines at x = 5 and 35 and at y = 5 and 25.
    EXPECT_TRUE(Covers(*lines, 20, 5));
    EXPECT_TRUE(Covers(*lines, 20, 25));
    EXPECT_TRUE(Covers(*lines, 35, 15));
    EXPECT_TRUE(Covers(*lines, 5, 0)) << "lines run across the full height";
    EXPECT_TRUE(Clear(*lines, 20, 15)) << "not filled";
}

// The 5 x 5 art at scale 2 leaves 30 - 10 = 20 free across and 20 - 10 = 10 down. Code 0 uses none
// of that space, 1 half and 2 all of it; the unknown code 3 falls back to no offset.
TEST_F(ODisplayTest, AlignmentCodesMoveTheArtPerAxis) {
    const struct {
        int code;
        double dx, dy;
    } cases[] = {{0, 0, 0}, {1, 10, 5}, {2, 20, 10}, {3, 0, 0}};
    for (const auto& c : cases) {
        auto art = ODisplay::MakeArt(Array({ODisplay::SpriteAlign(), RectSpec(5, 5), 2, c.code, c.code, 30, 20}));
        EXPECT_EQ(art->scaleX(), 2);
        EXPECT_EQ(art->x(), c.dx) << "code " << c.code;
        EXPECT_EQ(art->y(), c.dy) << "code " << c.code;
    }
    auto centred = ODisplay::MakeArt(Array({ODisplay::SpriteInRect(), RectSpec(5, 5), 2, 30, 20}));
    EXPECT_EQ(Placed(*centred), (rt::Rectangle{10, 5, 10, 10}));
}

TEST_F(ODisplayTest, FillRectFillsByTheLargerSideAndCentres) {
    // The two ratios are 60 / 100 = 0.6 and 20 / 50 = 0.4. Taking the larger leaves no gap, and
    // the height of 30 is centred in 20 at (20 - 30) / 2 = -5.
    auto art = ODisplay::MakeArt(Array({ODisplay::SpriteFillRect(), RectSpec(100, 50), 60, 20}));
    EXPECT_DOUBLE_EQ(art->scaleX(), 0.6);
    EXPECT_EQ(Placed(*art), (rt::Rectangle{0, -5, 60, 30})) << "overflows by 5 above and below";
}

TEST_F(ODisplayTest, ScaleRotateTurnsAboutTheScaledPivotInsideAHolder) {
    auto holder = ODisplay::MakeArt(Array({ODisplay::SpriteScaleRotate(), RectSpec(10, 20), 2, 90, 5, 0}));
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(holder.get());
    ASSERT_TRUE(container && container->numChildren() == 1);
    // Measured in the holder's own space, so the child's scale and turn are included. The art is
    // 20 x 40 after scaling and its pivot (5, 0) is at (10, 0). A quarter turn about that point
    // sends the 40 of height to the left, from x = 10 to -30, and the width to y from -10 to 10.
    rt::Rectangle bounds = holder->getBounds(holder.get());
    EXPECT_NEAR(bounds.x, -30, 1e-9);
    EXPECT_NEAR(bounds.y, -10, 1e-9);
    EXPECT_NEAR(bounds.width, 40, 1e-9);
    EXPECT_NEAR(bounds.height, 20, 1e-9);
}

TEST_F(ODisplayTest, EraseCutsTheEraserOutOfTheArt) {
    // Centring 10 x 10 in 30 x 30 puts the eraser over 10 to 20 on both axes, which takes in (15,
    // 15) but not (5, 5).
    rt::Value eraser = Array({ODisplay::SpriteInRect(), RectSpec(10, 10), 1, 30, 30});
    auto erased = OBM::Make(Array({ODisplay::SpriteErase(), RectSpec(30, 30), eraser}));
    EXPECT_TRUE(Covers(*erased, 5, 5));
    EXPECT_TRUE(Clear(*erased, 15, 15));
}

TEST_F(ODisplayTest, LibraryArtIsTheObjectItselfOrANewInstance) {
    auto object = ODisplay::MakeArt(RectSpec(4, 4));
    EXPECT_EQ(ODisplay::MakeArt(Array({ODisplay::SpriteLib(), rt::Value(object)})), object);
    auto font = ODisplay::MakeArt(Array({ODisplay::SpriteLib(), Font()}));
    EXPECT_NE(font, ODisplay::MakeArt(Array({ODisplay::SpriteLib(), Font()})));
    EXPECT_TRUE(ODisplay::MakeArt(Array({ODisplay::SpriteLibList(), Font(), 0})));
    // An index with nothing behind it yields a null pointer instead of an error.
    EXPECT_FALSE(ODisplay::MakeArt(Array({ODisplay::SpriteLibList(), Font(), 1})));
}

TEST_F(ODisplayTest, TextsAreSetInTheFontArtAndMeasuredInItsSpace) {
    auto art = ODisplay::MakeArt(Array({ODisplay::SpriteText(), Font(), 30, 2, "Play"}));
    ASSERT_TRUE(art);
    auto field = std::dynamic_pointer_cast<rt::TextField>(static_cast<rt::Sprite&>(*art).getChildAt(0));
    EXPECT_EQ(field->text(), "Play");
    EXPECT_EQ(field->getTextFormat().size, 30);
    EXPECT_EQ(field->getTextFormat().letterSpacing, 2);
    EXPECT_EQ(field->getTextFormat().font, std::string(rt::Fonts::DEFAULT_FAMILY));

    auto box = ODisplay::TextRect(Font(), 30, 2, "Play");
    ASSERT_TRUE(box);
    // TextRect has to agree with the bounds of the art that SpriteText builds from the same cells,
    // so layout code can measure a text without placing it.
    EXPECT_EQ(*box, art->getBounds(art.get()));
    EXPECT_GT(box->width, 40);
    EXPECT_GT(box->height, 30);
    EXPECT_GT(ODisplay::TextRect(Font(), 30, 2, "Play more")->width, box->width);

    auto centred = ODisplay::MakeArt(Array({ODisplay::SpriteTextInRect(), Font(), 30, 2, "Play", 200, 100}));
    rt::Rectangle placed = Placed(*centred);
    EXPECT_NEAR(placed.x + placed.width / 2, 100, 1e-9);
    EXPECT_NEAR(placed.y + placed.height / 2, 50, 1e-9);
}

// A font is art whose first child is a text field. Anything else, a null cell included, gives an
// empty result that callers must test for.
TEST_F(ODisplayTest, ArtWithoutATextFieldFirstIsNoFont) {
    rt::Value noFont = rt::Value(ODisplay::MakeArt(RectSpec(4, 4)));
    EXPECT_FALSE(ODisplay::TextRect(noFont, 30, 1, "x"));
    EXPECT_FALSE(ODisplay::MakeArt(Array({ODisplay::SpriteText(), noFont, 30, 1, "x"})));
    EXPECT_FALSE(ODisplay::MakeArt(Array({ODisplay::SpriteText(), nullptr, 30, 1, "x"})));
}

}  // namespace
