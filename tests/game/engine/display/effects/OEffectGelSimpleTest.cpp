// The gel look: its colours, filters and padding, and the presets that the skin registers.
#include <gtest/gtest.h>

#include "../DisplayTest.h"
#include "engine/display/OBitmap.h"
#include "engine/display/ODisplay.h"
#include "engine/display/effects/OEffectGelSimple.h"
#include "engine/display/effects/OEffects.h"
#include "rt/filters/DropShadowFilter.h"
#include "rt/filters/GlowFilter.h"

namespace {

class OEffectGelSimpleTest : public DisplayTest {
protected:
    // The one shared GEL effect. Its colour and filters stay as the last Init left them, even
    // across tests, so a test calls Init, or makes a bitmap that does, before it reads them.
    static OEffectGelSimple& Gel() { return static_cast<OEffectGelSimple&>(*OEffects::GetEffect("GEL")); }
};

TEST_F(OEffectGelSimpleTest, ColoursGiveTheArtShadowAndGlowTones) {
    struct Case {
        const char* colour;
        std::uint32_t art, shadow, innerGlow, outerGlow;
    };
    // A bare hue brings a saturation that depends on the hue: at 0 it is 0.5, so 255 * 0.5 = 127.5
    // is cut to 0x7F; at 45 it is 0.55, so 255 * 0.45 = 114.75 is cut to 0x72. The row "45,0.55,1"
    // spells out the same colour. The shadow has half the art's brightness, and the inner glow
    // half the outer one's.
    const Case cases[] = {
        {"red", 0xFC7E7E, 0x7E3F3F, 0x4C0707, 0x990F0F},       {"white", 0xF7F7F7, 0x7B7B7B, 0x595959, 0xB2B2B2},
        {"0", 0xFF7F7F, 0x7F3F3F, 0x260000, 0x4C0000},         {"45", 0xFFDB72, 0x7F6D39, 0x261C00, 0x4C3900},
        {"330", 0xFF99CC, 0x7F4C66, 0x260013, 0x4C0026},       {"360", 0xFF7F7F, 0x7F3F3F, 0x260000, 0x4C0000},
        {"45,0.55,1", 0xFFDB72, 0x7F6D39, 0x261C00, 0x4C3900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        Gel().Init(c.colour, "border");
        EXPECT_EQ(Gel().iColor(), c.art);
        EXPECT_EQ(Gel().iF0S()->color(), c.shadow);
        EXPECT_EQ(Gel().iF1G0()->color(), c.innerGlow);
        EXPECT_EQ(Gel().iF1G1()->color(), c.outerGlow);
    }
}

TEST_F(OEffectGelSimpleTest, FiltersFollowTheScaleAndTheStrength) {
    UseStage(1600, 1200);
    // The stage is twice 800 x 600, so the scale is 2, and the strength of 0.5 cancels it:
    // distances and the outer blur come out at their unit values.
    Gel().Init("red", "text 40", 0.5);
    EXPECT_EQ(Gel().iBorder(), 8) << "8 units x 2 x 0.5";
    EXPECT_DOUBLE_EQ(Gel().iF0S()->distance(), 4);
    EXPECT_DOUBLE_EQ(Gel().iF0S()->angle(), 90);
    EXPECT_DOUBLE_EQ(Gel().iF1G1()->blurX(), 4);
    EXPECT_DOUBLE_EQ(Gel().iF1G0()->blurX(), 0.8) << "fixed in pixels";
    EXPECT_DOUBLE_EQ(Gel().iF0S()->blurX(), 2) << "fixed in pixels";
    EXPECT_TRUE(Gel().iF1G0()->inner());
    EXPECT_FALSE(Gel().iF1G1()->inner());
}

TEST_F(OEffectGelSimpleTest, PaddingIsWholePixelsRoundedUp) {
    const struct {
        int stageWidth, stageHeight;
        // The border's 8 units times the scale: 480 / 800 = 0.6 gives 4.8, rounded up to 5, and
        // 1200 / 800 = 1.5 gives exactly 12.
        double padding;
    } cases[] = {{480, 360, 5}, {1200, 900, 12}, {800, 600, 8}};
    for (const auto& c : cases) {
        UseStage(c.stageWidth, c.stageHeight);
        OGlobal::ClearLocalCache();  // the key does not hold the scale, which is set once per run
        auto obm = OEffects::Make(GelRow(RectSpec(20, 20), "red", "border"));
        auto plain = OBM::Make(RectSpec(20, 20));
        EXPECT_EQ(Gel().iBorder(), c.padding) << "scale " << OGlobal::Scale();
        // The padding is added on both sides, so the canvas grows by twice its size.
        EXPECT_EQ(obm->iBM->width(), plain->iBM->width() + 2 * c.padding);
        EXPECT_DOUBLE_EQ(obm->iX, plain->iX - c.padding);
        EXPECT_DOUBLE_EQ(obm->iWidth, plain->iWidth) << "the logical size stays the art's";
    }
}

TEST_F(OEffectGelSimpleTest, ARedBorderedRectHasItsCanvasAndItsColourInside) {
    auto element = std::dynamic_pointer_cast<OBitmap>(ElementRow::Build(GelRow(RectSpec(20, 20), "red", "border")));
    ASSERT_TRUE(element && element->prOBM());
    const rt::BitmapData& bitmap = *element->bitmapData();
    EXPECT_EQ(bitmap.width(), 40) << "20 + 4 for the art, 2 x 8 padding";
    EXPECT_EQ(bitmap.height(), 40);
    // Eight pixels of padding and one of the art's own margin lie left of the origin, so the rect
    // starts at pixel 9 and its middle is pixel 19.
    EXPECT_DOUBLE_EQ(element->x(), -9);
    EXPECT_EQ(element->prWidth(), 20);
    EXPECT_EQ(bitmap.getPixel32(19, 19), 0xFFFC7E7Eu);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0u) << "the glow does not reach the corner";
    EXPECT_GT(Alpha(bitmap, 19, 6), 0u) << "the outer glow above the art";
}

// The outer glow is the same above and below a shape; a shadow at 60 degrees darkens below only.
TEST_F(OEffectGelSimpleTest, NoShadowPresetsDrawNoShadow) {
    for (const char* filter : {"border", "border ns", "spanel ns", "bpanel ns"}) {
        SCOPED_TRACE(filter);
        auto obm = OEffects::Make(GelRow(RectSpec(20, 20), "red", filter));
        const rt::BitmapData& bitmap = *obm->iBM;
        // The first and last rows of the 20-unit rect at scale 1. For "border" they are 9 and 28,
        // so equal steps away from them compare matching spots above and below.
        int centre = bitmap.width() / 2, top = -static_cast<int>(obm->iY), bottom = top + 19;
        bool shadowless = std::string_view(filter).ends_with(" ns");
        EXPECT_EQ(Gel().iF0S()->distance() > 0, !shadowless);
        // Four pixels stay inside even the smallest padding here, 8, so each read is on the
        // canvas.
        for (int away = 1; away <= 4; ++away) {
            std::uint32_t above = bitmap.getPixel32(centre, top - away),
                          below = bitmap.getPixel32(centre, bottom + away);
            if (shadowless) {
                EXPECT_EQ(above, below) << away << " pixels away";
            }
        }
        if (!shadowless) {
            EXPECT_NE(bitmap.getPixel32(centre, top - 2), bitmap.getPixel32(centre, bottom + 2));
        }
    }
}

TEST_F(OEffectGelSimpleTest, UnknownFiltersAndColoursKeepThePreviousLook) {
    Gel().Init("green", "border");
    // One bad part refuses the whole call: "red" is a good colour, but with the unknown "text 10"
    // even the colour stays green. The others are an unknown name, a number that is not finite and
    // a list with two parts instead of three.
    for (auto [colour, filter] : {std::pair{"red", "text 10"}, std::pair{"rouge", "border"},
                                  std::pair{"Infinity", "border"}, std::pair{"45,0.5", "border"}}) {
        Gel().Init(colour, filter);
        EXPECT_EQ(Gel().iColor(), 0x7EFC7Eu) << colour << " / " << filter;
        EXPECT_EQ(Gel().iBorder(), 8);
    }
    // -30 wraps to 330, which gives the same 0xFF99CC as that hue does in the colour test above.
    Gel().Init("-30", "border");
    EXPECT_EQ(Gel().iColor(), 0xFF99CCu) << "a negative hue wraps round like any other";
    Gel().Init("", "spanel ns");
    EXPECT_EQ(Gel().iColor(), 0xFF7F7Fu) << "an empty colour is hue 0";
    EXPECT_EQ(Gel().iBorder(), 16);
}

TEST_F(OEffectGelSimpleTest, TheSkinRegistersThirteenColoursAndFifteenFilters) {
    ASSERT_TRUE(GL::iRegistered());
    const char* colours[] = {"red",   "red1", "yellow", "yellow1", "green",    "green1", "aqua",
                             "aqua1", "blue", "blue1",  "magenta", "magenta1", "white"};
    const char* filters[] = {"bpanel",  "text 18", "text 20",   "text 30",   "text 40",
                             "text 50", "text 60", "text 70",   "text 80",   "text 90",
                             "spanel",  "border",  "bpanel ns", "spanel ns", "border ns"};
    // The first twelve names stand 30 degrees apart in this order, so "yellow" at index 2 is hue
    // 60. White comes last and is left out because it is not on the hue circle.
    for (int hue = 0; hue < 12; ++hue) {
        Gel().Init(colours[hue], "border");
        EXPECT_EQ(Gel().iF1G1()->color(), ODisplay::HSBToRGB(hue * 30, 0.9, 0.6)) << colours[hue];
    }
    // An unknown filter keeps the previous look, so the art turns white only if the filter exists.
    // Going back to magenta after each one stops a leftover white from hiding a missing preset.
    Gel().Init("magenta", "text 60");
    for (const char* filter : filters) {
        Gel().Init("white", filter);
        EXPECT_EQ(Gel().iColor(), 0xF7F7F7u) << filter << " resolves";
        Gel().Init("magenta", "text 60");
    }
    // These are unit values, which hold at scale 1 and full strength. The " ns" preset has no
    // shadow because its distance is 0, whatever its angle.
    const struct {
        const char* filter;
        double padding, distance, angle;
    } presets[] = {{"border", 8, 3, 60}, {"spanel ns", 16, 0, 90}, {"bpanel", 24, 16, 90}, {"text 90", 16, 8, 90}};
    for (const auto& p : presets) {
        Gel().Init("red", p.filter);
        EXPECT_EQ(Gel().iBorder(), p.padding) << p.filter;
        EXPECT_EQ(Gel().iF0S()->distance(), p.distance) << p.filter;
        EXPECT_EQ(Gel().iF0S()->angle(), p.angle) << p.filter;
    }
}

// Each text preset comes in two more families: "caption", the art and its shadow in a darker tone of
// the same hue, and "plate", the art over a dim black plate that fills its padded canvas.
TEST_F(OEffectGelSimpleTest, CaptionAndPlatePresetsShadeTheArtOrLayItOnAPlate) {
    ASSERT_TRUE(GL::iRegistered());
    const struct {
        const char* filter;
        std::uint32_t art, shadow;
        double plate;
    } cases[] = {
        {"text 50", ODisplay::HSBToRGB(0, 0.5, 0.99), ODisplay::HSBToRGB(0, 0.5, 0.495), 0},
        {"caption 50", ODisplay::HSBToRGB(0, 0.5, 0.99 * 0.45), ODisplay::HSBToRGB(0, 0.5, 0.99 * 0.225), 0},
        {"plate 50", ODisplay::HSBToRGB(0, 0.5, 0.99), ODisplay::HSBToRGB(0, 0.5, 0.495), 0.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        OGlobal::ClearLocalCache();
        auto obm = OEffects::Make(GelRow(RectSpec(20, 20), "red", c.filter));
        EXPECT_EQ(Gel().iColor(), c.art);
        EXPECT_EQ(Gel().iF0S()->color(), c.shadow);
        EXPECT_EQ(Gel().iF1G1()->color(), 0x990F0Fu) << "the glows keep their tone";
        EXPECT_EQ(Gel().iBorder(), 12) << "the padding of the size";
        EXPECT_EQ(Gel().iPlate(), c.plate);
        const rt::BitmapData& bitmap = *obm->iBM;
        // Ten pixels in from the rect's left edge is the middle of its 20 units, well away from
        // the glows at the sides.
        const int middle = bitmap.height() / 2, inside = -static_cast<int>(obm->iX) + 10;
        EXPECT_EQ(bitmap.getPixel32(inside, middle), 0xFF000000u | c.art) << "the art lies over the plate";
        // Column 1 lies in the padding, far from the art, so its opacity comes from the plate: 0.7
        // * 255 = 178.5, give or take 3. Without a plate it must be close to 0, which also shows
        // that the glow fades out before the edge.
        EXPECT_NEAR(Alpha(bitmap, 1, middle), c.plate * 255, 3) << "the plate reaches the canvas's edge";
        EXPECT_EQ(Alpha(bitmap, 0, 0), 0u) << "its corners are rounded";
    }
}

}  // namespace
