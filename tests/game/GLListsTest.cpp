// The skin's input line, list box and sliders: their parts and where they lie, how the values fill the
// elements, and the modes and animators the arrows get.
#include <string>
#include <vector>

#include "GLTest.h"
#include "engine/interface/OInterface.h"
#include "engine/interface/elements/OInput.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/interface/elements/OListBoxElement.h"

namespace {

using V = rt::Value;

// Builds list boxes, sliders and the input line, and checks where their parts lie, what is drawn
// and how the arrows move through the values. Drawing is observed through the recorder, but cached
// art is not drawn again, so tests call Forget before a step whose drawing they want to see whole.
// Arrow tests then let frames pass, tap, and compare both the list's state and the texts drawn
// since.
class SkinLists : public GLTest {
protected:
    static V Values(int count) {
        V values = V::array();
        for (int i = 0; i < count; ++i) values.asArray().push("P" + std::to_string(i));
        return values;
    }
    // Forgets what was drawn, and the cache, so that the next build draws every part again.
    void Forget() {
        Look().parts.clear();
        OGlobal::ClearLocalCache();
    }
    // The texts of the values drawn since the last Forget, in order.
    std::vector<std::string> ValuesDrawn() {
        std::vector<std::string> texts;
        // Values are recognised by their spec maker. A slider's caption is drawn by another one,
        // so it does not appear among them.
        for (const auto& part : Look().Of(ODisplay::SpriteTextInRect())) texts.push_back(part.spec[4].toString());
        return texts;
    }
    static rt::Point DesignPlace(const IDisplayObject& object) { return {object.prX(), object.prY()}; }
    static rt::Point Place(const rt::DisplayObject& object) { return {object.x(), object.y()}; }
    // Taps the middle of a control, in stage pixels.
    void TapOn(const rt::DisplayObject& control) {
        // Tap expects stage pixels, so the bounds are taken against the stage; the control's own x
        // and y would leave out its parents' offsets.
        rt::Rectangle bounds = control.getBounds(&Host().stage());
        Tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
};

TEST_F(SkinLists, AListBoxRingsItsSlotsWithTheArrowsAtItsRightAndShowsTheValuesInThem) {
    Forget();
    auto list = Make<OListBox>({GL::ListBoxText(), 360, 40, "aqua", "white", 5, Values(7), 100, 50});
    EXPECT_EQ(DesignPlace(*list), (rt::Point{100, 50}));
    std::vector<LookRecorder::Part> rings = Look().Of(ODisplay::SpriteRoundBorder());
    // More rings may follow, since elements have a selection ring of their own, but the frame's
    // comes first.
    ASSERT_GE(rings.size(), 1u);
    EXPECT_EQ(rings[0].Cell(1), 440) << "80 wider than the slots";
    EXPECT_EQ(rings[0].Cell(2), 230) << "5 slots of 40 and 30";
    ASSERT_TRUE(list->iUp && list->iDown);
    // Both arrows stand at x 390, clear of the slots, which start at 15 and end at 375.
    EXPECT_EQ(DesignPlace(*list->iUp), (rt::Point{390, 20}));
    EXPECT_EQ(DesignPlace(*list->iDown), (rt::Point{390, 180}));
    EXPECT_EQ(list->iUp->prAnimatorParams(), OInterface::iDefLBButtonAnimators());
    EXPECT_EQ(list->iDown->prAnimatorParams(), OInterface::iDefLBButtonAnimators());
    EXPECT_TRUE(list->prSelection());
    EXPECT_FALSE(list->prCycling());
    // Of the seven values, just the five that have a slot are drawn.
    EXPECT_EQ(ValuesDrawn(), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4"}));
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(DesignPlace(*list->iElements[slot]), (rt::Point{15, 15 + 40.0 * slot}));
    // The list does not cycle, so at the top there is nothing to go back to and the up arrow
    // hides.
    EXPECT_FALSE(list->iUp->prVisible());
    EXPECT_TRUE(list->iDown->prVisible());
    EXPECT_TRUE(list->iElements[0]->prPress()) << "the current value is marked";

    // Empties the record and the cache, so that values already shown, P1 to P4, are drawn and
    // noted again after the scroll.
    Forget();
    // Gives the arrows time to finish appearing before one is tapped.
    Frames(20);
    TapOn(*list->iDown);
    EXPECT_EQ(list->firstShown(), 1);
    EXPECT_EQ(ValuesDrawn(), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
}

TEST_F(SkinLists, AListElementIsAHiddenRingATextAndAHitArea) {
    auto element = Make<OListBoxElement>({GL::ListBoxTextElement(), 360, 40, "red", "Ann", "yellow", 0, 0});
    ASSERT_EQ(element->numChildren(), 3);
    EXPECT_FALSE(element->getChildAt(0)->visible()) << "the selection ring shows only when pressed";
    EXPECT_TRUE(element->getChildAt(1)->visible());
    // The hit area is the last child and so lies above the ring and the text.
    EXPECT_EQ(element->getChildAt(2), element->iHit);
    std::vector<LookRecorder::Part> ring = Look().Of(ODisplay::SpriteRoundBorder());
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ((std::vector<double>{ring[0].Cell(3), ring[0].Cell(4)}), (std::vector<double>{12, 6}));
    EXPECT_EQ(ring[0].colour, "red");
    EXPECT_EQ(Look().Text().colour, "yellow");

    V spec = V::array({GL::ListBoxTextElement(), 100, 40, "red", "w", "red", 0, 0});
    // The fill works in place on the caller's row, which is why the new text can be read from spec
    // afterwards.
    GL::ListBoxTextElementP(spec, "Bob");
    EXPECT_EQ(spec[4].toString(), "Bob") << "the fill writes the value into the text cell";
}

TEST_F(SkinLists, AHorizontalSliderShowsItsCaptionLeftAndOneValueBetweenItsArrowsRight) {
    Forget();
    double w = 500, h = 60, slot = 120, size = 40;
    auto slider = Make<OListBox>(
        {GL::ListBoxTextHSlider(), w, h, "green", true, slot, size, "yellow", "Sound", Values(11), 10, 20});
    ASSERT_TRUE(slider->iUp && slider->iDown);
    double arrow = size - 10;
    // With these numbers an arrow is 30 wide: up starts at 305, the value at 335 and down at 455.
    // Each part begins where the one before it ends, and all three are centred in the height of
    // 60.
    EXPECT_EQ(DesignPlace(*slider->iUp), (rt::Point{w - slot - 75, (h - arrow) / 2}));
    EXPECT_EQ(DesignPlace(*slider->iDown), (rt::Point{w - 45, (h - arrow) / 2}));
    EXPECT_EQ(slider->iUp->prAnimatorParams(), GL::iDefTextButtonAnimators());
    EXPECT_TRUE(slider->iUp->prVisible() && slider->iDown->prVisible());
    EXPECT_FALSE(slider->prSelection());
    EXPECT_TRUE(slider->prCycling());
    ASSERT_TRUE(slider->iElements[0]);
    EXPECT_EQ(DesignPlace(*slider->iElements[0]), (rt::Point{w - 45 - slot, (h - size) / 2}));
    // The value's ring is recorded even though it is not visible, because parts are noted when
    // drawn, not when shown.
    EXPECT_EQ(Look().Of(ODisplay::SpriteRoundBorder()).size(), 2u) << "the frame and the value's hidden ring";
    auto caption = Look().Text();
    EXPECT_EQ(caption.spec[4].toString(), "Sound");
    EXPECT_EQ(caption.colour, "green");
    // Measured with the caption's own size and spacing, so that half of what is left of the height
    // gives its y.
    rt::Rectangle captionRect = *ODisplay::TextRect(GL::Font(), size, GL::TextSpacing(size), "Sound");
    EXPECT_DOUBLE_EQ(caption.x, 15);
    EXPECT_DOUBLE_EQ(caption.y, (h - captionRect.height) / 2);

    Forget();
    Frames(20);
    TapOn(*slider->iUp);
    // Eleven values have the indexes 0 to 10. A slider cycles, unlike the list box, so both its
    // arrows stay visible at the first value.
    EXPECT_EQ(slider->prCurrentInd(), 10) << "back from the first value wraps to the last";
    EXPECT_EQ(ValuesDrawn(), (std::vector<std::string>{"P10"}));
}

TEST_F(SkinLists, AnUnframedSliderHasNoRingAndAVerticalOneCentresItsParts) {
    Forget();
    Make<OListBox>({GL::ListBoxTextHSlider(), 500, 60, "green", false, 120, 40, "yellow", "Music", Values(2), 0, 0});
    EXPECT_EQ(Look().Of(ODisplay::SpriteRoundBorder()).size(), 1u) << "only the value's ring";

    // Text() and front() take the first match in the record, so the Music slider must be forgotten
    // or its caption would be found instead.
    Forget();
    double w = 300, slot = 100, size = 30, slotY = 50;
    auto vertical = Make<OListBox>(
        {GL::ListBoxTextVSlider(), w, 120, "red", false, slot, size, slotY, "aqua", "Level", 10, Values(3), 0, 0});
    // Here slotX is 100 and an arrow is 20 wide: up lies at (80, 55) and down at (200, 55),
    // touching the slot on both sides.
    double slotX = (w - slot) / 2, arrow = size - 10;
    EXPECT_EQ(DesignPlace(*vertical->iElements[0]), (rt::Point{slotX, slotY}));
    EXPECT_EQ(DesignPlace(*vertical->iUp), (rt::Point{slotX - arrow, slotY + (size - arrow) / 2}));
    EXPECT_EQ(DesignPlace(*vertical->iDown), (rt::Point{slotX + slot, slotY + (size - arrow) / 2}));
    // A vertical slider's arrows share the list box's animators, while a horizontal one's use the
    // text button's.
    EXPECT_EQ(vertical->iUp->prAnimatorParams(), OInterface::iDefLBButtonAnimators());
    rt::Rectangle caption = *ODisplay::TextRect(GL::Font(), size, GL::TextSpacing(size), "Level");
    EXPECT_DOUBLE_EQ(Look().Text().x, (w - caption.width) / 2);
    EXPECT_EQ(Look().Of(ODisplay::SpriteTextInRect()).front().colour, "aqua");
}

TEST_F(SkinLists, AnInputLineIsARingAroundItsFieldWhoseSizesFollowTheRow) {
    UseHost(1200, 900);  // scale 1.5
    auto input = Make<OInput>({GL::InputText(), 430, 60, "blue", "ANNA", V::array({60, 1, 1}), 11, 10, 20});
    ASSERT_TRUE(input->iText);
    EXPECT_EQ(input->prText(), "ANNA");
    EXPECT_EQ(input->iText->maxChars(), 11);
    // The field is 10 units smaller than the row's 430 x 60 each way and is measured in pixels:
    // 420 x 50 at scale 1.5 is 630 x 75.
    EXPECT_DOUBLE_EQ(input->iText->boxWidth(), 420 * 1.5);
    EXPECT_DOUBLE_EQ(input->iText->boxHeight(), 50 * 1.5);
    EXPECT_EQ(Place(*input->iText), (rt::Point{5 * 1.5, 8 * 1.5}));
    // The text size is half the row's height, 30 units, which makes 45 pixels.
    EXPECT_EQ(input->iText->defaultTextFormat().size, 30 * 1.5);
    // The row gives the text colour as hue, saturation and brightness, and the field holds it
    // converted to RGB.
    EXPECT_EQ(input->iText->defaultTextFormat().color, ODisplay::HSBToRGB(60, 1, 1));
    std::vector<LookRecorder::Part> ring = Look().Of(ODisplay::SpriteRoundBorder());
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0].colour, "blue");
    EXPECT_EQ(ring[0].Cell(4), 6);
}

}  // namespace
