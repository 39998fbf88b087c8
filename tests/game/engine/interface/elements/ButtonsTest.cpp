// Push buttons act on press-down and notify their window once; list elements stay pressed.
#include "WidgetTest.h"
#include "engine/interface/elements/OButton.h"
#include "engine/interface/elements/OListBoxElement.h"

namespace {

using Log = std::vector<std::string>;

// Sends mouse events through the host to real buttons and checks three results: the press and roll
// flags, the notifications the window records, and the order in which animator slots are played.
// Buttons built with MarkerSet write the name of a slot to Marker::Log when it plays, so the log
// reads as the sequence of state changes. Input alone is not enough: Run or Frames must follow
// before the results are read. OListBoxElement goes through the same steps to show where it
// differs from a plain button.
class Buttons : public WidgetTest {
protected:
    // A 100 x 40 button at (100, 100) whose slots queue markers.
    template <class Kind = OButton>
    std::shared_ptr<Kind> AddButton() {
        // The hit row makes the whole 100 x 40 area touchable, and the marker set takes the place
        // of the default animators.
        auto button = New<Kind>(rt::Value::array({HitRow(100, 40)}), MarkerSet());
        button->Pos(100, 100);
        Window().addChild(button);
        return button;
    }
    // The middle of the button: 100 + 100 / 2 and 100 + 40 / 2.
    static constexpr rt::Point INSIDE{150, 120};
    static constexpr rt::Point OUTSIDE{400, 400};
};

// The count is taken once while the mouse is down and again after the release. It must already be
// 1 the first time and still be 1 the second.
TEST_F(Buttons, AButtonNotifiesAtPressDownOnceAndNothingAtRelease) {
    auto button = AddButton();
    Host().mouseMove(INSIDE);
    Host().mouseDown(INSIDE);
    Run();
    ASSERT_EQ(Window().presses.size(), 1u);
    EXPECT_EQ(Window().From(button), 1);
    EXPECT_TRUE(Window().presses[0].withEvent);
    EXPECT_TRUE(button->prPress());
    EXPECT_TRUE(button->prRool());
    Host().mouseUp(INSIDE);
    Run();
    EXPECT_EQ(Window().presses.size(), 1u) << "release notifies nothing";
    EXPECT_FALSE(button->prPress());
    EXPECT_TRUE(button->buttonMode());
}

// The button is released outside its area, so the press has to be ended by the pointer leaving.
// Unpress comes before rollOut in the log because the press state is cleared first.
TEST_F(Buttons, SlidingOffUnpressesBeforeRollingOut) {
    auto button = AddButton();
    Host().mouseMove(INSIDE);
    Host().mouseDown(INSIDE);
    Host().mouseMove(OUTSIDE);
    Host().mouseUp(OUTSIDE);
    // The four slots play one after another from the queue, so enough frames must pass for the
    // last to reach the log.
    Frames(12);
    EXPECT_EQ(Marker::Log(), (Log{"rollOver", "press", "unpress", "rollOut"}));
    EXPECT_FALSE(button->prPress());
    EXPECT_FALSE(button->prRool());
    EXPECT_EQ(Window().From(button), 1);
}

TEST_F(Buttons, TheHiddenHitAreaTakesTheTouchesAndADrawnButtonWithoutOneTakesThemOnItsContent) {
    auto withArea = AddButton();
    EXPECT_FALSE(withArea->iHit->visible());
    EXPECT_EQ(withArea->hitArea(), withArea->iHit);
    // This button has no hit row. Its visible 50 x 50 rectangle covers 300 to 350 across and 100
    // to 150 down, so (320, 120) hits it and (380, 180) misses.
    auto drawn = New<OButton>(rt::Value::array({rt::Value::array({Rect(), 50, 50, nullptr, 0, true})}));
    drawn->Pos(300, 100);
    Window().addChild(drawn);
    Tap({120, 110});
    Tap({320, 120});
    Tap({380, 180});  // beside the drawn button
    EXPECT_EQ(Window().From(withArea), 1);
    EXPECT_EQ(Window().From(drawn), 1);
}

// The button sits directly on the stage, so there is no window above it to notify, yet its
// animations must still run. The pointer stays over it after the tap, which is why no rollOut
// appears in the log.
TEST_F(Buttons, AButtonOutsideAnInterfaceObjectStillLooksPressed) {
    auto button = New<OButton>(rt::Value::array({HitRow(100, 40)}), MarkerSet());
    Host().stage().addChild(button);
    Tap({50, 20});
    Frames(8);
    EXPECT_EQ(Marker::Log(), (Log{"rollOver", "press", "unpress"}));
    EXPECT_TRUE(Window().presses.empty());
}

// The button keeps a reference to the caller's rows, so a write through ChangeParam is visible in
// them. The children change only when the last argument asks for a rebuild: cell 1 goes to 60
// while the child stays 10 wide, and the later 80 is applied.
TEST_F(Buttons, ChangeParamWritesACellAndRebuildsOnlyWhenAsked) {
    rt::Value rows = rt::Value::array({HitRow(100, 40), rt::Value::array({Rect(), 10, 10, nullptr, 0, true})});
    auto button = New<OButton>(rows);
    button->ChangeParam(1, 1, 60);
    EXPECT_EQ(rows[1][1].toInt(), 60);
    EXPECT_NEAR(button->getChildAt(1)->width(), 10, 0.01) << "not rebuilt";
    button->ChangeParam(1, 1, 80, true);
    EXPECT_EQ(button->numChildren(), 2);
    EXPECT_NEAR(button->getChildAt(1)->width(), 80, 0.01);
    // A rebuild creates the children anew, so the hit area has to be set again to the new iHit.
    EXPECT_EQ(button->hitArea(), button->iHit);
    // Row 2 is one past the last row, and cell 7 lies beyond the six cells of row 1. Neither write
    // may lengthen the array.
    for (auto [row, cell] : {std::pair{2, 0}, std::pair{1, 7}}) button->ChangeParam(row, cell, 1, true);
    EXPECT_EQ(rows[1].asArray().size(), 6u) << "indices outside the rows change nothing";
}

// The second tap finds the element already pressed. It notifies the window again but queues no
// second press animation, and neither the release nor leaving the element unpresses it.
TEST_F(Buttons, AListElementPressedTwiceNotifiesTwiceAndStaysPressed) {
    auto element = AddButton<OListBoxElement>();
    Tap(INSIDE);
    Tap(INSIDE);
    Host().mouseMove(OUTSIDE);
    Run();
    EXPECT_EQ(Window().From(element), 2);
    EXPECT_TRUE(element->prPress());
    Frames(10);
    EXPECT_EQ(Marker::Log(), (Log{"rollOver", "press", "rollOut"})) << "one press, no unpress";
}

// With no animator set passed, the element uses its own default one, which addresses children by
// position: 0 is the frame and 1 the text. Rows in another order would fade the wrong child.
TEST_F(Buttons, TheListElementSetFadesTheFrameOnPressAndDimsTheTextOnRollOver) {
    auto frame = rt::Value::array({Rect(), 100, 40, nullptr, 0, false});
    auto text = rt::Value::array({Rect(), 80, 20, nullptr, 0, true});
    auto element = New<OListBoxElement>(rt::Value::array({frame, text, HitRow(100, 40)}));
    element->Pos(100, 100);
    Window().addChild(element);
    Host().mouseMove(INSIDE);
    Host().mouseDown(INSIDE);
    Frames(20);  // the roll-over fade, then the press fade
    EXPECT_TRUE(element->getChildAt(0)->visible());
    EXPECT_DOUBLE_EQ(element->getChildAt(0)->alpha(), 1);
    EXPECT_DOUBLE_EQ(element->getChildAt(1)->alpha(), 0.6);
    element->prPress(false);
    Frames(12);
    EXPECT_FALSE(element->getChildAt(0)->visible()) << "the frame fades out and hides";
}

}  // namespace
