// Effect row makers: single pieces, composites drawn into one bitmap, filling and text rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayTest.h"
#include "engine/display/IDisplayObject.h"
#include "engine/display/effects/OEffects.h"

namespace {

// Draws plain silhouettes and notes each part it is asked for: spec, look and place.
struct RecordingEffect : OEffect {
    struct Part {
        rt::Value spec;
        std::string colour;
        double scale, x, y;
    };
    // One object serves all the parts of a row, so the colour is held here until the Apply that
    // follows copies it into its part. Filter and strength are ignored.
    void Init(std::string_view colourName, std::string_view filter, double strength) override { colour = colourName; }
    std::shared_ptr<OBM> Apply(const rt::Value& spec, double scale, double x, double y) override {
        parts.push_back({spec, colour, scale, x, y});
        return OBM::Make(spec, scale, x, y);
    }
    std::string colour;
    std::vector<Part> parts;
};

class ODisplayEffectRowsTest : public DisplayTest {
protected:
    // Rows pick their look by name, so "REC" in a row leads here. effect_ is already set, since
    // member initialisers run before the constructor's body.
    ODisplayEffectRowsTest() { OEffects::RegisterEffect("REC", effect_); }

    // Gives null when the row builds something other than an OBitmap.
    static std::shared_ptr<OBitmap> Build(std::initializer_list<rt::Value> cells) {
        return std::dynamic_pointer_cast<OBitmap>(ElementRow::Build(rt::Value::array(cells)));
    }
    // The cells of a recorded spec after its maker, as numbers.
    static std::vector<double> Cells(const rt::Value& spec) {
        std::vector<double> cells;
        // Starts at 1 because cell 0 holds the maker, which is not a number.
        for (std::size_t i = 1; i < spec.asArray().size(); ++i) cells.push_back(spec[i].toNumber());
        return cells;
    }

