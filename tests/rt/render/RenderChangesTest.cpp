/*
 * Checks that redrawing just the changed areas gives the same frame as drawing everything. The
 * parameterised test builds a Scene, lets two renderers settle on it, applies one Change, and
 * compares the incrementally updated frame with one rendered whole. The remaining tests use a
 * plain fixture to look at the returned rectangles themselves: none without a change, tight ones
 * after a move, and a single one when the frame must be drawn whole. Both parts rely on the same
 * renderer and frame being used from call to call, since the changes are relative to the previous
 * frame.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "RenderFixture.h"
#include "rt/Bitmap.h"
#include "rt/TextField.h"
#include "rt/filters/GlowFilter.h"

namespace rt::test {
namespace {

void place(DisplayObject& object, double x, double y) {
    object.setX(x);
    object.setY(y);
}

// A stage with one of each kind of drawing; each case changes one thing, redraws only what changed
// and must then show what a whole frame shows.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(120, 100);
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(24, 24, false, 0x3080C0);
    std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(pixels, PixelSnapping::Auto, true);
    std::shared_ptr<Shape> box = filledRect(0, 0, 20, 20, 0xFF0000);
    std::shared_ptr<Shape> cover = filledRect(60, 0, 30, 30, 0x00FF00);
    // Lies wholly inside the cover, 65..75 within 60..90 across and 5..15 within 0..30 down, and
    // is added before it. It therefore stays hidden until a case changes the order or the cover's
    // blending.
    std::shared_ptr<Shape> underCover = filledRect(65, 5, 10, 10, 0x0000FF);
    std::shared_ptr<Sprite> glowing = std::make_shared<Sprite>();
    // Starts at x = 10, beyond the parent's own 8-pixel square, so moving or removing it changes
    // the outline that the parent's glow follows.
    std::shared_ptr<Shape> glowingChild = filledRect(10, 0, 8, 8, 0xFFFF00);
    std::shared_ptr<Sprite> masked = std::make_shared<Sprite>();
    std::shared_ptr<Shape> mask = filledRect(0, 0, 10, 10, 0);
    std::shared_ptr<Sprite> scrolled = std::make_shared<Sprite>();
    std::shared_ptr<TextField> text = std::make_shared<TextField>();
    std::shared_ptr<Sprite> patterned = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> pattern = std::make_shared<BitmapData>(4, 4, false, 0xC0C000);

    Scene() {
        stage->setColor(0xFFFFFF);
        picture->setScale(1.5);
        // The 24-pixel bitmap at scale 1.5 is 36 pixels a side and covers 4..40 by 60..96, within
        // the stage.
        place(*picture, 4, 60);
        place(*box, 10, 10);
        stage->addChild(picture);
        stage->addChild(box);
        stage->addChild(underCover);
        stage->addChild(cover);

        glowing->graphics().beginFill(0x800080);
        glowing->graphics().drawRect(0, 0, 8, 8);
        glowing->addChild(glowingChild);
        glowing->setFilters({std::make_shared<GlowFilter>(0xFF8800, 1, 8, 8, 2)});
        place(*glowing, 40, 40);
        stage->addChild(glowing);

        masked->graphics().beginFill(0x008080);
        masked->graphics().drawRect(0, 0, 20, 20);
        place(*masked, 95, 40);
        place(*mask, 95, 40);
        // The mask covers a 10 by 10 corner of the 20 by 20 square. It is a sibling, not a child,
        // so a case can move it while the masked object stays where it is.
        masked->setMask(mask);
        stage->addChild(masked);
        stage->addChild(mask);

        scrolled->graphics().beginFill(0x404040);
        scrolled->graphics().drawCircle(10, 10, 10);
        // Cuts the circle, 20 pixels across, down to a 12 by 12 window, so shifting or removing
        // the rectangle shows other parts of it.
        scrolled->setScrollRect(Rectangle{0, 0, 12, 12});
        place(*scrolled, 95, 75);
        stage->addChild(scrolled);

        text->setText("Go");
        place(*text, 40, 70);
        stage->addChild(text);

        patterned->graphics().beginBitmapFill(pattern);
        patterned->graphics().drawRect(0, 0, 12, 12);
        place(*patterned, 40, 5);
        stage->addChild(patterned);
    }
};

// One case of the parameterised test. The name becomes part of the test's name, so GoogleTest
// needs it to be unique and made of letters and digits, without spaces.
struct Change {
    std::string name;
    std::function<void(Scene&)> apply;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Change. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// Each entry must make the renderer report at least one redrawn area, even if nothing visible
// changes. ChangedUnderAnOpaqueCover moves its box from 65..75 to 68..78, still beneath the cover
// at 60..90, and is held to the same expectation.
const Change changes[] = {
    {"Moved", [](Scene& s) { s.box->setX(14.5); }},
    {"MovedOffTheStage", [](Scene& s) { s.box->setX(-40); }},
    {"Rotated", [](Scene& s) { s.box->setRotation(30); }},
    {"Scaled", [](Scene& s) { s.picture->setScale(1.2); }},
    {"Faded", [](Scene& s) { s.box->setAlpha(0.4); }},
    {"Hidden", [](Scene& s) { s.box->setVisible(false); }},
    {"Tinted", [](Scene& s) { s.box->setColorTransform({0.5, 1, 1, 1, 0, 80, 0, 0}); }},
    {"Blended", [](Scene& s) { s.cover->setBlendMode(BlendMode::Multiply); }},
    {"Removed", [](Scene& s) { s.stage->removeChild(s.box.get()); }},
    {"Added", [](Scene& s) { s.stage->addChild(filledRect(30, 30, 6, 6, 0x123456)); }},
    {"BroughtToTheFront", [](Scene& s) { s.stage->setChildIndex(s.underCover.get(), s.stage->numChildren() - 1); }},
    {"ChangedUnderAnOpaqueCover", [](Scene& s) { s.underCover->setX(3); }},
    {"GraphicsRedrawn", [](Scene& s) { s.box->graphics().drawCircle(30, 10, 6); }},
    {"BitmapPixelsWritten", [](Scene& s) { s.pixels->fillRect({0, 0, 8, 8}, 0xFFFF0000); }},
    {"BitmapSmoothingTurnedOff", [](Scene& s) { s.picture->setSmoothing(false); }},
    {"BitmapReplaced", [](Scene& s) { s.picture->setBitmapData(std::make_shared<BitmapData>(10, 10, false, 0x00FF00)); }},
    {"BitmapFillPixelsWritten", [](Scene& s) { s.pattern->fillRect({0, 0, 2, 2}, 0xFF0000FF); }},
    {"TextEdited", [](Scene& s) { s.text->setText("Stop"); }},
    {"GlowingChildMoved", [](Scene& s) { s.glowingChild->setX(14); }},
    {"GlowingChildRemoved", [](Scene& s) { s.glowing->removeChild(s.glowingChild.get()); }},
    {"GlowRemoved", [](Scene& s) { s.glowing->setFilters({}); }},
    {"GlowGrown", [](Scene& s) { s.glowing->setFilters({std::make_shared<GlowFilter>(0xFF8800, 1, 16, 16, 2)}); }},
    {"MaskMoved", [](Scene& s) { s.mask->setX(101); }},
    {"MaskRemoved", [](Scene& s) { s.masked->setMask(nullptr); }},
    {"ScrollRectangleShifted", [](Scene& s) { s.scrolled->setScrollRect(Rectangle{6, 6, 12, 12}); }},
    {"ScrollRectangleRemoved", [](Scene& s) { s.scrolled->setScrollRect(std::nullopt); }},
    {"StageColourChanged", [](Scene& s) { s.stage->setColor(0x000000); }},
};

// The largest difference of any channel between two frames.
int largestDifference(const BitmapData& a, const BitmapData& b) {
    // The loops run over the size of the first frame, so both frames must have the same
    // dimensions. Alpha counts like the colours, and 0 means that the frames are identical.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (int shift : {24, 16, 8, 0}) {
                worst = std::max(worst, std::abs(channel(a.getPixel32(x, y), shift) - channel(b.getPixel32(x, y), shift)));
            }
        }
    }
    return worst;
}

// Each frame drawn twice: where it changed, and whole by a renderer of its own (whose caches have seen
// every frame too, since a bitmap is drawn from a scaled copy from its second frame at a scale on).
struct RenderChangesTest : ::testing::TestWithParam<Change> {
    Scene scene;
    Renderer tracked, whole;
    BitmapData frame{120, 100, true, 0};
    BitmapData reference{120, 100, true, 0};

    // Both renderers see the same state of the scene once per call, which keeps their frame counts
    // in step. The result is what the tracked renderer redrew, and is empty when it found nothing
    // to do.
    std::vector<Rectangle> drawBoth() {
        auto drawn = tracked.renderChanges(*scene.stage, frame);
        whole.render(*scene.stage, reference);
        return drawn;
    }
};

TEST_P(RenderChangesTest, RedrawsWhatAWholeFrameShows) {
    // Reaching a steady state first matters: otherwise the rectangles checked below could come
    // from the first whole frame or from the bitmap's switch to its scaled copy, not from the
    // change.
    for (int settling = 0; settling < 3; ++settling) drawBoth();
    GetParam().apply(scene);
    EXPECT_FALSE(drawBoth().empty());
    EXPECT_EQ(largestDifference(frame, reference), 0);
    // The frame after may draw a rescaled bitmap from its copy; then nothing changes any more.
    drawBoth();
    EXPECT_EQ(largestDifference(frame, reference), 0);
    // A renderer that kept reporting an old change would still show the right pixels, so the empty
    // list is checked separately.
    EXPECT_TRUE(drawBoth().empty());
    EXPECT_EQ(largestDifference(frame, reference), 0);
}

INSTANTIATE_TEST_SUITE_P(EachChange, RenderChangesTest, ::testing::ValuesIn(changes),
                         [](const auto& info) { return info.param.name; });

struct RenderChangesFixture : RenderFixture {
    // The first frame is drawn whole; what follows only where it changed.
    std::vector<Rectangle> renderChanges() { return renderer.renderChanges(*stage, frame); }
};

TEST_F(RenderChangesFixture, AFrameWithNoChangeDrawsNothing) {
    auto box = filledRect(10, 10, 20, 20, 0xFF0000);
    stage->addChild(box);
    EXPECT_EQ(renderChanges().size(), 1u);  // the first frame, whole
    // Taken after the first frame has been written, so that an equal value at the end shows that
    // the second call left the bitmap untouched.
    std::uint64_t version = frame.version();

    box->setX(box->x());  // the same value: no change
    auto offStage = filledRect(0, 0, 5, 5, 0);
    offStage->setX(50);  // a change to something no frame shows
    EXPECT_TRUE(renderChanges().empty());
    EXPECT_EQ(renderer.stats().objectsDrawn, 0);
    EXPECT_EQ(frame.version(), version);
}

TEST_F(RenderChangesFixture, AMoveRedrawsOnlyTheOldAndTheNewPlace) {
    auto box = filledRect(0, 0, 10, 10, 0xFF0000);
    place(*box, 10, 10);
    stage->addChild(box);
    stage->addChild(filledRect(70, 70, 20, 20, 0x0000FF));
    renderChanges();
    place(*box, 20, 10);
    auto drawn = renderChanges();
    ASSERT_FALSE(drawn.empty());
    Rectangle around = drawn.front();
    for (const auto& area : drawn) around = around.unionWith(area);
    // An intersection equal to the union means that the union lies inside the limits. The old
    // place 10..20 and the new 20..30 span 10..30 by 10..20, and the limits allow four pixels more
    // on each side. Redrawing the blue square at 70 would break them.
    EXPECT_TRUE(Rectangle::fromEdges(6, 6, 34, 24).intersection(around) == around)
        << around.x << "," << around.y << " " << around.width << "x" << around.height;
    expectColor(25, 15, 0xFF0000, 0);
    expectColor(12, 15, 0xFFFFFF, 0);
}

TEST_F(RenderChangesFixture, AContainerWithAnEmptyGraphicsHasNoPlaceOfItsOwn) {
    auto holder = std::make_shared<Sprite>();
    holder->graphics().clear();  // a Graphics made, and nothing drawn in it
    holder->addChild(filledRect(0, 0, 10, 10, 0xFF0000));
    place(*holder, 60, 60);
    stage->addChild(holder);
    renderChanges();
    place(*holder, 70, 60);
    auto drawn = renderChanges();
    ASSERT_FALSE(drawn.empty());
    // The child's old and new places begin at x = 60 and 70, so 50 leaves room for a margin but
    // fails an area that reaches back towards the stage's left edge.
    for (const auto& area : drawn) EXPECT_GE(area.x, 50) << area.x << "," << area.y;
    expectColor(75, 65, 0xFF0000, 0);
}

TEST_F(RenderChangesFixture, AnotherFrameOrAFrameWrittenToIsDrawnWhole) {
    stage->addChild(filledRect(10, 10, 20, 20, 0xFF0000));
    renderChanges();
    // Writes to the frame behind the renderer's back. The black at (50, 50) lies outside the red
    // box, so it turns white again only if the whole frame is redrawn.
    frame.fillRect({0, 0, 100, 100}, 0xFF000000);
    EXPECT_EQ(renderChanges().size(), 1u);
    expectColor(50, 50, 0xFFFFFF, 0);

    // The stage has not changed, but this bitmap has never been drawn to, so an update limited to
    // changes would leave it empty.
    BitmapData other(size, size, true, 0);
    EXPECT_EQ(renderer.renderChanges(*stage, other).size(), 1u);
    EXPECT_EQ(other.getPixel32(15, 15), 0xFFFF0000u);
}

}  // namespace
}  // namespace rt::test
