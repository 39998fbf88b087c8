/*
 * Checks where a drop shadow lands and whether the object stays visible above it. The source is a
 * black square and the shadow is red without blur, so a pixel's colour tells which of the two it
 * belongs to. The tests reduce each filtered image to the box around the matching pixels, given in
 * source coordinates, and compare boxes.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FilterTestImages.h"
#include "rt/filters/DropShadowFilter.h"

using namespace filter_test;

namespace {

struct Box {
    // Starts inside out, so the first matching pixel sets all four sides. A box that is still in
    // this state means that no pixel matched.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive, in source pixels
    bool operator==(const Box&) const = default;
};

// Lets a failed comparison print the box's sides in readable form.
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "[" << box.left << "," << box.top << " .. " << box.right << "," << box.bottom << "]";
}

// The box around the pixels that pass `test`, in the source's coordinates.
template <class Test>
Box boxOf(rt::FilteredImage& image, Test test) {
    Box box;
    auto view = image.view();
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            if (test(view.at(x, y))) {
                // Taking off the margin returns to source coordinates, so a shadow to the left or
                // above gets negative positions.
                box.left = std::min(box.left, x - image.margin.left);
                box.right = std::max(box.right, x - image.margin.left);
                box.top = std::min(box.top, y - image.margin.top);
                box.bottom = std::max(box.bottom, y - image.margin.top);
            }
    return box;
}

// Works because the source is black: any red must come from the shadow.
bool isShadow(std::uint32_t pixel) { return red(pixel) > 0; }
bool isSource(std::uint32_t pixel) { return pixel == OPAQUE_BLACK; }

}  // namespace

TEST(DropShadowFilter, LandsAtItsAngleAndDistanceBelowTheObject) {
    struct Case {
        double angle;
        int dx;
        int dy;
    };
    // Angles turn clockwise with y pointing down, so 90 lies below. At 45 both offsets are 10 *
    // 0.707 = 7.07, rounded to 7.
    for (Case c : {Case{0, 10, 0}, Case{90, 0, 10}, Case{180, -10, 0}, Case{270, 0, -10}, Case{45, 7, 7}}) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        Image source = square(4);
        auto image = filterOnce(std::make_shared<rt::DropShadowFilter>(10, c.angle, 0xFF0000, 1, 0, 0), source);
        // The image grows on the shadow's side alone: at angle 0 it is 4 + 10 = 14 wide and still
        // 4 high.
        EXPECT_EQ(image.width, 4 + std::abs(c.dx));
        EXPECT_EQ(image.height, 4 + std::abs(c.dy));
        // The offsets are larger than the 4-pixel square, so the source covers no part of the
        // shadow and its full box can be seen.
        EXPECT_EQ(boxOf(image, isShadow), (Box{c.dx, c.dy, c.dx + 3, c.dy + 3}));
        EXPECT_EQ(boxOf(image, isSource), (Box{0, 0, 3, 3}));
    }
}

TEST(DropShadowFilter, HideObjectKeepsTheShadowAlone) {
    Image source = square(4);
    auto image = filterOnce(
        std::make_shared<rt::DropShadowFilter>(2, 0, 0xFF0000, 1, 0, 0, 1, 1, false, false, true), source);
    // At distance 2 the shadow lies partly under the square's place. A square still drawn on top
    // would cover columns 2 and 3, and the box would start at 4.
    EXPECT_EQ(boxOf(image, isShadow), (Box{2, 0, 5, 3}));
    // An untouched box shows that no visible pixel is left other than the shadow.
    EXPECT_EQ(boxOf(image, [](std::uint32_t pixel) { return pixel != 0 && !isShadow(pixel); }), Box{});
}
