// The check box starts checked, toggles on its button and tells its window of every press.
#include "../../engine/interface/elements/WidgetTest.h"
#include "engine/display/OBitmap.h"
#include "main/objects/OCheckBox.h"

namespace {

class CheckBox : public WidgetTest {
protected:
    // Builds an element row for an image. The maker is static, so all rows share one, and it
    // creates a new bitmap on each call.
    static rt::Value ImageRow(const char* name) {
        static const rt::Value maker = ElementRow::Maker([](const rt::Value&) { return std::make_shared<OBitmap>(); });
        return rt::Value::array({maker, name, 0, true});
    }
    // A check box at (100, 100) whose invisible 60 x 60 button lies over both images.
    std::shared_ptr<OCheckBox> AddCheckBox() {
        // The names in the rows matter: the tests reach the images through the box's members
        // iCheck and iUnCheck.
        auto box = New<OCheckBox>(
            rt::Value::array({ImageRow("iCheck"), ImageRow("iUnCheck"), ButtonRow(60, 60, 0, 0, "iHit", true)}));
        box->Pos(100, 100);
        Window().addChild(box);
        return box;
    }
};

TEST_F(CheckBox, PressingItsButtonTogglesTheImagesAndNotifiesOnce) {
    auto box = AddCheckBox();
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(box->iCheck->visible());
    EXPECT_FALSE(box->iUnCheck->visible());
    // The box stands at 100 and its button is 60 wide and high, so 130 is the button's middle on
    // both axes.
    Tap({130, 130});
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(box->iCheck->visible());
    EXPECT_TRUE(box->iUnCheck->visible());
    // An assertion that ends the test, because presses[0] is read below and must exist.
    ASSERT_EQ(Window().presses.size(), 1u);
    EXPECT_EQ(Window().From(box), 1);
    EXPECT_TRUE(Window().presses[0].withEvent);
}

// Setting the state from code takes the same image change as a press but must not reach the
// window, which would otherwise take it for the player's action.
TEST_F(CheckBox, SettingCheckedChangesTheImagesWithoutNotifying) {
    auto box = AddCheckBox();
    box->Checked(false);
    EXPECT_TRUE(box->iUnCheck->visible());
    box->Checked(true);
    EXPECT_TRUE(box->iCheck->visible());
    EXPECT_FALSE(box->iUnCheck->visible());
    EXPECT_TRUE(Window().presses.empty());
}

}  // namespace
