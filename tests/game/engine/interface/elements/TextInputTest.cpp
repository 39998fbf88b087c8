// The text entry: what the user may type, how the text reads back and is written, Enter reaching the
// window, and the field's size in design units.
#include <string>

#include "WidgetTest.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/elements/OInput.h"
#include "rt/Keyboard.h"
#include "rt/Stage.h"

namespace {

// Each test drives the entry through the host's focus, keys and mouse, and then checks either the
// inner field `iText` or the presses the window recorded.
class TextInput : public WidgetTest {
protected:
    // An entry of a 430 x 50 field with font size 30 and at most `maxChars` characters, at (100, 100),
    // with the keyboard focus.
    std::shared_ptr<OInput> AddInput(int maxChars = 20) {
        rt::Value colour = rt::Value::array({0, 0, 0.5});
        rt::Value field = rt::Value::array(
            {OInterface::OInputTextFieldMake(), 430, 50, Font(), 30, 1, false, colour, "", maxChars, 5, 8, "iText", 0, true});
        // The backing rectangle is 440 x 60, and the field lies on it at (5, 8). With the entry at
        // (100, 100), the field begins at (105, 108) at scale 1.
        auto input = New<OInput>(rt::Value::array({rt::Value::array({Rect(), 440, 60, nullptr, 0, true}), field}));
        input->Pos(100, 100);
        Window().addChild(input);
        Host().stage().setFocus(input->iText);
        return input;
    }
};

TEST_F(TextInput, TheUserMayTypeOnlyTheEntrysCharactersUpToTheMaximum) {
    // The literal with the two-byte letter is split before "c" because a hex escape takes in every
    // hex digit after it, so \xA9c would be read as one escape. The '#' and the accented letter
    // are dropped, while the letters around them stay.
    struct Case {
        const char* typed;
        int maxChars;
        const char* shown;
    } cases[] = {{"Ab9 @._-", 20, "Ab9 @._-"},
                 {"a#b\xC3\xA9"
                  "c",
                  20, "abc"},
                 {"ABCDEFGHIJKL", 11, "ABCDEFGHIJK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto input = AddInput(c.maxChars);
        // Empties the field directly: prText("") would store one blank, which would then stand in
        // front of the typed characters.
        input->iText->setText("");
        Host().typeText(c.typed);
        Run();
        EXPECT_EQ(input->iText->text(), c.shown);
        Window().removeChild(input.get());
        input->Free();
    }
}

TEST_F(TextInput, TheTextReadsBackWithoutItsBlanksAndEmptyWritesOneBlank) {
    auto input = AddInput();
    // Only blanks at the ends are trimmed on reading, so the tab inside "#\tok" survives. The '#'
    // could not be typed, but the character restriction does not apply to text written by code.
    struct Case {
        const char* written;
        const char* stored;
        const char* read;
    } cases[] = {{"  XYZ  ", "  XYZ  ", "XYZ"}, {"   ", "   ", ""}, {"", " ", ""}, {"#\tok", "#\tok", "#\tok"}};
    for (const auto& c : cases) {
        input->prText(c.written);
        EXPECT_EQ(input->iText->text(), c.stored) << "code is not filtered";
        EXPECT_EQ(input->prText(), c.read);
    }
}

TEST_F(TextInput, EnterReleasedInTheEntryNotifiesItsWindowOnce) {
    auto input = AddInput();
    Host().keyDown(rt::Keyboard::ENTER, 13);
    Run();
    EXPECT_TRUE(Window().presses.empty()) << "pressed, not yet released";
    Host().keyUp(rt::Keyboard::ENTER);
    Host().keyDown(rt::Keyboard::A, 'a');
    Host().keyUp(rt::Keyboard::A);
    Run();
    // An ASSERT, since the last check indexes presses[0]. The A key pressed and released after
    // Enter must add nothing to the count.
    ASSERT_EQ(Window().presses.size(), 1u);
    EXPECT_EQ(Window().From(input), 1);
    EXPECT_FALSE(Window().presses[0].withEvent);
}

TEST_F(TextInput, EnterInAnEntryOutsideAWindowNotifiesNobody) {
    auto group = New<OIObject>();
    Window().addChild(group);
    auto input = AddInput();
    // Moves the entry out of the window into a plain group. The group is itself in the window, so
    // what counts is the entry's direct parent, not some window further up.
    group->addChild(input);
    Host().stage().setFocus(input->iText);
    Host().keyDown(rt::Keyboard::ENTER, 13);
    Host().keyUp(rt::Keyboard::ENTER);
    Run();
    EXPECT_TRUE(Window().presses.empty());
}

TEST_F(TextInput, APressOnTheFieldGivesItTheFocus) {
    auto input = AddInput();
    // AddInput has already focused the field, so without this the test would pass even if the
    // press did nothing.
    Host().stage().setFocus(nullptr);
    Tap({200, 130});
    EXPECT_EQ(Host().stage().focus(), input->iText);
}

TEST_F(TextInput, TheFieldIsSizedInDesignUnitsAtTheScaleOfItsMaking) {
    // Must come before AddInput, because the entry takes its pixel sizes from the scale in force
    // when it is made: 430 x 50 becomes 645 x 75, and font size 30 becomes 45.
    UseHost(1200, 900);  // scale 1.5
    auto input = AddInput();
    const OInputTextField& field = *input->iText;
    EXPECT_DOUBLE_EQ(field.boxWidth(), 645);
    EXPECT_DOUBLE_EQ(field.boxHeight(), 75);
    EXPECT_DOUBLE_EQ(field.defaultTextFormat().size.value_or(0), 45);
    EXPECT_DOUBLE_EQ(field.defaultTextFormat().letterSpacing.value_or(0), 1.5);
    // The colour {0, 0, 0.5} is a middle grey: half of 255 is 127.5, cut to 127, or 0x7F, in each
    // channel.
    EXPECT_EQ(field.defaultTextFormat().color.value_or(1), 0x7F7F7Fu);
    EXPECT_EQ(field.defaultTextFormat().font, std::string(rt::Fonts::DEFAULT_FAMILY)) << "the font art's face";
    EXPECT_DOUBLE_EQ(field.x(), 7.5);
    EXPECT_DOUBLE_EQ(field.y(), 12);
    EXPECT_EQ(field.restrict(), std::string(OInputTextField::CHARACTERS));
    EXPECT_EQ(field.type(), rt::TextField::Type::Input);
}

TEST_F(TextInput, GainingTheFocusLaysTheStoredFormatOverTheText) {
    auto input = AddInput();
    input->prText("Name");
    rt::TextFormat red;
    red.color = 0xFF0000;
    input->iText->setTextFormat(red);
    // The focus has to leave first, as the field holds it since AddInput and setting it again
    // would be no gain of focus.
    Host().stage().setFocus(nullptr);
    Host().stage().setFocus(input->iText);
    EXPECT_EQ(input->iText->getTextFormat().color, input->iText->prFormat().color);
}

}  // namespace
