// The image button acts 1000 ms after touch-down, keeps its down image while the press is pending,
// and drops a pending press that has nobody left to take it.
#include <string>

#include "../../engine/interface/elements/WidgetTest.h"
#include "main/objects/SButtonBitmap.h"
#include "rt/ArtRegistry.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace {

using Images = std::vector<std::string>;

// Each test builds its button from art classes named out, over and down, so the name of a visible
// image tells which state is drawn. The times in downs_ are the origin for the deadline checks,
// because the delay counts from the touch-down and not from the release.
class ImageButton : public WidgetTest {
protected:
    // An art class whose instances are 50 x 50 pixel squares named after the class.
    static rt::Value Art(const std::string& name) {
        // The factory runs whenever an instance is wanted, possibly long after Art has returned,
        // so it keeps its own copy of the name and makes a new sprite per call.
        return rt::Value(std::make_shared<const rt::ArtClass>(name, [name] {
            auto art = std::make_shared<rt::Sprite>();
            art->setName(name);
            art->graphics().beginFill(0x808080);
            art->graphics().drawRect(0, 0, 50, 50);
            art->graphics().endFill();
            return art;
        }));
    }

    // A 70 x 70 image button at (100, 100), its touch-downs recorded.
    std::shared_ptr<SButtonBitmap> AddButton() {
        auto button = New<SButtonBitmap>(70, 70, Art("out"), Art("over"), Art("down"), "", 20, "red");
        button->Pos(100, 100);
        Window().addChild(button);
        // The time is taken when the event arrives, so a test can work out the exact millisecond
        // at which the press is due.
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { downs_.push_back(Now()); });
        return button;
    }

    // The names of the images shown.
    static Images Drawn(const SButtonBitmap& button) {
        // The names come in the order of iListImage. Comparing the whole list also catches two
        // states drawn at once, or none.
        Images drawn;
        for (const auto& image : button.iListImage) {
            if (image->visible()) drawn.push_back(image->name());
        }
        return drawn;
    }

    // ON falls inside both the 70 x 70 and the 120 x 60 button placed at (100, 100), and OFF falls
    // outside both.
    static constexpr rt::Point ON{130, 130};
    static constexpr rt::Point OFF{400, 400};
    std::vector<std::int64_t> downs_;
};

// A second tap during the delay replaces the pending press. With touch-downs at t and t + 400 the
// single press comes at t + 1400, and none comes at t + 1000.
TEST_F(ImageButton, TwoTapsFourHundredMillisecondsApartActOnceAThousandAfterTheSecond) {
    auto button = AddButton();
    Host().touchBegin(1, ON);
    Host().touchEnd(1, ON);
    Run();
    // This has to be an ASSERT, as downs_[0] is read next and would be out of range if the tap had
    // not arrived.
    ASSERT_EQ(downs_.size(), 1u);
    Host().runUntil(downs_[0] + 400);
    Host().touchBegin(1, ON);
    Host().touchEnd(1, ON);
    Run();
    ASSERT_EQ(downs_.size(), 2u);
    EXPECT_NEAR(downs_[1] - downs_[0], 400, 1) << "as far as the host's passes fall";
    // The deadline is checked from both sides: no press one millisecond before it, exactly one
    // when it is reached.
    Host().runUntil(downs_[1] + SButtonBitmap::PRESS_DELAY_MS - 1);
    EXPECT_TRUE(Window().presses.empty());
    Host().runUntil(downs_[1] + SButtonBitmap::PRESS_DELAY_MS);
    ASSERT_EQ(Window().presses.size(), 1u);
    EXPECT_EQ(Window().From(button), 1);
    EXPECT_FALSE(Window().presses[0].withEvent);
    EXPECT_EQ(Window().presses[0].atMs, downs_[1] + SButtonBitmap::PRESS_DELAY_MS);
    // Three more seconds would bring out a second press if the first tap's delay were still
    // running.
    Run(3000);
    EXPECT_EQ(Window().presses.size(), 1u);
}

