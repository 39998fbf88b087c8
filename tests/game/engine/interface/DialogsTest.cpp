// The dialog bases: a dialog centres its content and fades in; an alert hands the window id of the
// pressed button to its parent or to the application root's stack, and hides.
#include <gtest/gtest.h>

#include "../EngineTest.h"
#include "engine/core/OConfiguration.h"
#include "engine/interface/OAlert.h"
#include "engine/interface/OApplication.h"
#include "engine/interface/OInterface.h"
#include "rt/MouseEvent.h"

namespace {

// A parent window that records the notifications it gets.
class Recorder : public OWindow {
public:
    using OWindow::OWindow;
    void OnPress(rt::Event* event, const rt::Value& sender) override {
        senders.push_back(sender);
        // Once a notification has come with an event this stays true, so false at the end means
        // that none did.
        withEvent = withEvent || event;
    }
    std::vector<rt::Value> senders;
    bool withEvent = false;
};

class Dialogs : public EngineTest {
protected:
    // The ids must differ from each other and from -1, which marks the empty stack.
    static constexpr int miLastWindow = 1;
    static constexpr int miDeletePlayer = 9;

    // The name and index at the end place the button in the alert's iButtons. PanelRow gives no
    // name, so the panel is not among the buttons.
    static rt::Value ButtonRow(int index) { return rt::Value::array({Rect(), 100, 40, "iButtons", index, true}); }
    static rt::Value PanelRow() { return rt::Value::array({Rect(), 300, 200, nullptr, 0, true}); }
    static rt::Value Button(const std::shared_ptr<OAlert>& alert, int index) {
        return rt::Value(alert->iButtons.at(index));
    }
    // The two-button confirmation of deleting a player.
    static std::shared_ptr<OAlert> Confirm() {
        return New<OAlert>(rt::Value::array({PanelRow(), ButtonRow(0), ButtonRow(1)}),
                           std::vector<int>{miDeletePlayer, miLastWindow});
    }
    // The stack of the root, from the top.
    std::vector<int> PopAll() {
        std::vector<int> ids;
        // Reading an id also removes it, so the stack is empty afterwards and the next check
        // starts clean.
        for (int id = root_.prMenuItem(); id != -1; id = root_.prMenuItem()) ids.push_back(id);
        return ids;
    }

    // The root can only be made once the engine properties are there.
    struct EngineProperties {
        EngineProperties() { OConfiguration::init(rt::XmlNode(), rt::XmlNode()); }
        ~EngineProperties() { OConfiguration::reset(); }
    } properties_;
    // Must stay declared after properties_. Members are made in order of declaration and destroyed
    // in reverse, so the root is also gone before the properties are reset.
    OApplication root_{"Zorbinth"};
};

TEST_F(Dialogs, TheRootStackPopsTheLastPushedIdAndMinusOneWhenEmpty) {
    EXPECT_EQ(OApplication::sInstance, &root_);
    EXPECT_EQ(OGlobal::AppName(), "Brackenfold_Zorbinth");
    root_.prMenuItem(5);
    root_.prMenuItem(27);
    EXPECT_EQ(PopAll(), (std::vector<int>{27, 5}));
    EXPECT_EQ(root_.prMenuItem(), -1);
}

TEST_F(Dialogs, ADialogCentresItsContentNotItsOrigin) {
    // The content is 500 x 100 and starts at x 20. On 800 x 600 it is centred at (800 - 500) / 2 =
    // 150, so the dialog's origin lies at 150 - 20 = 130. On 1024 x 768 the scale is 1.28: 130
    // becomes 166.4, is cut to the whole pixel 166 and is divided back by 1.28.
    struct Case {
        int stageWidth, stageHeight;
        double x;
    } cases[] = {{800, 600, 130}, {1024, 768, 166 / 1.28}};
    rt::Value content = rt::Value::array({rt::Value::array(
        {OSprite::Make(), rt::Value::array({rt::Value::array({Rect(), 500, 100})}), 20, 0, nullptr, 0, true})});
    for (auto c : cases) {
        SCOPED_TRACE(c.stageWidth);
        UseStage(c.stageWidth, c.stageHeight);
        auto dialog = New<ODialog>(content);
        EXPECT_DOUBLE_EQ(dialog->prX(), c.x);
        EXPECT_DOUBLE_EQ(dialog->prY(), OGlobal::ScaleFloor(250));
    }
}

TEST_F(Dialogs, ADialogIsBornHiddenAndFadesIn) {
    auto dialog = New<ODialog>(rt::Value::array({PanelRow()}));
    EXPECT_FALSE(dialog->visible());
    // prVisible tells the state asked for and visible what is drawn, so they differ until the
    // first frame. The fade then takes one frame at alpha 0, one at 1, and a third that ends the
    // animation.
    EXPECT_TRUE(dialog->prVisible());
    EXPECT_TRUE(dialog->mouseEnabled());
    FrameAfter(17);
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->alpha(), 0);
    FrameAfter(17);
    EXPECT_EQ(dialog->alpha(), 1);
    EXPECT_TRUE(dialog->prAnimation());
    FrameAfter(17);
    EXPECT_FALSE(dialog->prAnimation());

