// The art symbols the registry binds: the drawings of the art folder and the font carrier made in code.
// Also writes art-symbols.png, a contact sheet of the silhouettes in their gel colours at the design
// scales 1 and 1.6, the pictures in their own colours and as gel silhouettes, and a tiling of the
// background, for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ArtSymbols.h"
#include "engine/display/DisplayTest.h"
#include "rt/Bitmap.h"
#include "rt/HeadlessHost.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace {

// The silhouettes and the colours the skin draws them in.
struct Silhouette {
    const char* name;
    const char* colour;
};
constexpr std::array SILHOUETTES = {
    Silhouette{"UI_OILeft", "aqua"},
    Silhouette{"UI_OIRight", "aqua"},
    Silhouette{"UI_OIUp", "aqua"},
    Silhouette{"UI_OIDown", "aqua"},
    Silhouette{"UI_OptionsBtn", "green"},
    Silhouette{"UI_InstructionsBtn", "red1"},
    Silhouette{"UI_HighScoresBtn", "magenta"},
    Silhouette{"UI_OFreeze", "blue"},
};
// The pictures shown in their own colours: the share buttons' and the demonstration's hand.
constexpr std::array PICTURES = {"UI_letter_normal",   "UI_letter_pressed",   "UI_twitter_normal", "UI_twitter_pressed",
                                 "UI_facebook_normal", "UI_facebook_pressed", "UI_lib_hand"};
constexpr const char* BACKGROUND = "UI_OBG02";
// The side of the documents' square canvases.
constexpr int ARROW_SIZE = 100;
constexpr int TILE_SIZE = 128;

class ArtSymbolsTest : public DisplayTest {
protected:
    // A registry that has read nothing yet, so every document is loaded by the test that asks for it.
    ArtSymbolsTest() { ResetRegistry(ZORBINTH_DATA_DIR "/art"); }
    ~ArtSymbolsTest() override { ResetRegistry({}); }

    static void ResetRegistry(const std::filesystem::path& artDirectory) {
        rt::ArtRegistry::instance().reset();
        rt::ArtRegistry::instance().setArtDirectory(artDirectory);
        ArtSymbols::Define();
    }

    static std::shared_ptr<rt::DisplayObject> Instance(const char* name) {
        auto artClass = rt::ArtRegistry::instance().find(name);
        return artClass ? artClass->instantiate() : nullptr;
    }

    // The art drawn in its own coordinates onto a size x size canvas: clear, or white for an opaque one.
    static std::shared_ptr<rt::BitmapData> Render(const rt::DisplayObject& art, int size, bool transparent = true) {
        auto bitmap = std::make_shared<rt::BitmapData>(size, size, transparent, transparent ? 0 : 0xFFFFFFFF);
        rt::BitmapData::DrawOptions options;
        options.smoothing = true;
        bitmap->draw(art, options);
        return bitmap;
    }

    // The summed alpha of the pixels for which `inside` holds.
    static double Ink(const rt::BitmapData& bitmap, const std::function<bool(int x, int y)>& inside) {
        double ink = 0;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                if (inside(x, y)) ink += Alpha(bitmap, x, y);
            }
        }
        return ink;
    }

    static int ChannelDifference(std::uint32_t a, std::uint32_t b) {
        int largest = 0;
        for (int shift : {0, 8, 16, 24}) {
            largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        }
        return largest;
    }
};

TEST_F(ArtSymbolsTest, EverySymbolLoadsWithoutComplaintAndGivesAFreshNonEmptyInstancePerCall) {
    std::vector<const char*> names{BACKGROUND, ArtSymbols::FONT};
    for (const Silhouette& silhouette : SILHOUETTES) names.push_back(silhouette.name);
    names.insert(names.end(), PICTURES.begin(), PICTURES.end());
    for (const char* name : names) {
        SCOPED_TRACE(name);
        rt::TraceCapture trace;
        auto first = Instance(name);
        auto second = Instance(name);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        EXPECT_EQ(trace.lines(), std::vector<std::string>{});
        if (std::string_view(name) == ArtSymbols::FONT) continue;  // an empty field has no size until text is set
        rt::Rectangle bounds = first->getBounds(nullptr);
        EXPECT_GT(bounds.width, 0);
        EXPECT_GT(bounds.height, 0);
        int size = static_cast<int>(std::ceil(std::max(bounds.right(), bounds.bottom())));
        EXPECT_GT(Ink(*Render(*first, size), [](int, int) { return true; }), 0);
    }
}

