/*
 * Checks how SVG documents become display trees: elements turn into shapes and groups into
 * sprites, with ids as child names. Most tests parse a small inline document, instantiate it and
 * then probe the result through bounds, hit tests or the recorded fill; a few use the fixture
 * symbol instead. Bad input has to yield empty or partial art and a trace line, so those tests
 * capture the trace while they parse.
 */
#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/SvgArt.h"
#include "rt/Trace.h"

namespace rt {
namespace {

constexpr const char* SYMBOL = ZORBINTH_SOURCE_DIR "/tests/fixtures/art/Symbol.svg";

// The fixture symbol; its one unsupported element is checked where it matters, quietly elsewhere.
std::shared_ptr<Sprite> quietSymbol() {
    TraceCapture quiet;
    return SvgArt::load(SYMBOL)->instantiate();
}

std::string svgWith(std::string_view body, std::string_view rootAttributes = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + std::string(rootAttributes) + ">" + std::string(body) +
           "</svg>";
}

// Parses and instantiates in one step. The art object is a temporary, so callers keep just the
// sprite tree.
std::shared_ptr<Sprite> instance(std::string_view body, std::string_view rootAttributes = "") {
    return SvgArt::parse(svgWith(body, rootAttributes), "test.svg")->instantiate();
}

// Compares with a tolerance of 0.01, since curve and transform results are floating-point values.
void expectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
    EXPECT_NEAR(actual.width, expected.width, 0.01);
    EXPECT_NEAR(actual.height, expected.height, 0.01);
}

// Reads the first drawing element of a shape. An object that is not a Shape, an empty drawing or a
// first element of another kind throws, so a wrong tree fails the test instead of giving a made-up
// fill.
Graphics::FilledPath firstFill(const DisplayObject& object) {
    return std::get<Graphics::FilledPath>(dynamic_cast<const Shape&>(object).graphics().elements().at(0));
}

TEST(SvgArtTest, ElementsWithIdsBecomeNamedChildrenAndUnsupportedOnesAreReported) {
    TraceCapture trace;
    auto symbol = SvgArt::load(SYMBOL)->instantiate();
    ASSERT_EQ(symbol->numChildren(), 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<Shape>(symbol->getChildByName("n1")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Shape>(symbol->getChildByName("ring")));
    auto panel = std::dynamic_pointer_cast<Sprite>(symbol->getChildByName("panel"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->getChildByName("dot"));
    EXPECT_FALSE(symbol->getChildByName("caption"));
    EXPECT_TRUE(trace.contains("Symbol.svg: <text id=\"caption\"> is not supported"));
    // Exactly one line is allowed, so a new message about an element that should be ignored
    // quietly breaks this check too.
    EXPECT_EQ(trace.lines().size(), 1u) << "title and defs pass silently";
}

TEST(SvgArtTest, GroupTransformAndOpacityApplyToWhatTheGroupHolds) {
    auto symbol = quietSymbol();
    auto panel = std::static_pointer_cast<Sprite>(symbol->getChildByName("panel"));
    auto dot = panel->getChildByName("dot");
    // Measured in the symbol's coordinates, so the group's transform is part of the result.
    expectRect(dot->getRect(symbol.get()), {110, 30, 20, 20});
    EXPECT_DOUBLE_EQ(panel->alpha(), 0.5);
    auto fill = std::get<Graphics::SolidFill>(firstFill(*dot).fill);
    EXPECT_EQ(fill.color, 0x00FF00u) << "fill inherited from the group";
}

TEST(SvgArtTest, EvenOddRingKeepsItsHole) {
    auto symbol = quietSymbol();
    auto ring = symbol->getChildByName("ring");
    EXPECT_TRUE(ring->hitTestPoint(125, 65, true));
    EXPECT_TRUE(ring->hitTestPoint(155, 95, true));
    // The third argument chooses between the painted outline (true) and the bounding box (false);
    // the same point in the middle misses the first and hits the second.
    EXPECT_FALSE(ring->hitTestPoint(140, 80, true)) << "the hole";
    EXPECT_TRUE(ring->hitTestPoint(140, 80, false)) << "the bounds still cover it";
}

TEST(SvgArtTest, NonzeroFillKeepsOverlapsOfSubpathsRunningOneWay) {
    // The squares cover 0 to 20 and 10 to 30 on both axes and run the same way round. At (15, 15)
    // the winding number is 2: not zero, so the nonzero rule fills it, but even, so the even-odd
    // rule leaves it empty.
    const char* squares = "M0 0 h20 v20 h-20 z M10 10 h20 v20 h-20 z";
    auto nonzero = instance(std::string("<path d=\"") + squares + "\"/>")->getChildAt(0);
    auto evenOdd = instance(std::string("<path fill-rule=\"evenodd\" d=\"") + squares + "\"/>")->getChildAt(0);
    EXPECT_TRUE(nonzero->hitTestPoint(15, 15, true));
    EXPECT_FALSE(evenOdd->hitTestPoint(15, 15, true));
    // The inner square starts downwards while the outer one starts to the right, so their windings
    // cancel to 0 inside it.
    auto holed = instance("<path d=\"M0 0 h30 v30 h-30 z M10 10 v10 h10 v-10 z\"/>")->getChildAt(0);
    EXPECT_FALSE(holed->hitTestPoint(15, 15, true)) << "an inner subpath running the other way is a hole";
}

TEST(SvgArtTest, ArcsOfEveryFormHaveTheirCircleBounds) {
    struct Case {
        const char* d;
        Rectangle bounds;
    };
    // In the first case the ends lie 80 apart with radius 40, so the centre is (50, 50) and the
    // sweep over the top reaches y = 10. The next two take the long way round the same circle, in
    // absolute and relative form, and touch all four sides. In the fourth, radius 1 cannot span a
    // chord of 20 and grows to 10. In the last, "1020" reads as flags 1 and 0 followed by x = 20.
    const Case cases[] = {
        {"M10 50 A40 40 0 0 1 90 50 Z", {10, 10, 80, 40}},
        {"M50 10 A40 40 0 1 0 90 50", {10, 10, 80, 80}},
        {"m50 10 a40 40 0 1 0 40 40", {10, 10, 80, 80}},
        {"M0 0 A1 1 0 0 1 20 0", {0, -10, 20, 10}},  // radii too small grow to reach
        {"M0 0 a5 5 0 1020 0", {0, 0, 20, 10}},       // flags written without separators
    };
    for (const auto& [d, bounds] : cases) {
        SCOPED_TRACE(d);
        auto shape = instance(std::string("<path d=\"") + d + "\"/>")->getChildAt(0);
        expectRect(shape->getRect(nullptr), bounds);
    }
}

TEST(SvgArtTest, BasicShapesAndEveryPathCommandDrawWhereTheySay) {
    struct Case {
        const char* element;
        Rectangle bounds;
    };
    // The oversized corner radius must not change the rectangle's bounds. In the second path, Z
    // returns the current point to (0, 0), so "m20 0" starts at x = 20 and the bounds end at 30;
    // starting from (10, 10) would end them at 40. In the last case the rightmost transform
    // applies first: the square moves to y -10..0, and the quarter turn then brings it back to
    // 0..10 on both axes.
    const Case cases[] = {
        {"<rect x='5' y='6' width='30' height='20' rx='50'/>", {5, 6, 30, 20}},
        {"<ellipse cx='50' cy='40' rx='20' ry='10'/>", {30, 30, 40, 20}},
        {"<polygon points='0,0 40,0 20,30'/>", {0, 0, 40, 30}},
        {"<path d='M0 0 H40 V30 h-10 v-5 L0 10 l-5 5 Z'/>", {-5, 0, 45, 30}},
        {"<path d='M0 0 L10 0 L10 10 Z m20 0 l10 0 l0 10 z'/>", {0, 0, 30, 10}},
        {"<rect width='10' height='10' transform='rotate(90) translate(0 -10)'/>", {0, 0, 10, 10}},
    };
    for (const auto& [element, bounds] : cases) {
        SCOPED_TRACE(element);
        auto shape = instance(element)->getChildAt(0);
        expectRect(shape->getRect(shape->parent()), bounds);
    }
}

TEST(SvgArtTest, SmoothCurvesMirrorThePreviousControlPoint) {
    struct Case {
        const char* d;
        Point inside[2], outside[2];  // near the peaks of the first and the mirrored second curve
    };
    // The cubic peaks at 0.75 * 20 = 15 and the quadratic at 0.5 * 40 = 20, so the probes sit one
    // unit on either side. S mirrors (40, 20) about (40, 0) into (40, -20), and T mirrors (20, 40)
    // into (60, -40), which puts the second curve's peak at the same distance below zero.
    const Case cases[] = {
        {"M0 0 C0 20 40 20 40 0 S80 -20 80 0", {{20, 14}, {60, -14}}, {{20, 16}, {60, -16}}},
        {"M0 0 Q20 40 40 0 T80 0", {{20, 19}, {60, -19}}, {{20, 21}, {60, -21}}},
        {"M0 0 q20 40 40 0 t40 0", {{20, 19}, {60, -19}}, {{20, 21}, {60, -21}}},
    };
    for (const auto& [d, inside, outside] : cases) {
        SCOPED_TRACE(d);
        auto shape = instance(std::string("<path d='") + d + "'/>")->getChildAt(0);
        for (Point p : inside) EXPECT_TRUE(shape->hitTestPoint(p.x, p.y, true)) << p.x << "," << p.y;
        for (Point p : outside) EXPECT_FALSE(shape->hitTestPoint(p.x, p.y, true)) << p.x << "," << p.y;
    }
}

TEST(SvgArtTest, ViewBoxScalesTheTopLevelElementsThemselves) {
    // The square view box meets the wider viewport at scale 2 and is centred in it.
    auto symbol = instance("<rect id='r' width='50' height='25'/>", "width='200' height='100' viewBox='0 0 50 50'");
    auto r = symbol->getChildByName("r");
    // The scaling must sit on the element itself; an extra wrapper sprite would become its parent
    // and fail here.
    ASSERT_EQ(r->parent(), symbol.get());
    // At scale 2 the view box takes up 100 of the 200 units of width, leaving (200 - 100) / 2 = 50
    // on the left; the 50 by 25 rectangle becomes 100 by 50.
    expectRect(r->getRect(symbol.get()), {50, 0, 100, 50});
}

TEST(SvgArtTest, StyleAttributeWinsOverPresentationAttributes) {
    auto symbol = instance("<rect width='10' height='10' fill='#ff0000' style='fill:#0000ff; fill-opacity:0.25'/>");
    auto fill = std::get<Graphics::SolidFill>(firstFill(*symbol->getChildAt(0)).fill);
    EXPECT_EQ(fill.color, 0x0000FFu);
    // The opacity is kept in the fill's own alpha, apart from the colour.
    EXPECT_DOUBLE_EQ(fill.alpha, 0.25);
}

TEST(SvgArtTest, GradientFillIsPaintedAcrossTheShape) {
    auto shade = quietSymbol()->getChildByName("shade");
    auto fill = std::get<Graphics::BitmapFill>(firstFill(*shade).fill);
    ASSERT_TRUE(fill.bitmap);
    auto pixels = fill.bitmap->pixels();
    ASSERT_EQ(pixels.width, 100);
    // Samples the two ends of one row: the left must be nearly pure red and the right nearly pure
    // blue. The margins of 15 allow for the end pixels not lying exactly on the gradient's stops.
    auto left = pixels.at(0, 5), right = pixels.at(99, 5);
    EXPECT_GT((left >> 16) & 0xFF, 240u);
    EXPECT_LT(left & 0xFF, 15u);
    EXPECT_GT(right & 0xFF, 240u);
    EXPECT_LT((right >> 16) & 0xFF, 15u);
    // The matrix places the bitmap's first pixel at (10, 60), so the gradient starts there and not
    // at the origin.
    EXPECT_EQ(fill.matrix.transformPoint({0, 0}), (Point{10, 60}));
}

TEST(SvgArtTest, BadDocumentsGiveEmptyArtWithATraceLine) {
    // These are a tag cut off midway, a root that is not svg, an empty text and bytes that are not
    // XML.
    const char* documents[] = {"<svg><rect", "<html/>", "", "\x89PNG garbage"};
    for (const char* document : documents) {
        TraceCapture trace;
        auto art = SvgArt::parse(document, "bad.svg");
        EXPECT_TRUE(art->empty()) << document;
        EXPECT_EQ(art->instantiate()->numChildren(), 0);
        EXPECT_TRUE(trace.contains("bad.svg")) << document;
    }
    TraceCapture trace;
    // A missing file also gives an empty art object, not null, so the result can be used without a
    // check.
    EXPECT_TRUE(SvgArt::load("/no/such/file.svg")->empty());
    EXPECT_TRUE(trace.contains("/no/such/file.svg"));
}

TEST(SvgArtTest, BadValuesAreReportedAndSkipped) {
    TraceCapture trace;
    auto symbol = instance(
        "<path id='cut' d='M0 0 L10 0 L10 10 L20 x'/>"
        "<rect id='r' width='10' height='10' fill='nonsense' transform='wobble(3)' clip-path='url(#c)'/>");
    EXPECT_TRUE(trace.contains("<path id=\"cut\"> has path data with an error"));
    EXPECT_TRUE(trace.contains("unreadable colour \"nonsense\""));
    EXPECT_TRUE(trace.contains("unreadable transform"));
    EXPECT_TRUE(trace.contains("clip-path"));
    // Drawing stops at the unreadable "x", but the points before it stay: the segments up to (10,
    // 10) give the bounds, and the incomplete L20 adds nothing.
    expectRect(symbol->getChildByName("cut")->getRect(nullptr), {0, 0, 10, 10});
    // The unreadable transform is dropped as a whole, while the rectangle itself stays in the
    // tree.
    EXPECT_TRUE(symbol->getChildByName("r")->matrix().isIdentity());
}

}  // namespace
}  // namespace rt
