/*
 * Checks TextField's measuring, HTML subset, typing and layout with the fonts from the data
 * directory. Exact glyph sizes depend on the font, so most measurements are compared with another
 * field or with the field's own text size plus the gutter. caption() builds a dynamic field that
 * sizes itself, and nameInput() an input field with a limited character set. Drawing is checked by
 * counting covered pixels on a bitmap.
 */
#include <gtest/gtest.h>

#include "rt/BitmapData.h"
#include "rt/Fonts.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/Trace.h"

namespace rt {
namespace {

class TextFieldTest : public ::testing::Test {
protected:
    // Registration is shared by the whole process, so it is done once before the first test and
    // not for each one.
    static void SetUpTestSuite() { Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts"); }

    static std::shared_ptr<TextField> caption(std::string_view text, double size, double spacing = 0) {
        auto field = std::make_shared<TextField>();
        field->setAutoSize(TextField::AutoSize::Left);
        field->setDefaultTextFormat({.size = size, .letterSpacing = spacing});
        field->setText(text);
        return field;
    }

    static std::shared_ptr<TextField> nameInput(int maxChars) {
        auto field = std::make_shared<TextField>();
        field->setType(TextField::Type::Input);
        // The field receives \- at the end, an escaped hyphen that stands for itself; elsewhere a
        // hyphen marks a range, as in A-Z.
        field->setRestrict("A-Za-z0-9 @._\\-");
        field->setMaxChars(maxChars);
        return field;
    }

    // How many pixels the field draws with some coverage, rendered as the renderer draws it.
    static int inkPixels(const TextField& field) {
        // The cast cuts off the fraction of the box size, so one pixel is added to keep the right
        // and bottom edges on the canvas.
        BitmapData canvas(static_cast<int>(field.boxWidth()) + 1, static_cast<int>(field.boxHeight()) + 1, true, 0);
        canvas.draw(field);
        auto pixels = canvas.pixels();
        int ink = 0;
        for (int y = 0; y < pixels.height; ++y) {
            // The top byte of a pixel is its alpha, and the canvas starts fully transparent, so
            // any value above zero was drawn by the field.
            for (int x = 0; x < pixels.width; ++x) ink += pixels.at(x, y) >> 24 ? 1 : 0;
        }
        return ink;
    }
};

TEST_F(TextFieldTest, BoxIsTheTextPlusTheGutterAndGrowsLinearlyWithSize) {
    auto small = caption("Hidden numbers", 20);
    auto large = caption("Hidden numbers", 40);
    EXPECT_GT(small->textWidth(), 50);
    EXPECT_DOUBLE_EQ(small->boxWidth(), small->textWidth() + 2 * TextField::GUTTER);
    EXPECT_DOUBLE_EQ(small->boxHeight(), small->textHeight() + 2 * TextField::GUTTER);
    EXPECT_NEAR(large->textWidth(), 2 * small->textWidth(), 1);
    EXPECT_NEAR(large->textHeight(), 2 * small->textHeight(), 1);
    // The gutter does not scale with the font: twice the small width contains four gutters and the
    // large field has two, so two are taken off.
    EXPECT_NEAR(large->width(), 2 * small->width() - 2 * TextField::GUTTER, 1);
}

TEST_F(TextFieldTest, CharacterBoxesFollowEachOtherAndLetterSpacingWidensThem) {
    auto plain = caption("Größe", 30);
    auto spaced = caption("Größe", 30, 6);
    // Lengths and indexes count characters: "Größe" is 5, though it takes 7 bytes in UTF-8.
    ASSERT_EQ(plain->length(), 5);
    double previousRight = TextField::GUTTER;
    for (int i = 0; i < plain->length(); ++i) {
        auto box = plain->getCharBoundaries(i);
        auto wide = spaced->getCharBoundaries(i);
        ASSERT_TRUE(box && wide);
        // Starting at the gutter, each box begins where the one before it ended, with no gap or
        // overlap.
        EXPECT_NEAR(box->x, previousRight, 0.01) << "character " << i;
        EXPECT_GT(box->width, 0);
        EXPECT_NEAR(wide->width, box->width + 6, 3.01) << "character " << i;
        previousRight = box->right();
    }
    // Five characters have four gaps, 24 in total; the tolerance also lets a fifth spacing follow
    // the last character.
    EXPECT_NEAR(spaced->textWidth(), plain->textWidth() + 4 * 6, 6.01);
    // An index past the end or below zero gives no box.
    EXPECT_FALSE(plain->getCharBoundaries(5));
    EXPECT_FALSE(plain->getCharBoundaries(-1));
}

TEST_F(TextFieldTest, CyrillicAndGermanTextDrawInk) {
    for (const char* text : {"Привіт, ґанок", "Größe", "ÄÖÜ äöü ß"}) {
        auto field = caption(text, 24);
        EXPECT_GT(inkPixels(*field), 100) << text;
    }
    EXPECT_EQ(inkPixels(*caption("", 24)), 0);
}

TEST_F(TextFieldTest, EmptyTextMeasuresNothing) {
    auto field = caption("", 24);
    EXPECT_EQ(field->textWidth(), 0);
    EXPECT_EQ(field->textHeight(), 0);
    // The gutter remains on both sides even when there is nothing to measure.
    EXPECT_EQ(field->boxWidth(), 2 * TextField::GUTTER);
    EXPECT_FALSE(field->getCharBoundaries(0));
}

TEST_F(TextFieldTest, UnknownFontFallsBackToTheShippedFamilyWithATraceLine) {
    TraceCapture trace;
    auto fallback = std::make_shared<TextField>();
    fallback->setAutoSize(TextField::AutoSize::Left);
    fallback->setDefaultTextFormat({.font = "No Such Family Zq", .size = 20});
    fallback->setText("Options");
    // The same width as a field without a font name shows that the default family was used.
    EXPECT_NEAR(fallback->textWidth(), caption("Options", 20)->textWidth(), 0.01);
    EXPECT_TRUE(trace.contains("No Such Family Zq"));
}

TEST_F(TextFieldTest, PlainTextIsNeverMarkup) {
    auto field = caption("<b>bold</b> &amp;", 20);
    EXPECT_EQ(field->text(), "<b>bold</b> &amp;");
    EXPECT_EQ(field->length(), 17);
    EXPECT_FALSE(field->getTextFormat().bold.value_or(false));
    // Reading plain text as HTML escapes it, so the ampersand of "&amp;" is escaped once more.
    EXPECT_EQ(field->htmlText(), "&lt;b&gt;bold&lt;/b&gt; &amp;amp;");
}

TEST_F(TextFieldTest, HtmlSubsetSetsBoldColourSizeAndLineBreaks) {
    TraceCapture trace;
    auto field = caption("", 20);
    field->setHtmlText("<b>Get</b> <font color=\"#FF0000\" size='30'>it</font><br/>for <i>you</i> &lt;3");
    EXPECT_EQ(field->text(), "Get it\nfor you <3");
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_TRUE(field->getTextFormat(0, 3).bold.value());
    // Ranges exclude their end: 0 to 3 is "Get", 4 to 6 is "it".
    EXPECT_FALSE(field->getTextFormat(4, 6).bold.value_or(false));
    EXPECT_EQ(field->getTextFormat(4, 6).color, 0xFF0000u);
    EXPECT_EQ(field->getTextFormat(4, 6).size, 30);
    // A property is set only when the whole range agrees; this range holds both 20 and 30.
    EXPECT_FALSE(field->getTextFormat(0, 6).size) << "sizes differ within the range";
    // The line break takes index 6, so 7 is the "f" that starts the second line.
    EXPECT_GT(field->getCharBoundaries(7)->y, field->getCharBoundaries(0)->y);
    // The <i> tag is outside the subset: its text is kept and the tag is named in the trace.
    EXPECT_TRUE(trace.contains("<i>"));
    // The markup comes back just as it was set, including the tag that had no effect.
    EXPECT_EQ(field->htmlText(), "<b>Get</b> <font color=\"#FF0000\" size='30'>it</font><br/>for <i>you</i> &lt;3");
}

TEST_F(TextFieldTest, HtmlLinkKeepsItsTarget) {
    auto field = caption("", 20);
    field->setHtmlText("Play <a href=\"https://example.org/game\">Zorbinth</a> now");
    EXPECT_EQ(field->text(), "Play Zorbinth now");
    EXPECT_EQ(field->getTextFormat(5, 13).url, "https://example.org/game");
    EXPECT_FALSE(field->getTextFormat(0, 4).url);
}

TEST_F(TextFieldTest, InputRefusesCharactersOutsideItsSetAndStopsAtMaxChars) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    // The first case stops at the limit: "Anna_B-1@x." has 11 characters, and the remaining "org"
    // is dropped. In "hello world!" the eleven letters and the space fit, and the mark is refused.
    const Case cases[] = {
        {"Anna_B-1@x.org", "Anna_B-1@x."},
        {"a#b", "ab"},
        {"Zoë", "Zo"},
        {"hello world!", "hello world"},
        {"line\nbreak", "linebreak"},
    };
    for (const auto& [typed, expected] : cases) {
        auto field = nameInput(11);
        for (const char* c = typed; *c;) {
            // Typing arrives one character at a time. A lead byte of the form 110xxxxx starts a
            // two-byte character such as "ë"; the cases contain nothing longer.
            int size = (static_cast<unsigned char>(*c) & 0xE0) == 0xC0 ? 2 : 1;
            field->insertText(std::string_view(c, size));
            c += size;
        }
        EXPECT_EQ(field->text(), expected) << typed;
    }
    auto field = nameInput(11);
    EXPECT_FALSE(field->insertText("#"));
    // The set and the limit bind typing only: this text has 15 characters, two of them outside the
    // set.
    field->setText("set by code: #é");
    EXPECT_EQ(field->text(), "set by code: #é");
}

TEST_F(TextFieldTest, EditingKeysMoveTheCaretAndErase) {
    // A limit of 0 means no limit, or the "X" below would be refused.
    auto field = nameInput(0);
    field->setText("abcd");
    EXPECT_EQ(field->caretIndex(), 4);
    // From "abcd" with the caret at the end: Backspace gives "abc", Home and Delete give "bc",
    // Right puts the caret at 1, and "X" goes in there.
    field->handleKeyDown(TextField::KEY_BACKSPACE);
    field->handleKeyDown(TextField::KEY_HOME);
    field->handleKeyDown(TextField::KEY_DELETE);
    field->handleKeyDown(TextField::KEY_RIGHT);
    field->insertText("X");
    EXPECT_EQ(field->text(), "bXc");
    // From the end at 3, two steps left put the caret at 1, so Backspace removes the "b".
    field->handleKeyDown(TextField::KEY_END);
    field->handleKeyDown(TextField::KEY_LEFT);
    field->handleKeyDown(TextField::KEY_LEFT);
    field->handleKeyDown(TextField::KEY_BACKSPACE);
    EXPECT_EQ(field->text(), "Xc");
    // At the start of the text, Backspace and Left have nothing to act on and change neither text
    // nor caret.
    field->handleKeyDown(TextField::KEY_HOME);
    field->handleKeyDown(TextField::KEY_BACKSPACE);
    field->handleKeyDown(TextField::KEY_LEFT);
    EXPECT_EQ(field->text(), "Xc");
    EXPECT_EQ(field->caretIndex(), 0);
    EXPECT_FALSE(field->handleKeyDown(TextField::KEY_ENTER)) << "single line";
}

TEST_F(TextFieldTest, EditsAndKeyEventsBubbleToTheContainer) {
    auto stage = std::make_shared<Stage>(200, 100);
    auto holder = std::make_shared<Sprite>();
    auto field = nameInput(11);
    stage->addChild(holder);
    holder->addChild(field);
    stage->setFocus(field);
    EXPECT_TRUE(field->hasFocus());
    std::vector<std::string> seen;
    holder->addEventListener(Event::CHANGE, [&](Event& e) { seen.push_back(e.type()); });
    holder->addEventListener("keyUp", [&](Event& e) { seen.push_back(e.type()); });
    field->insertText("A");
    // The second argument makes the event bubble; without it the holder would not hear it.
    Event keyUp("keyUp", true);
    field->dispatchEvent(keyUp);
    EXPECT_EQ(seen, (std::vector<std::string>{"change", "keyUp"}));
    EXPECT_GT(inkPixels(*field), 0) << "the caret shows";
}

TEST_F(TextFieldTest, DynamicFieldTakesNoTyping) {
    auto field = caption("fixed", 20);
    EXPECT_FALSE(field->insertText("x"));
    EXPECT_FALSE(field->handleKeyDown(TextField::KEY_BACKSPACE));
    EXPECT_EQ(field->text(), "fixed");
}

TEST_F(TextFieldTest, WordWrapKeepsTheWidthAndGrowsDown) {
    auto field = std::make_shared<TextField>();
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setAutoSize(TextField::AutoSize::Left);
    field->setDefaultTextFormat({.size = 20});
    field->setWidth(120);
    field->setText("Find every number hidden in the picture");
    // With word wrap, automatic sizing leaves the width as set and changes only the height.
    EXPECT_EQ(field->boxWidth(), 120);
    EXPECT_GT(field->numLines(), 2);
    // The 120 wide box loses a gutter of 2 on each side, which leaves 116 for a line.
    EXPECT_LE(field->textWidth(), 116);
    EXPECT_DOUBLE_EQ(field->boxHeight(), field->textHeight() + 4);
}

TEST_F(TextFieldTest, AlignmentShiftsTheLineInAFixedBox) {
    auto field = std::make_shared<TextField>();
    field->setWidth(300);
    field->setDefaultTextFormat({.size = 20, .align = TextAlign::Center});
    field->setText("Play");
    auto first = field->getCharBoundaries(0);
    auto last = field->getCharBoundaries(3);
    // Centred text has equal space on both sides, measured from the inner edges at 2 and 298.
    EXPECT_NEAR(first->x - 2, 298 - last->right(), 0.01);
}

}  // namespace
}  // namespace rt
