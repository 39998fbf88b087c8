// The skin's texts: the typography every text maker follows (filter and spacing picked by size within
// each maker's bounds), the header centred on a whole pixel, and the titles coloured character by
// character at the text field's own character boxes.
#include <string>
#include <vector>

#include "GL.h"
#include "GLTest.h"
#include "engine/display/DisplayTest.h"
#include "engine/display/OBitmap.h"
#include "engine/interface/OIObject.h"

namespace {

using V = rt::Value;

// Unlike the two fixtures below, this one puts no recorder around the look, so its tests judge the
// finished bitmap by its place, size and pixels.
class Header : public DisplayTest {
protected:
    // Builds the row directly instead of adding it to a window. The box is always 200 units wide,
    // which the centring test relies on, and the result is null when the maker builds something
    // other than an OBitmap.
    static std::shared_ptr<OBitmap> Make(rt::Value text, double x = 0, double y = 0, double h = 30) {
        rt::Value row = Array({GL::Header(), 200, h, "red", std::move(text), x, y, nullptr, 0, true});
        return std::dynamic_pointer_cast<OBitmap>(ElementRow::Build(row));
    }
};

// The filter is the size rounded to the nearest ten, halves going up, then held within the given
// bounds: 14 gives 10, 15 gives 20, and both 95 and 140 stop at 90. Spacing is not held by those
// bounds and still grows from 2 to 3 between these last two sizes.
TEST_F(Header, TheTextSizePicksTheFilterAndTheSpacing) {
    struct Case {
        double size;
        const char* filter;
        double spacing;
    } cases[] = {{15, "text 20", 1}, {14, "text 10", 1}, {34, "text 30", 1},
                 {35, "text 40", 2}, {95, "text 90", 2}, {140, "text 90", 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(GL::TextFilter(c.size, 0, 90), c.filter) << c.size;
        EXPECT_EQ(GL::TextSpacing(c.size), c.spacing) << c.size;
    }
    EXPECT_EQ(GL::TextFilter(20, 30, 90), "text 30") << "a lower bound for the makers that set one";
}

TEST_F(Header, AHeaderIsOneLineCentredInItsBoxOnAWholePixel) {
    // At this scale 10.3 units are 16.48 pixels, so a place left unrounded would fail the
    // whole-pixel check.
    UseStage(1280, 960);  // scale 1.6
    auto header = Make("Title", 10.3, 4.1);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->prOBM(), nullptr);
    EXPECT_DOUBLE_EQ(header->prX(), OGlobal::ScaleFloor(10.3));
    EXPECT_DOUBLE_EQ(header->x(), std::floor(header->x()));
    auto bounds = ODisplay::TextRect(Font(), 30, 1, "Title");
    ASSERT_TRUE(bounds.has_value());
    EXPECT_NEAR(header->prWidth(), bounds->width, 0.01) << "the text's own width, not the box's";
    // The canvas offset plus half the canvas width, in pixels; the middle of the 200-unit box is
    // 100 * 1.6 = 160.
    double centre = header->prOBM()->iX + header->prOBM()->iBM->width() / 2.0;
    EXPECT_NEAR(centre, 100 * OGlobal::Scale(), 3) << "centred in the 200-unit box, within the canvas's margins";
}

TEST_F(Header, ANumberShowsAsItsDecimalText) {
    auto number = Make(42);
    auto text = Make("42");
    const rt::BitmapData &a = *number->prOBM()->iBM, &b = *text->prOBM()->iBM;
    // Equal sizes are asserted first because the loops read both bitmaps with the bounds of the
    // first. The pixel check is an ASSERT too, so a mismatch ends the test at one message instead
    // of one for each pixel.
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.getPixel32(x, y), b.getPixel32(x, y)) << x << "," << y;
    }
}

// What a maker asked for its text: the font size, the letter spacing and the filter.
struct Typography {
    double size, spacing;
    std::string filter;
};

class SkinTexts : public GLTest {
protected:
    // Builds one element and reads back its first text part, whose spec holds the size in cell 2
    // and the spacing in cell 3. Parts of the previous element must go first, or Text() would
    // return those; the cache is emptied so that art kept from an earlier case is drawn, and so
    // recorded, again.
    Typography TextOf(std::initializer_list<rt::Value> cells) {
        Look().parts.clear();
        OGlobal::ClearLocalCache();
        Make(cells);
        const LookRecorder::Part& text = Look().Text();
        return {text.Cell(2), text.Cell(3), text.filter};
    }
};