    std::shared_ptr<RecordingEffect> effect_ = std::make_shared<RecordingEffect>();
};

// The border of 6 is taken off both sides, so the hole is 88 x 38, and the fill moves in by 6 from
// (10, 20) to (16, 26). The ring is made first, and its canvas and size become those of the whole
// frame.
TEST_F(ODisplayEffectRowsTest, RoundFramePutsItsFillIntoTheRingsHole) {
    auto frame = Build({ODisplay::OBitmapRoundFrame(), 100, 50, 24, 6, "REC", "ring", "border", 1, "fill", "spanel ns",
                        1, 10, 20, "", 0, true});
    ASSERT_EQ(effect_->parts.size(), 2u);
    const auto& ring = effect_->parts[0];
    const auto& fill = effect_->parts[1];
    EXPECT_EQ(ring.spec[0], ODisplay::SpriteRoundBorder());
    EXPECT_EQ(Cells(ring.spec), (std::vector<double>{100, 50, 24, 6}));
    EXPECT_EQ(ring.colour, "ring");
    EXPECT_EQ(fill.spec[0], ODisplay::SpriteRoundRect());
    EXPECT_EQ(Cells(fill.spec), (std::vector<double>{88, 38, 16}));
    EXPECT_EQ(fill.colour, "fill");
    EXPECT_EQ(fill.x, 16);
    EXPECT_EQ(fill.y, 26);

    EXPECT_EQ(frame->prWidth(), 100) << "the first layer's size";
    EXPECT_EQ(frame->prX(), 10);
    // This is near the middle of the canvas, where the ring has its hole, so an opaque pixel can
    // come from the fill alone.
    EXPECT_EQ(Alpha(*frame->bitmapData(), 51, 26), 255u) << "the fill drawn into the ring's canvas";
}

TEST_F(ODisplayEffectRowsTest, FramesWithTextOrArtStackTheirLayersInOrder) {
    // Returns the makers in the order they were rendered and then forgets them, so checks on
    // effect_->parts must come before the call. Without clearing the cache a repeated part would
    // be reused and not recorded.
    auto order = [&] {
        std::vector<rt::Value> makers;
        for (const auto& part : effect_->parts) makers.push_back(part.spec[0]);
        effect_->parts.clear();
        OGlobal::ClearLocalCache();  // so that the next frame renders all its parts
        return makers;
    };
    // [maker, 100, 50, corner or cut, border, ring look, fill look, "Hi" in the text look, 0, 0, ...].
    auto withText = [](const rt::Value& maker, double corner, double border) {
        return ElementRow::Build(Grouped({{maker, 100, 50, corner, border, "REC", "r", "f", 1, "g", "f", 1},
                                          {Font(), 20, 1, "Hi", "REC", "t", "f", 1},
                                          {0, 0, "", 0, true}}));
    };
    withText(ODisplay::OBitmapRoundFrameText(), 24, 6);
    EXPECT_EQ(order(), (std::vector<rt::Value>{ODisplay::SpriteRoundBorder(), ODisplay::SpriteRoundRect(),
                                               ODisplay::SpriteTextInRect()}));
    // A border of 0 leaves out the ring, so the fill comes first and keeps the full 100 x 50 and
    // the corner of 24.
    withText(ODisplay::OBitmapRoundFrameText(), 24, 0);
    EXPECT_EQ(Cells(effect_->parts[0].spec), (std::vector<double>{100, 50, 24})) << "border 0: the fill alone";
    EXPECT_EQ(order(), (std::vector<rt::Value>{ODisplay::SpriteRoundRect(), ODisplay::SpriteTextInRect()}));
    // The angled frame is drawn the other way round from the round one: fill first, border over
    // it. With a border of 5 the fill measures 90 x 40.
    withText(ODisplay::OBitmapAngleFrameText(), 10, 5);
    EXPECT_EQ(Cells(effect_->parts[0].spec), (std::vector<double>{90, 40, 9}));
    EXPECT_EQ(order(), (std::vector<rt::Value>{ODisplay::SpriteAngleRect(), ODisplay::SpriteAngleBorder(),
                                               ODisplay::SpriteTextInRect()}));
    // An art object rather than a class; its layer is recorded with SpriteInRect as the maker,
    // placed inside the frame.
    rt::Value art = rt::Value(ODisplay::MakeArt(RectSpec(10, 10)));
    ElementRow::Build(Grouped({{ODisplay::OBitmapXBorderSprite(), 40, 40, 4, 2, "REC", "c", "f", 1},
                               {art, 0.5, "REC", "a", "f", 1},
                               {0, 0, "", 0, true}}));
    EXPECT_EQ(effect_->parts[1].scale, 0.5) << "the art at its own scale";
    EXPECT_EQ(effect_->parts[1].colour, "a");
    EXPECT_EQ(order(), (std::vector<rt::Value>{ODisplay::SpriteXBorder(), ODisplay::SpriteInRect()}));
}

// The first layer's canvas is 10 + 4 = 14 pixels square. The top layer starts at 5 + 1 = 6 and
// would reach column 15, so it is cut after 13. Pixel (13, 2) lies above its first row and to the
// right of the bottom layer, so it stays clear.
TEST_F(ODisplayEffectRowsTest, LaterLayersAreDrawnAtTheirPlaceAndCutAtTheFirstOnesCanvas) {
    rt::Value bottom = Array({ODisplay::OBitmapMake(), RectSpec(10, 10), 1, "REC", "c", "f", 1, 0, 0});
    rt::Value top = Array({ODisplay::OBitmapMake(), RectSpec(10, 10), 1, "REC", "c", "f", 1, 5, 5});
    auto list = Build({ODisplay::OBitmapList(), Array({bottom, top}), "", 0, true});
    const rt::BitmapData& pixels = *list->bitmapData();
    EXPECT_EQ(pixels.width(), 14);
    EXPECT_EQ(Alpha(pixels, 13, 13), 255u) << "the top layer, cut at the edge";
    EXPECT_EQ(Alpha(pixels, 13, 2), 0u);

    // A list of one layer must give the same result as the layer made directly. Both take it from
    // the cache, so the count of rendered parts stays at the two from the first list.
    auto single = Build({ODisplay::OBitmapList(), Array({bottom}), "", 0, true});
    auto made = OEffects::Make(bottom);
    EXPECT_EQ(single->prOBM()->iX, made->iX);
    EXPECT_EQ(single->bitmapData()->getPixel32(5, 5), made->iBM->getPixel32(5, 5));
    EXPECT_EQ(effect_->parts.size(), 2u) << "the single layer is the cached bottom layer";
}

// Art of 100 fitted to 70 is drawn at scale 0.7 in both cases. A registered class starts at 0,
// while an art object is shifted by half of 70 - 100, which is -15; the border pixel then takes
// off one more.
TEST_F(ODisplayEffectRowsTest, FillRectRowsDrawArtClassesAndArtObjectsAtTheFillingSize) {
    rt::ArtRegistry::instance().define("UI_TestBlock", [] { return ODisplay::MakeArt(RectSpec(100, 100)); });
    const struct {
        rt::Value art;
        double shift;
    } cases[] = {{rt::Value(rt::ArtRegistry::instance().find("UI_TestBlock")), 0},
                 {rt::Value(ODisplay::MakeArt(RectSpec(100, 100))), -15}};
    for (const auto& c : cases) {
        auto element = Build({ODisplay::OBitmapSpriteFillRect(), 70, 70, Array({ODisplay::SpriteLib(), c.art}), "REC",
                              "c", "f", 1, 0, 0, "", 0, true});
        EXPECT_DOUBLE_EQ(effect_->parts.back().scale, 0.7);
        EXPECT_DOUBLE_EQ(element->prWidth(), 70);
        EXPECT_DOUBLE_EQ(element->prOBM()->iX, c.shift - 1) << c.art.describe();
    }
}

// At scale 1.6 the bitmap is wider than the text by more than 24 pixels because of the glow, yet
// the element reports the plain text box, so layout does not depend on the look.
TEST_F(ODisplayEffectRowsTest, GelTextReportsTheTextsOwnWidth) {
    UseStage(1280, 960);
    auto box = ODisplay::TextRect(Font(), 40, 2, "Options");
    auto text =
        Build({ODisplay::OBitmapText(), Font(), 40, 2, "Options", "GEL", "white", "text 40", 1, 12, 30, "", 0, true});
    EXPECT_NEAR(text->prWidth(), box->width, 0.01) << "the glow's padding is not counted";
    EXPECT_NEAR(text->prHeight(), box->height, 0.01);
    EXPECT_GT(text->bitmapData()->width(), box->width * 1.6 + 2 * 12);
}

TEST_F(ODisplayEffectRowsTest, PlainRowsAndPlacedElements) {
    // MakeTmp takes the art without an effect: 10 units at scale 2 give a width of 20, and neither
    // the recorder nor the cache sees it.
    auto tmp = OBitmap::MakeTmp(rt::Value(ODisplay::MakeArt(RectSpec(10, 5))), 2, 3, 4);
    EXPECT_DOUBLE_EQ(tmp->prWidth(), 20);
    EXPECT_EQ(tmp->prX(), 3);
    EXPECT_TRUE(effect_->parts.empty());
    EXPECT_TRUE(OGlobal::LocalCache().empty()) << "no effect, no cache";

    // The inner row places itself at (0, 0); the outer row's 12 and 7 are what the finished
    // element reports.
    auto placed = ElementRow::Build(
        Array({ODisplay::IDisplayObjectMake(),
               Array({ODisplay::OBitmapMake(), RectSpec(4, 4), 1, "REC", "c", "f", 1, 0, 0}), 12, 7, "", 0, true}));
    auto* element = dynamic_cast<IDisplayObject*>(placed.get());
    ASSERT_TRUE(element);
    EXPECT_EQ(element->prX(), 12);
    EXPECT_EQ(element->prY(), 7);
}

}  // namespace
