// An opaque bitmap over most of a band hides what is drawn before it: the pass leaves out what lies
// wholly under it and must still show what a pass drawing everything shows.
#include <cairo.h>

#include <functional>
#include <ostream>
#include <string>

#include "RenderFixture.h"
#include "rt/Bitmap.h"
#include "rt/filters/GlowFilter.h"

namespace rt::test {
namespace {

constexpr int side = 100;

// A stage whose picture, in a holder with a scroll rectangle ending between pixels, covers all of it
// but the right-hand columns; things lie under the picture and one lies over it.
struct CoveredStage {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(side, side);
    std::shared_ptr<Sprite> under = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(60, 60, false, 0x3080C0);
    std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(pixels, PixelSnapping::Auto, true);

    CoveredStage() {
        stage->setColor(0xFFFFFF);
        pixels->fillRect({10, 10, 20, 20}, 0xFFC04020);
        stage->addChild(under);
        holder->addChild(picture);
        holder->setScrollRect(Rectangle{0, 0, 90.5, side});
        picture->setScale(1.75);
        stage->addChild(holder);
        stage->addChild(filledRect(70, 70, 10, 10, 0x00FF00));
    }
};

struct Case {
    std::string name;
    std::function<void(CoveredStage&)> setUp;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case cases[] = {
    {"NothingUnder", [](CoveredStage&) {}},
    {"ShapeWhollyUnder", [](CoveredStage& s) { s.under->addChild(filledRect(10, 10, 30, 30, 0xFF0000)); }},
    {"ShapeReachingOut", [](CoveredStage& s) { s.under->addChild(filledRect(80, 20, 20, 30, 0xFF0000)); }},
    {"MaskedShapeReachingOut",
     [](CoveredStage& s) {
         auto masked = filledRect(50, 50, 50, 20, 0x0000FF);
         auto mask = filledRect(60, 50, 40, 10, 0);
         masked->setMask(mask);
         s.under->addChild(masked);
         s.under->addChild(mask);
     }},
    {"GlowReachingOut",
     [](CoveredStage& s) {
         auto glowing = filledRect(82, 40, 6, 6, 0xFFFF00);
         glowing->setFilters({std::make_shared<GlowFilter>(0xFF8800, 1, 12, 12, 2)});
         s.under->addChild(glowing);
     }},
    {"PictureMovedBetweenPixels", [](CoveredStage& s) { s.picture->setX(-0.4); }},
    {"PictureShrunk", [](CoveredStage& s) { s.picture->setScale(0.9); }},
};

struct OpaqueCoverTest : ::testing::TestWithParam<Case> {
    CoveredStage scene;
    Renderer renderer, reference;
    BitmapData frame{side, side, true, 0};
    BitmapData everything{side, side, true, 0};

    // The stage drawn by a pass over everything, in the order of the tree, over the stage's colour.
    void drawEverything() {
        everything.fillRect({0, 0, side, side}, 0xFF000000 | scene.stage->color());
        cairo_t* cr = cairo_create(everything.surface());
        reference.draw(*scene.stage, cr, {}, {});
        cairo_destroy(cr);
        everything.markChanged();
    }
};

TEST_P(OpaqueCoverTest, ShowsWhatDrawingEverythingShows) {
    GetParam().setUp(scene);
    renderer.setBands(1);  // resampled rows then start where the other pass starts them
    // The second frame at a scale draws the picture from its scaled copy; both passes see it.
    for (int frameNumber = 0; frameNumber < 3; ++frameNumber) {
        renderer.render(*scene.stage, frame);
        drawEverything();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                ASSERT_EQ(frame.getPixel32(x, y), everything.getPixel32(x, y)) << "frame " << frameNumber << " at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachCase, OpaqueCoverTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

TEST(OpaqueCover, WhatLiesWhollyUnderItIsNotDrawn) {
    auto objectsDrawn = [](int hidden) {
        CoveredStage scene;
        for (int i = 0; i < hidden; ++i) scene.under->addChild(filledRect(5 + i, 5 + i, 20, 20, 0xFF0000));
        Renderer renderer;
        BitmapData frame(side, side, true, 0);
        renderer.render(*scene.stage, frame);
        return renderer.stats().objectsDrawn;
    };
    EXPECT_EQ(objectsDrawn(20), objectsDrawn(0));
}

}  // namespace
}  // namespace rt::test