TEST_F(ArtSymbolsTest, ArrowsPointTheirWayWithTheTipAsTheThinEnd) {
    struct Arrow {
        const char* name;
        bool horizontal;
        bool tipAtStart;  // left or top
    };
    for (const Arrow& arrow : {Arrow{"UI_OILeft", true, true}, Arrow{"UI_OIRight", true, false},
                               Arrow{"UI_OIUp", false, true}, Arrow{"UI_OIDown", false, false}}) {
        SCOPED_TRACE(arrow.name);
        auto bitmap = Render(*Instance(arrow.name), ARROW_SIZE);
        int length = arrow.horizontal ? bitmap->width() : bitmap->height();
        auto along = [&](int x, int y) { return arrow.horizontal ? x : y; };
        double start = Ink(*bitmap, [&](int x, int y) { return along(x, y) < length / 3; });
        double end = Ink(*bitmap, [&](int x, int y) { return along(x, y) >= length - length / 3; });
        EXPECT_LT(arrow.tipAtStart ? start : end, 0.5 * (arrow.tipAtStart ? end : start));
    }
}

TEST_F(ArtSymbolsTest, EachArrowIsItsOppositeMirrored) {
    struct Pair {
        const char *first, *second;
        bool horizontal;
    };
    for (const Pair& pair : {Pair{"UI_OILeft", "UI_OIRight", true}, Pair{"UI_OIUp", "UI_OIDown", false}}) {
        SCOPED_TRACE(pair.first);
        auto first = Render(*Instance(pair.first), ARROW_SIZE);
        auto second = Render(*Instance(pair.second), ARROW_SIZE);
        int worst = 0;
        for (int y = 0; y < ARROW_SIZE; ++y) {
            for (int x = 0; x < ARROW_SIZE; ++x) {
                int mx = pair.horizontal ? ARROW_SIZE - 1 - x : x, my = pair.horizontal ? y : ARROW_SIZE - 1 - y;
                worst = std::max(worst, std::abs(int(Alpha(*first, x, y)) - int(Alpha(*second, mx, my))));
            }
        }
        // Only the smoothing of edge pixels may differ between the two sides.
        EXPECT_LE(worst, 32);
    }
}

TEST_F(ArtSymbolsTest, TheHandPointsWithItsFingertipAtTheTouchPointAndItsBoundsAtTheOrigin) {
    auto hand = Instance("UI_lib_hand");
    rt::Rectangle bounds = hand->getBounds(nullptr);
    EXPECT_EQ(bounds.x, 0);
    EXPECT_EQ(bounds.y, 0);
    auto bitmap = Render(*hand, static_cast<int>(std::ceil(std::max(bounds.width, bounds.height))));
    EXPECT_EQ(Alpha(*bitmap, 240, 40), 255) << "the touch point lies on the fingertip";
    // The fingertip is the top of the drawing: nothing lies above it but its own rounded end, which
    // stays within a finger's width of the touch point.
    int top = bitmap->height();
    for (int y = 0; y < bitmap->height() && top == bitmap->height(); ++y) {
        for (int x = 0; x < bitmap->width(); ++x) {
            if (Alpha(*bitmap, x, y) < 128) continue;
            top = y;
            EXPECT_NEAR(x, 240, 30) << "the topmost ink is the fingertip's";
            break;
        }
    }
    EXPECT_NEAR(top, 40, 30);
}