    // An inactive dialog is dimmed to 0.2, not hidden.
    dialog->prActive(false);
    EXPECT_EQ(FramesWhileAnimating(*dialog), 3);
    EXPECT_DOUBLE_EQ(dialog->alpha(), 0.2);
}

TEST_F(Dialogs, AnAlertOnTheRootsLayerPushesTheIdOfItsButtonAndHides) {
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        auto layer = std::make_shared<rt::Sprite>();  // the root's plain window layer
        auto alert = Confirm();
        // The parent is a plain sprite that cannot take a notification, so the id goes to the
        // root's stack.
        layer->addChild(alert);
        alert->OnPress(nullptr, Button(alert, button));
        EXPECT_EQ(PopAll(), std::vector<int>{button == 0 ? miDeletePlayer : miLastWindow});
        EXPECT_FALSE(alert->prVisible());
        EXPECT_FALSE(alert->mouseEnabled());
        // The alert stops taking the mouse at once but is drawn until its fade has run out.
        FramesWhileAnimating(*alert);
        EXPECT_FALSE(alert->visible());
    }
}

TEST_F(Dialogs, AnAlertInsideAnInterfaceObjectHandsTheIdToItsParent) {
    auto parent = New<Recorder>();
    auto alert = Confirm();
    parent->addChild(alert);
    // A real event is passed in, so that withEvent can show it is not handed on: the parent gets
    // the id as sender and no event.
    rt::MouseEvent press(rt::MouseEvent::MOUSE_DOWN, {}, {}, true);
    alert->OnPress(&press, Button(alert, 0));
    ASSERT_EQ(parent->senders.size(), 1u);
    EXPECT_EQ(parent->senders[0], rt::Value(miDeletePlayer));
    EXPECT_FALSE(parent->withEvent);
    EXPECT_TRUE(PopAll().empty());
    EXPECT_FALSE(alert->prVisible());
}

TEST_F(Dialogs, WithoutIdsAnyPressOnlyHides) {
    auto alert = New<OAlert>(rt::Value::array({PanelRow(), ButtonRow(0)}), std::nullopt);
    // With no list of ids even a sender that is no button closes the alert, and nothing is pushed.
    alert->OnPress(nullptr, rt::Value("anything"));
    EXPECT_FALSE(alert->prVisible());
    EXPECT_TRUE(PopAll().empty());
}

TEST_F(Dialogs, PressesThatAreNoButtonWithAnIdLeaveTheAlertOpen) {
    auto alert =
        New<OAlert>(rt::Value::array({PanelRow(), ButtonRow(0), ButtonRow(1)}), std::vector<int>{miLastWindow});
    auto stranger = New<OIObject>();
    // None of these may close the alert: an object that is not its button, its second button, for
    // which the list has no id, a bare number equal to a valid id, and an empty value.
    for (const rt::Value& sender : {rt::Value(std::static_pointer_cast<rt::DisplayObject>(stranger)), Button(alert, 1),
                                    rt::Value(miLastWindow), rt::Value()}) {
        alert->OnPress(nullptr, sender);
        EXPECT_TRUE(alert->prVisible()) << sender.describe();
    }
    EXPECT_TRUE(PopAll().empty());
    // The alert still works after the ignored presses.
    alert->OnPress(nullptr, Button(alert, 0));
    EXPECT_EQ(PopAll(), std::vector<int>{miLastWindow});
}

TEST_F(Dialogs, FreeingAnAlertDropsItsButtons) {
    auto alert = Confirm();
    // The buttons are held twice, as children and in iButtons, so Free has to let go of both.
    alert->Free();
    EXPECT_TRUE(alert->iButtons.empty());
    EXPECT_EQ(alert->numChildren(), 0);
}

}  // namespace
