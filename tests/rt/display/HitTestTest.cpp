#include <gtest/gtest.h>

#include <limits>

#include "rt/Bitmap.h"
#include "rt/HitTest.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Trace.h"

namespace rt {
namespace {

// A ring: two circles in one even-odd fill, centred on (50, 50), radii 40 and 20.
void drawRing(Graphics& g) {
    g.beginFill(0x00FF00);
    g.drawCircle(50, 50, 40);
    g.drawCircle(50, 50, 20);
    g.endFill();
}

TEST(ShapeHitTest, ExactFillAgainstBoundingBox) {
    auto ring = std::make_shared<Shape>();
    drawRing(ring->graphics());
    ring->setX(100);
    struct Case {
        double x, y;
        bool exact, box;
    } cases[] = {
        {150, 50, false, true},  // in the hole
        {180, 50, true, true},   // on the ring
        {112, 12, false, true},  // box corner outside the circle
        {195, 50, false, false}, // outside everything
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ring->hitTestPoint(c.x, c.y, true), c.exact) << c.x << "," << c.y;
        EXPECT_EQ(ring->hitTestPoint(c.x, c.y, false), c.box) << c.x << "," << c.y;
    }
}

TEST(ShapeHitTest, LinesCountWithTheirThickness) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().lineStyle(10, 0);
    shape->graphics().moveTo(0, 0);
    shape->graphics().lineTo(100, 0);
    EXPECT_TRUE(shape->hitTestPoint(50, 4.9, true));
    EXPECT_TRUE(shape->hitTestPoint(-4, 0, true));  // round cap
    EXPECT_FALSE(shape->hitTestPoint(50, 5.5, true));
}

TEST(ShapeHitTest, ScaledAndRotatedParents) {
    auto holder = std::make_shared<Sprite>();
    auto ring = std::make_shared<Shape>();
    drawRing(ring->graphics());
    holder->addChild(ring);
    holder->setScale(2);
    holder->setRotation(90);
    // Local (80, 50) on the ring goes to (-100, 160) after scaling by 2 and turning a quarter.
    EXPECT_TRUE(ring->hitTestPoint(-100, 160, true));
    EXPECT_FALSE(ring->hitTestPoint(-100, 100, true));  // the hole's centre
}

struct StageHitTest : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    std::shared_ptr<Shape> face = std::make_shared<Shape>();

    void SetUp() override {
        face->graphics().beginFill(0xFF0000);
        face->graphics().drawRect(0, 0, 100, 50);
        button->addChild(face);
        stage->addChild(button);
    }
    DisplayObject* at(double x, double y) { return hitTestStage(*stage, x, y).get(); }
};

TEST_F(StageHitTest, ContentHitGoesToTheNearestInteractiveAncestor) {
    EXPECT_EQ(at(10, 10), button.get());
    EXPECT_EQ(at(150, 10), stage.get());
    button->setAlpha(0);  // alpha-0 objects are hit
    EXPECT_EQ(at(10, 10), button.get());
    button->setVisible(false);
    EXPECT_EQ(at(10, 10), stage.get());
}

TEST_F(StageHitTest, MouseChildrenAndMouseEnabled) {
    auto inner = std::make_shared<Sprite>();
    inner->graphics().beginFill(0);
    inner->graphics().drawRect(0, 0, 20, 20);
    button->addChild(inner);
    auto below = std::make_shared<Sprite>();
    below->graphics().beginFill(0);
    below->graphics().drawRect(0, 0, 400, 300);
    stage->addChildAt(below, 0);

    EXPECT_EQ(at(5, 5), inner.get());
    button->setMouseChildren(false);
    EXPECT_EQ(at(5, 5), button.get());
    button->setMouseChildren(true);
    button->setMouseEnabled(false);
    EXPECT_EQ(at(5, 5), inner.get());    // enabled children still take their hits
    EXPECT_EQ(at(50, 30), below.get());  // the disabled button's own content lets the point through
    inner->setMouseEnabled(false);
    EXPECT_EQ(at(5, 5), below.get());
}

TEST_F(StageHitTest, HiddenHitAreaServesAndIsNeverHitItself) {
    auto area = std::make_shared<Sprite>();
    area->graphics().beginFill(0);
    area->graphics().drawRect(200, 0, 50, 50);
    area->setVisible(false);
    button->addChild(area);
    button->setHitArea(area);
    EXPECT_EQ(at(220, 20), button.get());
    EXPECT_EQ(at(10, 10), stage.get());  // the face no longer counts
    button->setHitArea(nullptr);
    EXPECT_EQ(at(10, 10), button.get());
}

TEST_F(StageHitTest, MasksAndScrollRectanglesClipHits) {
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 30, 30);
    stage->addChild(mask);
    button->setMask(mask);
    EXPECT_EQ(at(10, 10), button.get());
    EXPECT_EQ(at(50, 10), stage.get());
    button->setMask(nullptr);
    EXPECT_EQ(at(10, 10), stage.get());  // no longer a mask: the shape itself lies on top, the stage owns it

    stage->removeChild(mask.get());
    button->setScrollRect(Rectangle{50, 0, 40, 40});
    EXPECT_EQ(at(10, 10), button.get());  // shows content from x = 50 on
    EXPECT_EQ(at(45, 10), stage.get());   // beyond the scroll rectangle's width
}

TEST_F(StageHitTest, BitmapsAreHitOnTheirWholeRectangle) {
    auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, true, 0));
    bitmap->setX(300);
    button->addChild(bitmap);
    EXPECT_EQ(at(305, 5), button.get());
}

TEST_F(StageHitTest, NonFinitePointHitsOnlyTheStage) {
    TraceCapture capture;
    EXPECT_EQ(at(std::numeric_limits<double>::quiet_NaN(), 5), stage.get());
    EXPECT_TRUE(capture.contains("non-finite"));
}

}  // namespace
}  // namespace rt
