#include <gtest/gtest.h>

#include "rt/Fonts.h"
#include "rt/HeadlessHost.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"

// Typing on the host reaches the focused input field, which edits itself; the key events still bubble
// to its container.
TEST(TextInputRouting, TheFocusedFieldTakesTypedTextAndKeys) {
    rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts");
    rt::HeadlessHost host(400, 300);
    host.start([](rt::Application&) {});
    auto box = std::make_shared<rt::Sprite>();
    auto field = std::make_shared<rt::TextField>();
    field->setType(rt::TextField::Type::Input);
    box->addChild(field);
    host.application().stage().addChild(box);
    host.application().stage().setFocus(field);
    int keysSeenByBox = 0;
    box->addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event&) { ++keysSeenByBox; });

    host.typeText("abc");
    host.keyDown(rt::Keyboard::BACKSPACE);
    host.keyUp(rt::Keyboard::BACKSPACE);
    host.runFrames(1);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(keysSeenByBox, 1);
}