// Two things are kept apart here: the image shown, which stays down while the press is pending,
// and the rolled state, which goes on following the pointer and is drawn once the press has fired.
TEST_F(ImageButton, ThePendingPressKeepsTheDownImageAndThenDrawsTheLastRolledState) {
    auto button = AddButton();
    EXPECT_EQ(Drawn(*button), Images{"out"});
    Host().mouseMove(ON);
    Run();
    EXPECT_EQ(Drawn(*button), Images{"over"});
    Host().mouseDown(ON);
    // The pointer leaves before the release, so the button gets no release over itself. The press
    // depends on the touch-down alone.
    Host().mouseMove(OFF);
    Host().mouseUp(OFF);
    Run(100);
    EXPECT_EQ(Drawn(*button), Images{"down"}) << "off and released, still down";
    // Rolling in and out again changes the remembered state twice, ending at out, while the image
    // must not flicker.
    Host().mouseMove(ON);
    Host().mouseMove(OFF);
    Run(100);
    EXPECT_EQ(Drawn(*button), Images{"down"});
    // 200 ms of the delay have passed already, so this run goes beyond the deadline.
    Run(SButtonBitmap::PRESS_DELAY_MS);
    EXPECT_EQ(Window().From(button), 1) << "slid off, it still acts";
    EXPECT_EQ(Drawn(*button), Images{"out"});
}

// The freed case ends the press through Free. The dropped case calls no Free and merely lets the
// last references go, so a pending press must neither keep the button alive nor call into it
// afterwards.
TEST_F(ImageButton, AButtonFreedOrDroppedWhilePendingReachesNobody) {
    for (bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "freed" : "dropped");
        auto button = AddButton();
        Tap(ON);
        if (freed) button->Free();
        Window().removeChild(button.get());
        // The window's reference went with removeChild and this one is the test's own. The order
        // matters, since removeChild still needs the pointer.
        button.reset();
        Run(2 * SButtonBitmap::PRESS_DELAY_MS);
        EXPECT_TRUE(Window().presses.empty());
    }
}

