// The progress bar joins the full bar and its background at the percentage; the HTML field shows
// read-only wrapped text in design units.
#include "WidgetTest.h"
#include "engine/interface/OInterface.h"
#include "engine/display/OBitmap.h"
#include "engine/interface/elements/OHtmlTextField.h"
#include "engine/interface/elements/OProgress.h"
#include "rt/BitmapData.h"

namespace {

// Builds a progress bar and an HTML text field from rows, the way an interface would, and checks
// their results. The bar is tested on real pixels: its background and its full image are plain
// bitmaps of one colour each, so counting pixels of the FULL colour gives the length of the filled
// part. The field is tested through its properties, which separate the text with its markup from
// the text shown, and design units from scaled pixels.
constexpr std::uint32_t EMPTY = 0xFF204080;
constexpr std::uint32_t FULL = 0xFFE0C020;

class OtherWidgets : public WidgetTest {
protected:
    // Row [BarMaker, colour, name, 0, true]: a 200 x 10 pixel bitmap element of one colour.
    static rt::Value BarRow(std::uint32_t colour, const char* name) {
        // The colour travels in the row as a number and is read back with toUint. A value such as
        // 0xFF204080 is too large for a signed 32-bit integer, but a double holds it exactly.
        static const rt::Value maker = ElementRow::Maker([](const rt::Value& row) {
            auto pixels = std::make_shared<rt::BitmapData>(200, 10, true, row[1].toUint());
            return std::make_shared<OBitmap>(std::make_shared<OBM>(pixels, 0, 0, 200, 10));
        });
        return rt::Value::array({maker, static_cast<double>(colour), name, 0, true});
    }
    static std::shared_ptr<OProgress> MakeBar() {
        // The names iProgressBG and iProgress bind the two bitmaps to the fields of the bar.
        rt::Value row = rt::Value::array(
            {OInterface::OProgressMake(), rt::Value::array({BarRow(EMPTY, "iProgressBG"), BarRow(FULL, "iProgress")}), nullptr});
        return std::dynamic_pointer_cast<OProgress>(ElementRow::Build(row));
    }
    // The first full column and the number of full columns of the bar as shown.
    static int FullColumns(const OProgress& bar) {
        // The bar draws the joined picture into the background's own bitmap, so that is the one to
        // read. Row 5 can stand for the others because both source images are a single colour.
        const rt::BitmapData& shown = *bar.iProgressBG->prOBM()->iBM;
        int full = 0;
        for (int x = 0; x < shown.width(); ++x) full += shown.getPixel32(x, 5) == FULL;
        return full;
    }
};

// The bar is 200 pixels wide, so 50 percent fills 100 columns, and 33.3 percent gives 66.6,
// rounded to 67. Values outside 0 to 100 are clamped, and the getter returns the clamped value:
// 150 becomes 100 and -5 becomes 0.
TEST_F(OtherWidgets, TheBarShowsTheFullImageUpToThePercentage) {
    struct Case {
        double percent;
        int fullColumns;
        double shown;
    } cases[] = {{0, 0, 0}, {100, 200, 100}, {150, 200, 100}, {50, 100, 50}, {-5, 0, 0}, {33.3, 67, 33.3}};
    for (const auto& c : cases) {
        // A new bar for each case, because a bar has no value until the first one is set.
        auto bar = MakeBar();
        EXPECT_FALSE(bar->prValue().has_value());
        bar->prValue(c.percent);
        EXPECT_EQ(FullColumns(*bar), c.fullColumns) << c.percent;
        EXPECT_EQ(bar->prValue(), c.shown);
    }
}

// Going down from 80 to 20 must leave 40 full columns. If the background were not restored first,
// the 160 columns of the earlier value would remain.
TEST_F(OtherWidgets, TheBarRedrawsOnlyWhenTheValueChanges) {
    auto bar = MakeBar();
    bar->prValue(80);
    bar->prValue(20);
    EXPECT_EQ(FullColumns(*bar), 40) << "the background comes back from the copy";
    const rt::BitmapData& shown = *bar->iProgressBG->prOBM()->iBM;
    auto version = shown.version();
    // The bitmap's version changes when its pixels are written, so an equal version shows that
    // setting the same value drew nothing.
    bar->prValue(20);
    EXPECT_EQ(shown.version(), version);
}

// At scale 1.5 the width of 200 becomes 300, the position (10, 20) becomes (15, 30) and the font
// size 20 becomes 30. prText keeps the markup as it was given, while text() returns the characters
// without the tags.
TEST_F(OtherWidgets, TheHtmlFieldIsReadOnlyWrappedTextScaledToTheDesign) {
    UseHost(1200, 900);  // scale 1.5
    rt::Value row = rt::Value::array({OInterface::OHtmlTextFieldMake(), 200, 100, Font(), 20, 2, true,
                                      rt::Value::array({0, 0, 0}), "one <b>two</b>", 10, 20, nullptr, 0, true});
    auto field = std::dynamic_pointer_cast<OHtmlTextField>(ElementRow::Build(row));
    EXPECT_EQ(field->type(), rt::TextField::Type::Dynamic);
    EXPECT_TRUE(field->multiline());
    EXPECT_TRUE(field->wordWrap());
    EXPECT_TRUE(field->border());
    EXPECT_EQ(field->prText(), "one <b>two</b>");
    EXPECT_EQ(field->text(), "one two");
    EXPECT_DOUBLE_EQ(field->boxWidth(), 300);
    EXPECT_DOUBLE_EQ(field->x(), 15);
    EXPECT_DOUBLE_EQ(field->y(), 30);
    EXPECT_EQ(field->prFormat().size, 30);
    EXPECT_EQ(field->prFormat().align, rt::TextAlign::Left);

    // The final false turns scaling off, so width and font size keep their design values although
    // the host still has scale 1.5.
    OHtmlTextField unscaled(200, 100, nullptr, 20, 2, false, rt::Value::array({0, 0, 0}), "x", 10, 20, false);
    EXPECT_DOUBLE_EQ(unscaled.boxWidth(), 200);
    EXPECT_EQ(unscaled.prFormat().size, 20);
}

}  // namespace