TEST_F(ArtSymbolsTest, TheBackgroundIsAnOpaqueTileThatRepeatsWithoutASeam) {
    auto tile = Instance(BACKGROUND);
    rt::Rectangle bounds = tile->getBounds(nullptr);
    EXPECT_EQ(bounds, (rt::Rectangle{0, 0, TILE_SIZE, TILE_SIZE}));
    auto bitmap = Render(*tile, TILE_SIZE, false);
    int last = bitmap->width() - 1;
    int worst = 0;
    for (int i = 0; i <= last; ++i) {
        worst = std::max(worst, ChannelDifference(bitmap->getPixel32(0, i), bitmap->getPixel32(last, i)));
        worst = std::max(worst, ChannelDifference(bitmap->getPixel32(i, 0), bitmap->getPixel32(i, last)));
    }
    EXPECT_LE(worst, 6);
    // Drawn on white, a tile with gaps in its cover would show them as bright pixels.
    EXPECT_EQ(Ink(*bitmap, [&](int x, int y) { return (bitmap->getPixel(x, y) & 0xFF) > 0xC0; }), 0);
}

TEST_F(ArtSymbolsTest, TheFontCarriersFirstChildIsATextFieldInTheShippedFamily) {
    auto carrier = std::dynamic_pointer_cast<rt::Sprite>(Instance(ArtSymbols::FONT));
    ASSERT_TRUE(carrier);
    ASSERT_GE(carrier->numChildren(), 1);
    auto field = std::dynamic_pointer_cast<rt::TextField>(carrier->getChildAt(0));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->defaultTextFormat().font, std::string(rt::Fonts::DEFAULT_FAMILY));
    EXPECT_TRUE(rt::Fonts::hasFamily(rt::Fonts::DEFAULT_FAMILY));
}

TEST_F(ArtSymbolsTest, WritesAContactSheetOfTheSilhouettesThePicturesAndTheBackground) {
    constexpr double CELL = 90, BOX = 70;
    rt::HeadlessHost host(1200, 720);
    host.stage().setColor(0x1C2338);
    double top = 10;
    // A row of gel silhouettes fitted into BOX, one per (name, colour).
    auto gelRow = [&](const std::vector<Silhouette>& symbols) {
        auto row = std::make_shared<rt::Sprite>();
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            rt::Value art = rt::Value(rt::ArtRegistry::instance().find(symbols[i].name));
            row->addChild(ElementRow::Build(
                Array({ODisplay::OBitmapSpriteFillRect(), BOX, BOX, Array({ODisplay::SpriteLib(), art}), "GEL",
                       symbols[i].colour, "text 60", 1, 10 + CELL * i, 0, "", 0, true})));
        }
        row->setY(top);
        host.stage().addChild(row);
        top += CELL * OGlobal::Scale();
    };
    for (double scale : {1.0, 1.6}) {
        UseStage(static_cast<int>(800 * scale), static_cast<int>(600 * scale));
        OGlobal::ClearLocalCache();
        gelRow({SILHOUETTES.begin(), SILHOUETTES.end()});
    }
    UseStage(800, 600);
    for (std::size_t i = 0; i < PICTURES.size(); ++i) {
        auto picture = Instance(PICTURES[i]);
        rt::Rectangle bounds = picture->getBounds(nullptr);
        picture->setScale(BOX / std::max(bounds.width, bounds.height));
        picture->setX(10 + CELL * i);
        picture->setY(top);
        host.stage().addChild(picture);
    }
    top += CELL;
    std::vector<Silhouette> pictures;
    for (const char* name : PICTURES) pictures.push_back({name, "yellow"});
    gelRow(pictures);
    auto tile = Render(*Instance(BACKGROUND), TILE_SIZE, false);
    for (int column = 0; column < 3; ++column) {
        for (int line = 0; line < 2; ++line) {
            auto copy = std::make_shared<rt::Bitmap>(tile);
            copy->setX(10 + column * tile->width());
            copy->setY(top + line * tile->height());
            host.stage().addChild(copy);
        }
    }
    host.runFrames(1);
    std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
    ASSERT_TRUE(host.writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/art-symbols.png"));
}

}  // namespace