TEST_F(ImageButton, APressIsDroppedWhenItsWindowNoLongerTakesInputAsItFires) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(OIObject&);
    } cases[] = {{"deactivated", [](OIObject& window) { window.prActive(false); }},
                 {"hidden", [](OIObject& window) { window.prVisible(false); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = AddButton();
        Tap(ON);
        // The window changes after the tap, when the delay is already running, so what counts is
        // its state at the moment of firing.
        c.change(Window());
        Run(SButtonBitmap::PRESS_DELAY_MS);
        EXPECT_TRUE(Window().presses.empty());
        EXPECT_EQ(Drawn(*button), Images{"out"}) << "the look still follows: it rolled out as the input stopped";
        // Both flags are set back whichever one the case changed. The second tap then shows that a
        // dropped press does not leave the button stuck.
        Window().prActive(true);
        Window().prVisible(true);
        Tap(ON);
        Run(SButtonBitmap::PRESS_DELAY_MS);
        EXPECT_EQ(Window().From(button), 1);
        // The window is shared by the cases, so its log and its child are cleared before the next
        // one.
        Window().presses.clear();
        button->Free();
        Window().removeChild(button.get());
    }
}

TEST_F(ImageButton, AHiddenButtonTakesNoTouchesAndShowsAgainAtOnce) {
    auto button = AddButton();
    // Hiding acts on iLayerButton and leaves the button itself displayed, yet a tap at its place
    // must not reach the listener.
    button->prVisible(false);
    EXPECT_TRUE(button->visible()) << "the button stays displayed";
    EXPECT_FALSE(button->iLayerButton->visible());
    Tap(ON);
    EXPECT_TRUE(downs_.empty());
    button->prVisible(true);
    EXPECT_TRUE(button->iLayerButton->visible());
    EXPECT_FALSE(button->prAnimation());
    Tap(ON);
    EXPECT_EQ(downs_.size(), 1u);
}

TEST_F(ImageButton, ImageModeStretchesTheThreeClassesToTheButton) {
    // The host is chosen before the button is made, so 70 design units come out as 70 x 1.5 = 105
    // pixels, whatever the 50 pixel size of the art.
    UseHost(1200, 900);  // scale 1.5
    auto button = AddButton();
    ASSERT_EQ(button->iListImage.size(), 3u);
    Images names;
    for (const auto& image : button->iListImage) {
        names.push_back(image->name());
        EXPECT_DOUBLE_EQ(image->width(), 105);
        EXPECT_DOUBLE_EQ(image->height(), 105);
        EXPECT_FALSE(image->mouseEnabled());
    }
    EXPECT_EQ(names, (Images{"out", "over", "down"}));
    // Children with a lower index are drawn first, so the hit area lies at the back, the frame
    // above it and the images on top.
    EXPECT_EQ(button->getChildIndex(button->iHit.get()), 0);
    EXPECT_EQ(button->getChildIndex(button->iLayerFrame.get()), 1);
    EXPECT_EQ(button->getChildIndex(button->iLayerButton.get()), 2);
    EXPECT_NEAR(button->iHit->width(), 105, 1e-9);
}

TEST_F(ImageButton, GelModeRendersTheOutArtThriceOverAnOptionalFrame) {
    for (bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "framed" : "plain");
        auto button = New<SButtonBitmap>(70, 70, Art("out"), Art("over"), Art("down"), "", 20, "red", true, framed);
        ASSERT_EQ(button->iListImage.size(), 3u);
        for (const auto& image : button->iListImage) {
            // In this mode the images are OBitmap renders and not the art itself; prWidth gives
            // design units, here 70 x 0.75 = 52.5.
            auto* render = dynamic_cast<OBitmap*>(image.get());
            ASSERT_NE(render, nullptr);
            ASSERT_NE(render->prOBM(), nullptr);
            EXPECT_NEAR(render->prWidth(), 70 * 0.75, 0.01) << "the art fitted inside the frame";
        }
        // The bounds are in the button's own pixels, so the middle of 70 design units is 35 times
        // the scale, with half a pixel allowed for rounding.
        rt::Rectangle drawn = button->iLayerButton->getBounds(button.get());
        EXPECT_NEAR(drawn.x + drawn.width / 2, 35 * OGlobal::Scale(), 0.5) << "the art centred in the button";
        EXPECT_NEAR(drawn.y + drawn.height / 2, 35 * OGlobal::Scale(), 0.5);
        EXPECT_EQ(button->iLayerFrame->numChildren(), framed ? 1 : 0);
        EXPECT_EQ(Drawn(*button).size(), 1u);
        // This button was not added to the window, so Free is all the tidying it needs.
        button->Free();
    }
}

TEST_F(ImageButton, ACaptionIsAHeaderAcrossTheButtonThatLightsUpOverAndDown) {
    auto button = New<SButtonBitmap>(120, 60, Art("out"), Art("over"), Art("down"), "Go", 20, "green");
    button->Pos(100, 100);
    Window().addChild(button);
    ASSERT_NE(button->iImgText, nullptr);
    EXPECT_EQ(button->iImgText->parent(), button->iLayerButton.get());
    EXPECT_DOUBLE_EQ(button->iImgText->prY(), 20);
    EXPECT_TRUE(button->iImgText->filters().empty());
    Host().mouseMove(ON);
    Run();
    EXPECT_EQ(button->iImgText->filters().size(), 1u);
    Host().mouseMove(OFF);
    Run();
    EXPECT_TRUE(button->iImgText->filters().empty());
    // With the pointer gone the over state cannot account for the filter; it must come from the
    // pending down state.
    Tap(ON);
    Host().mouseMove(OFF);
    Run();
    EXPECT_EQ(button->iImgText->filters().size(), 1u) << "down keeps the highlight while the press is pending";
    double x = button->iImgText->prX();
    button->OffsetText(3, -2);
    EXPECT_DOUBLE_EQ(button->iImgText->prX(), x + 3);
}

}  // namespace
