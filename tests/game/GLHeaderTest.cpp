// The skin's header: one line of gel text centred in its box, its filter and spacing picked from the
// box height, placed on a whole pixel.
#include "GL.h"
#include "engine/display/DisplayTest.h"
#include "engine/display/OBitmap.h"

namespace {

// Checks how a header's height turns into a filter and spacing, where its line of text lands, and
// that a number gives the same pixels as its string. Headers are built from a complete row and
// drawn in the real look, with no recorder between, so the checks read the element and its bitmap.
class Header : public DisplayTest {
protected:
    static std::shared_ptr<OBitmap> Make(rt::Value text, double x = 0, double y = 0, double h = 30) {
        rt::Value row = Array({GL::Header(), 200, h, "red", std::move(text), x, y, nullptr, 0, true});
        return std::dynamic_pointer_cast<OBitmap>(ElementRow::Build(row));
    }
};

TEST_F(Header, TheTextSizePicksTheFilterAndTheSpacing) {
    struct Case {
        double size;
        const char* filter;
        double spacing;
    } cases[] = {{15, "text 20", 1}, {14, "text 10", 1}, {34, "text 30", 1},
                 {35, "text 40", 2}, {95, "text 90", 2}, {140, "text 90", 3}};
    // Sizes go to the nearest ten with halves up: 14 gives text 10 and 15 gives text 20. 95 would
    // round to 100, so the upper bound holds it at 90.
    for (const auto& c : cases) {
        EXPECT_EQ(GL::TextFilter(c.size, 0, 90), c.filter) << c.size;
        EXPECT_EQ(GL::TextSpacing(c.size), c.spacing) << c.size;
    }
    EXPECT_EQ(GL::TextFilter(20, 30, 90), "text 30") << "a lower bound for the makers that set one";
}

TEST_F(Header, AHeaderIsOneLineCentredInItsBoxOnAWholePixel) {
    UseStage(1280, 960);  // scale 1.6
    auto header = Make("Title", 10.3, 4.1);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->prOBM(), nullptr);
    EXPECT_DOUBLE_EQ(header->prX(), OGlobal::ScaleFloor(10.3));
    EXPECT_DOUBLE_EQ(header->x(), std::floor(header->x()));
    // Measured with size 30 and spacing 1, the values a box 30 high leads to; other values would
    // give another width.
    auto bounds = ODisplay::TextRect(Font(), 30, 1, "Title");
    ASSERT_TRUE(bounds.has_value());
    EXPECT_NEAR(header->prWidth(), bounds->width, 0.01) << "the text's own width, not the box's";
    double centre = header->prOBM()->iX + header->prOBM()->iBM->width() / 2.0;
    EXPECT_NEAR(centre, 100 * OGlobal::Scale(), 3) << "centred in the 200-unit box, within the canvas's margins";
}

TEST_F(Header, ANumberShowsAsItsDecimalText) {
    auto number = Make(42);
    auto text = Make("42");
    const rt::BitmapData &a = *number->prOBM()->iBM, &b = *text->prOBM()->iBM;
    // The sizes must agree first, because the loop reads b within a's bounds.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.getPixel32(x, y), b.getPixel32(x, y)) << x << "," << y;
    }
}

}  // namespace