TEST_F(SkinTexts, EachMakerPicksSpacingAndFilterFromItsOwnSizeWithinItsBounds) {
    struct Case {
        const char* what;
        // The list does not own its cells. They live as long as the array below because they are
        // written inside its own initialiser; a Case filled from a temporary list and kept for
        // later would point at dead cells.
        std::initializer_list<rt::Value> cells;
        Typography expected;
    };
    const V list = V::array({"one"});
    // Three rules show here. TextAlign, 20 high with font size 40, takes its filter from the
    // height: 20, raised to the lower bound 30. A list element's size is its height less 10 but at
    // least 30, so heights 40 and 20 both give 30. The slider draws a caption and a value, and its
    // caption must be drawn first for Text() to find size 46.
    const Case cases[] = {
        {"Header at 14 rounds to a filter that does not exist",
         {GL::Header(), 200, 14, "red", "A", 0, 0},
         {14, 1, "text 10"}},
        {"Header at 15 rounds up", {GL::Header(), 200, 15, "red", "A", 0, 0}, {15, 1, "text 20"}},
        {"Header at 95 is bounded", {GL::Header(), 400, 95, "red", "A", 0, 0}, {95, 2, "text 90"}},
        {"Text by its size", {GL::Text(), 44, "red", "A", 0, 0}, {44, 2, "text 40"}},
        {"TextAlign by its height, not its font size",
         {GL::TextAlign(), 300, 20, 40, "red", "A", 0, 0, 0, 0},
         {40, 1, "text 30"}},
        {"TextAlignMy likewise", {GL::TextAlignMy(), 300, 100, 40, "red", "A", 0, 0, 0.5, 0, 0}, {40, 2, "text 90"}},
        {"a text button of size 25", {GL::MakeTextButton(), 200, 50, "red", "red", 25, "A", 0, 0}, {25, 1, "caption 30"}},
        {"a text button of size 40", {GL::MakeTextButton(), 200, 60, "red", "red", 40, "A", 0, 0}, {40, 2, "caption 40"}},
        {"a text button has no upper bound",
         {GL::MakeTextButton(), 300, 120, "red", "red", 104, "A", 0, 0},
         {104, 2, "caption 100"}},
        {"a frameless button has a lower bound",
         {GL::MakeNFTextButton(), 200, 50, "red", 0, 14, "A", 0, 0},
         {14, 1, "text 30"}},
        {"a list element 40 high", {GL::ListBoxTextElement(), 200, 40, "red", "A", "red", 0, 0}, {30, 1, "text 30"}},
        {"a list element 20 high keeps the least size",
         {GL::ListBoxTextElement(), 200, 20, "red", "A", "red", 0, 0},
         {30, 1, "text 30"}},
        {"a slider's caption by its size",
         {GL::ListBoxTextHSlider(), 500, 60, "red", false, 100, 46, "red", "A", list, 0, 0},
         {46, 2, "text 50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Typography got = TextOf(c.cells);
        EXPECT_EQ(got.size, c.expected.size);
        EXPECT_EQ(got.spacing, c.expected.spacing);
        EXPECT_EQ(got.filter, c.expected.filter);
    }
}

// The value is set 10 smaller than the caption, 46 - 10 = 36, and its filter follows that smaller
// size, rounding to 40. It shares the caption's colour.
TEST_F(SkinTexts, ASliderOfSize46ShowsItsValueAt36) {
    Make<OIObject>(
        {GL::ListBoxTextHSlider(), 500, 60, "red", false, 100, 46, "aqua", "Caption", V::array({"7"}), 0, 0});
    std::vector<LookRecorder::Part> texts = Look().Of(ODisplay::SpriteTextInRect());
    ASSERT_EQ(texts.size(), 1u) << "the value, centred in its slot";
    EXPECT_EQ(texts[0].Cell(2), 36);
    EXPECT_EQ(texts[0].filter, "text 40");
    EXPECT_EQ(texts[0].colour, "aqua");
}

class ColouredTitles : public GLTest {
protected:
    struct Glyph {
        std::string colour;
        double x, y;
    };
    // The characters drawn, in order: their colours and their design positions in the title.
    std::vector<Glyph> Glyphs(const OIObject& title) {
        std::vector<Glyph> glyphs;
        std::vector<LookRecorder::Part> parts = Look().Of(ODisplay::SpriteText());
        EXPECT_EQ(parts.size(), static_cast<std::size_t>(title.numChildren()));
        for (int i = 0; i < title.numChildren() && i < static_cast<int>(parts.size()); ++i) {
            auto bitmap = std::dynamic_pointer_cast<OBitmap>(title.getChildAt(i));
            glyphs.push_back({parts[i].colour, bitmap->prX(), bitmap->prY()});
        }
        return glyphs;
    }
    // The text laid out whole in the font carrier, as the skin lays it out: its width and the boxes
    // of its characters.
    static std::shared_ptr<rt::DisplayObject> Whole(const std::string& text, double size) {
        // Uses the same size and spacing rule as the skin; another spacing would shift every box
        // after the first character.
        auto art = ODisplay::ArtObject(GL::Font());
        EXPECT_TRUE(ODisplay::SetText(*art, size, GL::TextSpacing(size), text));
        return art;
    }
    // The casts are unchecked: the carrier must be a sprite whose first child is the text field.
    // The reference lasts only as long as the carrier, so callers keep that in a variable.
    static rt::TextField& FieldOf(rt::DisplayObject& art) {
        return static_cast<rt::TextField&>(*static_cast<rt::Sprite&>(art).getChildAt(0));
    }
};

TEST_F(ColouredTitles, AHeaderPlacesEachCharacterAtItsBoxInTheWholeTextCentredInItsWidth) {
    const std::string text = "Ab Жy";  // a Cyrillic letter counts as one character
    auto title = Make<OIObject>({GL::ColorHeader(), 400, 40, V::array({"red", "green"}), text, nullptr, 10, 20});
    auto whole = Whole(text, 40);
    rt::TextField& field = FieldOf(*whole);
    // Half the width the text leaves free in its 400 units, added to each character's x but not to
    // its y.
    double dx = (400 - whole->getBounds(whole.get()).width) / 2;
    std::vector<Glyph> glyphs = Glyphs(*title);
    ASSERT_EQ(glyphs.size(), 4u) << "the space gets no bitmap";
    // Index 2 is the space. Colours count drawn characters, not indices: Ж at index 3 is the third
    // one drawn and takes red, where counting by index would give green.
    const int indices[] = {0, 1, 3, 4};
    const char* colours[] = {"red", "green", "red", "green"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        rt::Rectangle box = *field.getCharBoundaries(indices[k]);
        EXPECT_NEAR(glyphs[k].x, box.x + dx, 1e-9);
        EXPECT_NEAR(glyphs[k].y, box.y, 1e-9);
        EXPECT_EQ(glyphs[k].colour, colours[k]) << "the k-th character that is no space takes colour k";
    }
    // The distance from b to Ж spans b itself as well as the space, so it must exceed the space's
    // width alone.
    EXPECT_GT(glyphs[2].x - glyphs[1].x, field.getCharBoundaries(2)->width) << "the space keeps its width";
    EXPECT_EQ(title->prX(), OGlobal::ScaleFloor(10));
    EXPECT_EQ(Look().parts.front().filter, "text 40");
}

TEST_F(ColouredTitles, TheColoursRepeatWhenTheTextIsLongerThanTheirList) {
    auto title = Make<OIObject>({GL::ColorHeader(), 400, 30, V::array({"red", "blue"}), "ABCDE", nullptr, 0, 0});
    std::vector<std::string> colours;
    for (const Glyph& glyph : Glyphs(*title)) colours.push_back(glyph.colour);
    EXPECT_EQ(colours, (std::vector<std::string>{"red", "blue", "red", "blue", "red"}));
    // Without this, Glyphs would pair the second title's two children with the first title's red
    // and blue characters.
    Look().parts.clear();
    auto single = Make<OIObject>({GL::ColorText(), 30, V::array({"aqua"}), "A B", nullptr, 0, 0});
    colours.clear();
    for (const Glyph& glyph : Glyphs(*single)) colours.push_back(glyph.colour);
    EXPECT_EQ(colours, (std::vector<std::string>{"aqua", "aqua"}));
}

TEST_F(ColouredTitles, ATextStartsAtItsOriginAndAnEmptyTextGivesAnEmptyObject) {
    auto text = Make<OIObject>({GL::ColorText(), 30, V::array({"aqua"}), "Hi", nullptr, 0, 0});
    auto whole = Whole("Hi", 30);
    // The x of the first box is compared without any dx, since a ColorText row has no width to
    // centre in.
    EXPECT_NEAR(Glyphs(*text).front().x, FieldOf(*whole).getCharBoundaries(0)->x, 1e-9) << "no centring";
    auto empty = Make<OIObject>({GL::ColorHeader(), 400, 30, V::array({"red"}), "", nullptr, 0, 0});
    EXPECT_EQ(empty->numChildren(), 0);
}

TEST_F(ColouredTitles, TheTitleIsCentredInItsWidthOnScreen) {
    UseHost(1280, 960);  // scale 1.6
    auto title =
        Make<OIObject>({GL::ColorHeader(), 500, 40, V::array({"red", "yellow"}), "Vandrel Numbers", nullptr, 0, 0});
    // The bounds are taken in the title's own coordinates, so its place on the window drops out.
    // They are in pixels, hence the division by the scale before comparing with 250, half of the
    // 500-unit width.
    rt::Rectangle ink = title->getBounds(title.get());
    double middle = (ink.x + ink.width / 2) / OGlobal::Scale();
    // Within the glow padding's asymmetry and the two units of the field's gutter.
    EXPECT_NEAR(middle, 250, 4);
}

}  // namespace
