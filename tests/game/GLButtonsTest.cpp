// The skin's buttons: their faces, hit areas, animator sets and places, the image buttons' modes and
// the check box.
#include <vector>

#include "GLTest.h"
#include "UI.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/elements/OButton.h"
#include "main/objects/OCheckBox.h"
#include "main/objects/SButtonBitmap.h"

namespace {

using V = rt::Value;
using M = OAnimatorManager;

// Builds each kind of button from a row and checks it from two sides: the element's own state
// (place, children, hit area, animator set) and the parts that the recorder behind Look() noted
// while the faces were drawn. Parts pile up over a test in drawing order, so checks by index
// depend on what was built before them. Touches go in through Tap and are counted by the window as
// events from the button.
class SkinButtons : public GLTest {
protected:
    static V Art(const char* entry) { return UI::Art(entry); }
    // The hit area's size in pixels.
    static rt::Rectangle HitBounds(const OButton& button) {
        // EXPECT_TRUE records a failure but does not stop the test, so the next line handles a
        // null hit area again and gives an empty rectangle. The bounds are taken in the hit area's
        // own space, which leaves the button's place out of them.
        EXPECT_TRUE(button.iHit);
        return button.iHit ? button.iHit->getBounds(button.iHit.get()) : rt::Rectangle{};
    }
};

TEST_F(SkinButtons, TheTextButtonsAnimatorsFadeInSixStepsAndShrinkInFour) {
    const V& set = GL::iDefTextButtonAnimators();
    struct Slot {
        int slot;
        const char* field;
        double from, to;
        int steps;
    };
    for (const Slot& s : {Slot{M::anShow, "iSAlpha", 0, 1, 6}, Slot{M::anHide, "iSAlpha", -1, 0, 6},
                          Slot{M::anActivate, "iSAlpha", -1, 1, 6}, Slot{M::anDeactivate, "iSAlpha", -1, 0.2, 6},
                          Slot{M::anPress, "iSScale", 1, 0.8, 4}, Slot{M::anUnpress, "iSScale", 0.8, 1, 4}}) {
        SCOPED_TRACE(s.slot);
        const V& params = set[s.slot];
        EXPECT_EQ(params[s.field].toNumber(), s.from);
        // The end value's key is the start value's key with its second letter swapped: iSAlpha
        // becomes iEAlpha and iSScale becomes iEScale.
        EXPECT_EQ(params[std::string(s.field).replace(1, 1, "E")].toNumber(), s.to);
        EXPECT_EQ(params["iPIter"].toInt(), s.steps);
    }
    // These four slots must stay empty, so giving text buttons a focus or rollover animation means
    // changing this test as well.
    for (int slot : {M::anFocusIn, M::anFocusOut, M::anRoolOver, M::anRoolOut}) EXPECT_TRUE(set[slot].isNullish());
}

TEST_F(SkinButtons, ATextButtonIsAFramedTextOnARoundedHitAreaAtAWholePixel) {
    UseHost(1280, 960);  // scale 1.6
    auto button = Make<OButton>({GL::MakeTextButton(), 200, 60, "green", "red", 30, "Play", 10.3, 5.3});
    EXPECT_EQ(button->prAnimatorParams(), GL::iDefTextButtonAnimators());
    EXPECT_EQ(button->prX(), OGlobal::ScaleFloor(10.3));
    rt::Rectangle hit = HitBounds(*button);
    // The row is in design units and the hit area in pixels: 200 x 60 at scale 1.6 is 320 x 96.
    EXPECT_DOUBLE_EQ(hit.width, 200 * 1.6);
    EXPECT_DOUBLE_EQ(hit.height, 60 * 1.6);
    // The indexes below rely on this drawing order. For the ring, cell 3 is the corner and cell 4
    // the border; for the text, cell 4 is the string.
    ASSERT_EQ(Look().parts.size(), 3u) << "ring, fill and text";
    for (const auto& part : Look().parts) EXPECT_EQ(part.colour, "green") << "the second colour is not read";
    EXPECT_EQ(Look().parts[0].Cell(3), 24);
    EXPECT_EQ(Look().parts[0].Cell(4), 5);
    EXPECT_EQ(Look().parts[2].spec[4].toString(), "Play");
}

TEST_F(SkinButtons, AFramelessButtonIsItsTextAlone) {
    auto button = Make<OButton>({GL::MakeNFTextButton(), 200, 60, "yellow", 0, 30, "Menu", 0, 0});
    ASSERT_EQ(Look().parts.size(), 1u);
    EXPECT_EQ(Look().parts[0].spec[0], ODisplay::SpriteTextInRect());
    EXPECT_EQ(button->prAnimatorParams(), GL::iDefTextButtonAnimators());
}

TEST_F(SkinButtons, AnInvisibleButtonIsOnlyAHitAreaVisibleAndActiveAtOnce) {
    auto button = Make<OButton>({GL::InvisibleButton(), 90, 40, 0, 0});
    EXPECT_TRUE(button->prVisible());
    EXPECT_TRUE(button->prActive());
    EXPECT_EQ(button->prAnimatorParams(), M::iNullAnimators());
    EXPECT_EQ(button->numChildren(), 1);
    EXPECT_TRUE(Look().parts.empty());
    // No frames are run before the tap, so the button must already be active when it is built. The
    // point halves the row's 90 x 40.
    Tap({45, 20});
    EXPECT_EQ(Window().From(button), 1) << "it takes touches at once, with no fade";
}

TEST_F(SkinButtons, ASpriteButtonFillsItsBoxWithTheArtInItsLook) {
    auto button = Make<OButton>({GL::MakeSpriteButton(), 30, 30, "aqua", 0, Art("OIDown"), "text 60", 1, 0, 0});
    EXPECT_EQ(button->prAnimatorParams(), OButton::iDefAnimators());
    ASSERT_EQ(Look().parts.size(), 1u);
    EXPECT_EQ(Look().parts[0].filter, "text 60");
    EXPECT_EQ(Look().parts[0].colour, "aqua");
    auto face = std::dynamic_pointer_cast<OBitmap>(button->getChildAt(0));
    ASSERT_TRUE(face);
    // Either side of the art may be the larger one, so the check takes the maximum and leaves the
    // shorter side open.
    EXPECT_NEAR(std::max(face->prWidth(), face->prHeight()), 30, 0.5) << "the art's larger side fills the box";
}

TEST_F(SkinButtons, AVectorSpriteButtonStretchesTheArtToItsBoxOnEachAxis) {
    UseHost(1280, 960);
    auto button = Make<OButton>({GL::MakeSpriteButtonM(), 120, 40, Art("OptionsBtn"), 0, 0});
    EXPECT_TRUE(Look().parts.empty()) << "shown as vector art";
    ASSERT_EQ(button->numChildren(), 2);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(button->getChildAt(1));
    ASSERT_TRUE(holder && holder->visible());
    // Measured in the holder's space, the art must be 192 x 64 pixels, which is 120 x 40 at scale
    // 1.6, whatever its own proportions are.
    rt::Rectangle art = holder->getChildAt(0)->getBounds(holder.get());
    EXPECT_NEAR(art.width, 120 * 1.6, 1e-6);
    EXPECT_NEAR(art.height, 40 * 1.6, 1e-6);
}

TEST_F(SkinButtons, ImageButtonsSitUnsnappedAndTakeTheirModeAndFrameFromTheRow) {
    UseHost(1280, 960);
    V images = V::array({Art("letter_normal"), Art("letter_pressed"), Art("letter_pressed")});
    auto image = Make<SButtonBitmap>({GL::MakeImageButton(), 60, 60, "", 20, "red", images, 10.3, 5.3});
    // Unlike the text button, whose place goes through ScaleFloor, an image button keeps the 10.3
    // of its row.
    EXPECT_EQ(image->prX(), 10.3);
    EXPECT_TRUE(Look().parts.empty()) << "image mode shows the art itself";
    ASSERT_EQ(image->iListImage.size(), 3u);
    EXPECT_NEAR(image->iListImage[0]->width(), 60 * 1.6, 1e-6);

    V gelImages = V::array({Art("OptionsBtn"), Art("OptionsBtn"), Art("OptionsBtn")});
    auto plain = Make<SButtonBitmap>({GL::MakeFrameImageButtonGel(), 70, 70, "", 20, "green", gelImages, 0, 0, false});
    EXPECT_EQ(plain->iLayerFrame->numChildren(), 0);
    // Differs from the button above in its last cell alone: false leaves the frame layer empty,
    // true puts one child in it.
    auto framed = Make<SButtonBitmap>({GL::MakeFrameImageButtonGel(), 70, 70, "", 20, "green", gelImages, 0, 0, true});
    EXPECT_EQ(framed->iLayerFrame->numChildren(), 1);
    // The record is not cleared between the two gel buttons, so fills drawn for either of them are
    // covered here.
    for (const auto& part : Look().Of(ODisplay::SpriteFillRect())) {
        EXPECT_EQ(part.colour, "green");
        EXPECT_EQ(part.filter, "text 60");
    }
}

TEST_F(SkinButtons, ACheckBoxShowsOneOfItsMarksFittedInItsMiddleAndToggles) {
    auto box = Make<OCheckBox>({GL::MakeCheckBox(), 60, 90, "red", Art("OIDown"), Art("OIUp"), 0, 0});
    ASSERT_TRUE(box->iCheck && box->iUnCheck && box->iHit);
    EXPECT_TRUE(box->iCheck->prVisible());
    EXPECT_FALSE(box->iUnCheck->prVisible());
    // Both marks are drawn when the box is built, although one is hidden; a toggle then has just
    // to swap their visibility.
    std::vector<LookRecorder::Part> marks = Look().Of(ODisplay::SpriteLib());
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_DOUBLE_EQ(marks[0].scale, 60.0 / 150) << "scaled by its smaller side";
    // A mark is 40 units each way, so in the 60 x 90 box it starts 10 from the left and 25 from
    // the top.
    EXPECT_DOUBLE_EQ(marks[0].x, (60 - 40) / 2.0);
    EXPECT_DOUBLE_EQ(marks[0].y, (90 - 40) / 2.0);
    std::vector<LookRecorder::Part> frame = Look().Of(ODisplay::SpriteRoundBorder());
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].strength, 0.5);
    // The corner comes from 90, the height and here the larger side, which gives 22.5; the smaller
    // side would give 15.
    EXPECT_EQ(frame[0].Cell(3), 90 / 4.0);
    // The check mark is the one visible at the start, so the first tap unchecks the box.
    Tap({30, 45});
    EXPECT_FALSE(box->Checked());
    EXPECT_TRUE(box->iUnCheck->prVisible());
    EXPECT_EQ(Window().From(box), 1);
}

}  // namespace
