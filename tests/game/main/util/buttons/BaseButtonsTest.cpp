// Art-clip buttons: frames and named events for the pointer's moves, the pointer check after a
// release and on enabling, and captions that keep their place.
#include <string>
#include <vector>

#include "../../../engine/interface/elements/WidgetTest.h"
#include "main/util/buttons/OBaseTextButton.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"

namespace {

using Log = std::vector<std::string>;

// Drives buttons built on an art clip with pointer input and checks the events they send and the
// frames they show. AddClip puts the clip on the stage, Listen records the type of each button
// event in log_, and Frames reports which state children are visible. Input tests send the pointer
// to ON or OFF and let the host run before they look at the results. log_ keeps growing until a
// test clears it.
class BaseButtons : public WidgetTest {
protected:
    // A clip at (100, 100): four 100 x 40 frames and a hidden hit area of the same size.
    std::shared_ptr<rt::Sprite> AddClip() {
        auto clip = std::make_shared<rt::Sprite>();
        for (const char* name : {"out", "over", "down", "disable", "iHit"}) {
            auto part = std::make_shared<rt::Sprite>();
            part->setName(name);
            part->graphics().beginFill(0x808080);
            part->graphics().drawRect(0, 0, 100, 40);
            part->graphics().endFill();
            clip->addChild(part);
        }
        // The hit area stays hidden but still decides where the clip reacts, once it is the clip's
        // hitArea.
        clip->getChildByName("iHit")->setVisible(false);
        clip->setX(100);
        clip->setY(100);
        Host().stage().addChild(clip);
        return clip;
    }
    void Listen(OBaseButton& button) {
        for (auto type : {OBaseButton::ON_CLICK, OBaseButton::ON_MOUSE_DOWN, OBaseButton::ON_MOUSE_UP,
                          OBaseButton::ON_ROLL_OUT, OBaseButton::ON_ROLL_OVER}) {
            button.addEventListener(type, [this](rt::Event& event) { log_.push_back(event.type()); });
        }
    }
    // The frames shown.
    static Log Frames(const rt::Sprite& clip) {
        Log shown;
        for (const char* name : {"out", "over", "down", "disable"}) {
            if (clip.getChildByName(name)->visible()) shown.push_back(name);
        }
        return shown;
    }

    // The clip covers x 100 to 200 and y 100 to 140, so ON is its centre and OFF is well outside.
    static constexpr rt::Point ON{150, 120};
    static constexpr rt::Point OFF{400, 400};
    Log log_;
};

TEST_F(BaseButtons, PointerMovesShowFramesAndSendTheirEventsAReleaseOverTheClipRollsOverFirst) {
    auto clip = AddClip();
    OBaseButton button(clip);
    Listen(button);
    EXPECT_EQ(clip->hitArea(), clip->getChildByName("iHit"));
    Host().mouseMove(ON);
    Host().mouseDown(ON);
    Run();
    EXPECT_EQ(Frames(*clip), Log{"down"});
    Host().mouseUp(ON);
    Run();
    // The release sends a roll-over before the mouse-up and another before the click, so listeners
    // must cope with repeated roll-overs that have no roll-out between them.
    EXPECT_EQ(log_, (Log{"on_roll_over", "on_mouse_down", "on_roll_over", "on_mouse_up", "on_roll_over", "on_click"}));
    EXPECT_EQ(Frames(*clip), Log{"over"});
    log_.clear();
    Host().mouseMove(OFF);
    Run();
    EXPECT_EQ(log_, Log{"on_roll_out"});
    EXPECT_EQ(Frames(*clip), Log{"out"});
}

TEST_F(BaseButtons, ADisabledButtonIgnoresInputAndEnablingItOverThePointerEndsOver) {
    auto clip = AddClip();
    OBaseButton button(clip);
    Listen(button);
    button.Enable(false);
    EXPECT_EQ(Frames(*clip), Log{"disable"});
    Host().mouseMove(ON);
    Host().click(ON);
    Run();
    // Listening began before Enable(false), so this also shows that disabling sends no event of
    // its own.
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(button.State(), OBaseButton::DISABLE);
    button.Enable(true);
    // No Run comes between the call and this check: both events are sent inside Enable. The button
    // first goes back to its out state, then finds the pointer over it.
    EXPECT_EQ(log_, (Log{"on_roll_out", "on_roll_over"}));
    EXPECT_EQ(Frames(*clip), Log{"over"});
    button.Enable(true);
    EXPECT_EQ(log_.size(), 2u) << "unchanged: nothing";
}

TEST_F(BaseButtons, AFreedButtonHearsNothingMore) {
    auto clip = AddClip();
    auto button = std::make_unique<OBaseButton>(clip);
    Listen(*button);
    // The clip stays on the stage and outlives the button, so input keeps reaching it. The first
    // tap checks the freed button, the second that nothing still refers to the destroyed one.
    button->Free();
    Tap(ON);
    button.reset();
    Tap(ON);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(clip->hasEventListener(rt::MouseEvent::CLICK));
}

TEST_F(BaseButtons, ACaptionKeepsItsCentreAndItsVerticalPlaceAsBuilt) {
    auto clip = AddClip();
    auto caption = std::make_shared<rt::TextField>();
    caption->setName("iCaption");
    rt::TextFormat format;
    format.font = std::string(rt::Fonts::DEFAULT_FAMILY);
    format.size = 14;
    format.color = 0x336699;
    caption->setDefaultTextFormat(format);
    caption->setText("Go");
    caption->setX(10);
    caption->setY(5);
    caption->setWidth(80);
    caption->setHeight(30);
    clip->addChild(caption);
    // Built only after the caption has its place and size, because those are what it has to keep:
    // 10 + 80 / 2 = 50 across and 5 + 30 / 2 = 20 down.
    OBaseTextButton button(clip);
    for (const char* text : {"A much longer caption", "", "Go on"}) {
        button.Caption(text);
        EXPECT_EQ(button.Caption(), text);
        // The centre is checked rather than x, since the width may follow the text. The empty
        // caption must hold its place too, so that the next text appears in the same spot.
        EXPECT_NEAR(caption->x() + caption->width() / 2, 50, 1e-9) << text;
        EXPECT_NEAR(caption->y() + caption->height() / 2, 20, 1e-9) << text;
        EXPECT_EQ(caption->getTextFormat().color, 0x336699u);
    }
}

}  // namespace
