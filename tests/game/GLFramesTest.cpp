// The skin's frames and rings: the corner, border, filters and strengths each draws with, where it
// places itself, and the square ring's hole.
#include <vector>

#include "GLRows.h"
#include "GLTest.h"
#include "engine/display/OBitmap.h"
#include "engine/display/OSprite.h"

namespace {

using V = rt::Value;

// Adds nothing to GLTest and only names the suite. The tests read Look().parts, which gains an
// entry for each part drawn, in order, so an index there has a meaning only when counted from the
// last clear or from the start of the test.
class SkinFrames : public GLTest {};

TEST_F(SkinFrames, FramesRingInBorderAndFillInSpanelWithTheirOwnCornerAndBorder) {
    struct Case {
        const char* what;
        // An initializer_list only refers to its cells. Brace-initialising the array keeps them
        // alive as long as cases itself; a Case handed out of the test would be left dangling.
        std::initializer_list<V> cells;
        double corner, border;
    };
    // The first two makers bring their own corner and border; Frame takes them from its last two
    // cells, here 30 and 7.
    const Case cases[] = {
        {"BigFrame", {GL::BigFrame(), 300, 200, "red", "blue", 0, 0}, 64, 8},
        {"SmallFrame", {GL::SmallFrame(), 300, 200, "red", "blue", 0, 0}, 24, 5},
        {"Frame", {GL::Frame(), 300, 200, "red", "blue", 0, 0, 30, 7}, 30, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Look().parts.clear();
        Make<OBitmap>(c.cells);
        // Guards the indexing below; a failure here ends the whole test, so later rows are not
        // tried.
        ASSERT_EQ(Look().parts.size(), 2u);
        const LookRecorder::Part &ring = Look().parts[0], &fill = Look().parts[1];
        EXPECT_EQ(ring.spec[0], ODisplay::SpriteRoundBorder());
        EXPECT_EQ(ring.Cell(3), c.corner);
        EXPECT_EQ(ring.Cell(4), c.border);
        EXPECT_EQ((std::vector<std::string>{ring.colour, ring.filter, fill.colour, fill.filter}),
                  (std::vector<std::string>{"red", "border", "blue", "spanel ns"}));
        EXPECT_EQ(ring.strength, 1);
        EXPECT_EQ(fill.strength, 1);
        // The fill starts where the ring's left border ends: at 8, 5 and 7 for the three rows.
        EXPECT_EQ(fill.x, c.border) << "the fill lies in the ring's hole";
    }
}

TEST_F(SkinFrames, RingsAreOnePartInBorder) {
    // Both pairs must have the same type for the list to be deduced, hence 6.0 and 4.0, not a mix
    // with integers.
    for (auto [maker, width] : {std::pair{GL::SmallBorder(), 6.0}, std::pair{GL::MySmallBorder(), 4.0}}) {
        Look().parts.clear();
        Make<OBitmap>({maker, 200, 50, "green", 0, 0});
        ASSERT_EQ(Look().parts.size(), 1u);
        const LookRecorder::Part& ring = Look().parts[0];
        EXPECT_EQ(ring.spec[0], ODisplay::SpriteRoundBorder());
        EXPECT_EQ(ring.Cell(3), 24);
        EXPECT_EQ(ring.Cell(4), width);
        EXPECT_EQ(ring.filter, "border");
        EXPECT_EQ(ring.colour, "green");
    }
}

TEST_F(SkinFrames, FramesSnapToWholePixelsButTheActiveFrameSitsWhereItIsTold) {
    // At 1.6 the position (10.3, 20.2) falls on 16.48 and 32.32 screen pixels, so snapping has
    // something to change.
    UseHost(1280, 960);  // scale 1.6
    auto frame = Make<OBitmap>({GL::SmallFrame(), 100, 60, "red", "red", 10.3, 20.2});
    EXPECT_EQ(frame->prX(), OGlobal::ScaleFloor(10.3));
    EXPECT_EQ(frame->prY(), OGlobal::ScaleFloor(20.2));
    auto active = Make<OSprite>({GL::ActiveFrame(), 100, 60, "aqua", 10.3, 20.2});
    EXPECT_EQ(active->prX(), 10.3);
    EXPECT_EQ(active->prY(), 20.2);
    ASSERT_EQ(active->numChildren(), 1);
    auto inside = std::dynamic_pointer_cast<OBitmap>(active->getChildAt(0));
    ASSERT_TRUE(inside);
    // The sprite alone carries the offset; an offset here as well would count twice.
    EXPECT_EQ(inside->prX(), 0);
    // The parts are not cleared in this test, so 0 and 1 belong to the small frame and the active
    // frame's begin at 2.
    const LookRecorder::Part &ring = Look().parts[2], &fill = Look().parts[3];
    EXPECT_EQ(ring.Cell(3), 20);
    EXPECT_EQ(ring.Cell(4), 3);
    EXPECT_EQ(ring.colour, "aqua");
    EXPECT_EQ(fill.colour, "aqua");
}

TEST_F(SkinFrames, TheSquareRingIsAHalfStrengthRingWithAHoleDrawnAnewEachTime) {
    auto ring = Make<OBitmap>({GL::SmallRectBorder(), 100, 60, "yellow", 0, 0});
    auto again = Make<OBitmap>({GL::SmallRectBorder(), 100, 60, "yellow", 0, 0});
    ASSERT_EQ(Look().parts.size(), 2u) << "art made at run time bypasses the cache";
    EXPECT_EQ(Look().parts[0].strength, 0.5);
    EXPECT_EQ(Look().parts[0].filter, "border");
    const OBM& art = *ring->prOBM();
    EXPECT_NEAR(art.iWidth, 100, 0.5);
    // Turns a point of the art into a pixel of its bitmap, whose first pixel lies at (iX, iY):
    // with iX at -3, x 2 would read column 5.
    auto alphaAt = [&](double x, double y) { return Alpha(*art.iBM, int(x - art.iX), int(y - art.iY)); };
    // Half strength is not half opacity: that would give about 128 here.
    EXPECT_GT(alphaAt(2, 30), 200u) << "the ring";
    EXPECT_EQ(alphaAt(50, 30), 0u) << "the hole";
}

// A message of two lines gets one plate behind both, so the lines' paddings never darken twice where
// they meet, and nothing of the message moves.
TEST_F(SkinFrames, APlateLiesBehindAllThatAGroupShowsAndMovesNothing) {
    auto group = std::make_shared<OSprite>();
    // The second line starts at 40 while the first is 50 high, so the two overlap by 10.
    for (double y : {0.0, 40.0}) group->addChild(gl::Build({GL::Header(), 300, 50, "yellow", "Level", 0, y}));
    const rt::Rectangle before = group->getBounds(nullptr);
    const double firstY = group->getChildAt(0)->y();
    GL::PlateBehind(*group);
    // The plate goes in at index 0, beneath the lines, which moves the former first line to index
    // 1.
    ASSERT_EQ(group->numChildren(), 3);
    EXPECT_DOUBLE_EQ(group->getChildAt(1)->y(), firstY);
    const rt::Rectangle plate = group->getChildAt(0)->getBounds(group.get());
    EXPECT_EQ(plate, before);
    EXPECT_EQ(group->getBounds(nullptr), before);

    auto empty = std::make_shared<OSprite>();
    GL::PlateBehind(*empty);
    EXPECT_EQ(empty->numChildren(), 0) << "nothing to lay a plate behind";
}


}  // namespace
