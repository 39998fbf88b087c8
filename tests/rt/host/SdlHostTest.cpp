/*
 * Runs rt::SdlHost's real main loop on events that the tests push into SDL's own queue. Each test
 * passes run() a function that puts listeners on the stage. The frame listener counts frames and,
 * on a chosen one, pushes a batch of events that ends with SDL_QUIT, without which run() would not
 * return. What the other listeners logged is compared afterwards, so the order of the pushes is
 * part of the expected result.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "rt/KeyboardEvent.h"
#include "rt/Keyboard.h"
#include "rt/MouseEvent.h"
#include "rt/SdlHost.h"
#include "rt/Stage.h"
#include "rt/TextEvent.h"
#include "rt/TouchEvent.h"
#include "rt/Trace.h"

namespace {

// The event starts zeroed, so there is no modifier and no repeat flag, and it reads as a fresh
// press.
SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    return event;
}

// Runs under SDL's dummy video driver: a real window object, no screen.
TEST(SdlHost, OpensRunsTranslatesKeysAndClosesOnQuit) {
    rt::HostOptions options;
    options.windowWidth = 320;
    options.windowHeight = 200;
    rt::SdlHost host(options);
    // Asserted, because without a window the run below would have nothing to deliver events to.
    ASSERT_TRUE(host.opened());
    EXPECT_EQ(host.stage().stageWidth(), 320);

    std::vector<std::uint32_t> keys;
    std::vector<std::string> log;
    int frames = 0;
    auto startGame = [&](rt::Application& application) {
        auto& stage = application.stage();
        stage.addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
            keys.push_back(e.as<rt::KeyboardEvent>()->keyCode());
            e.preventDefault();  // keeps Back from closing the window
        });
        stage.addEventListener(rt::TextEvent::TEXT_INPUT, [&](rt::Event& e) { log.push_back(e.as<rt::TextEvent>()->text()); });
        stage.addEventListener(rt::Event::DEACTIVATE, [&](rt::Event&) { log.push_back("deactivate"); });
        stage.addEventListener(rt::MouseEvent::CLICK, [&](rt::Event& e) {
            auto* click = e.as<rt::MouseEvent>();
            log.push_back("click " + std::to_string(int(click->stageX())) + "," + std::to_string(int(click->stageY())));
        });
        stage.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
            // Lets the loop run a few frames first, then sends the batch exactly once. The final
            // count of 3 shows that the quit was handled before another frame went out.
            if (++frames != 3) return;
            // The first pair fixes the element type, and the bare braces after it are converted to
            // that type. Five keys go in but four codes come out: F13 has no counterpart and
            // leaves a trace message instead of a key event.
            for (auto [scancode, sym] : {std::pair{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}, {SDL_SCANCODE_F10, SDLK_F10},
                                         {SDL_SCANCODE_F3, SDLK_F3}, {SDL_SCANCODE_F13, SDLK_F13}, {SDL_SCANCODE_A, SDLK_a}}) {
                SDL_Event down = keyEvent(SDL_KEYDOWN, scancode, sym);
                SDL_PushEvent(&down);
            }
            // A press and a release at the same point make the click. The window has the size of
            // the stage, so 30,40 arrives unscaled.
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event button{};
                button.type = type;
                button.button.button = SDL_BUTTON_LEFT;
                button.button.x = 30;
                button.button.y = 40;
                SDL_PushEvent(&button);
            }
            SDL_Event text{};
            text.type = SDL_TEXTINPUT;
            // The event holds the text in a fixed array inside itself, so it is copied in with a
            // bound instead of being pointed to.
            SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
            SDL_PushEvent(&text);
            SDL_Event focusLost{};
            focusLost.type = SDL_WINDOWEVENT;
            focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&focusLost);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // SDL copies the event into its queue, so a local is enough. The queue keeps its
            // order, so everything pushed earlier is handled before the quit.
            SDL_PushEvent(&quit);
        });
    };
    // Has to be in place before run(), during which the message about F13 is traced.
    rt::TraceCapture trace;
    EXPECT_EQ(host.run(startGame), 0);
    EXPECT_TRUE(trace.contains("\"F13\" has no code"));
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{rt::Keyboard::BACK, rt::Keyboard::MENU, rt::Keyboard::SEARCH, rt::Keyboard::A}));
    // The A key adds no text of its own here: the one text entry comes from the SDL_TEXTINPUT
    // event.
    EXPECT_EQ(log, (std::vector<std::string>{"click 30,40", "é", "deactivate"}));
}

// The wheel reaches the stage in notches, and a finger that comes down again without its end having
// come is dropped, so that the next finger is primary again.
TEST(SdlHost, TurnsTheWheelAndDropsAFingerWhoseEndNeverCame) {
    rt::HostOptions options;
    options.windowWidth = 320;
    options.windowHeight = 200;
    rt::SdlHost host(options);
    ASSERT_TRUE(host.opened());

    std::vector<std::string> log;
    int frames = 0;
    auto startGame = [&](rt::Application& application) {
        auto& stage = application.stage();
        stage.addEventListener(rt::MouseEvent::MOUSE_WHEEL, [&](rt::Event& e) {
            auto* wheel = e.as<rt::MouseEvent>();
            log.push_back("wheel " + std::to_string(wheel->delta()) + " at " + std::to_string(int(wheel->stageX())) +
                          "," + std::to_string(int(wheel->stageY())));
        });
        stage.addEventListener(rt::TouchEvent::TOUCH_BEGIN, [&](rt::Event& e) {
            log.push_back(e.as<rt::TouchEvent>()->isPrimaryTouchPoint() ? "begin primary" : "begin");
        });
        stage.addEventListener(rt::TouchEvent::TOUCH_END, [&](rt::Event&) { log.push_back("end"); });
        stage.addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
            if (++frames != 2) return;
            // A flipped wheel reports its movement with the opposite sign, so 1.0 must reach the
            // stage as -1. The 1.5 shows that parts of a notch are kept.
            for (auto [precise, direction] : {std::pair{1.5f, SDL_MOUSEWHEEL_NORMAL}, {1.0f, SDL_MOUSEWHEEL_FLIPPED}}) {
                SDL_Event wheel{};
                wheel.type = SDL_MOUSEWHEEL;
                // The whole-number field y stays 0, so the delta can come only from the precise
                // value.
                wheel.wheel.preciseY = precise;
                wheel.wheel.direction = direction;
                wheel.wheel.mouseX = 100;
                wheel.wheel.mouseY = 50;
                SDL_PushEvent(&wheel);
            }
            // The second down of finger 5 first ends the old touch and then begins a new primary
            // one. The up ends that, and finger 6 finds no other touch and is primary as well.
            for (auto [type, fingerId] : {std::pair{SDL_FINGERDOWN, 5}, {SDL_FINGERDOWN, 5}, {SDL_FINGERUP, 5},
                                          {SDL_FINGERDOWN, 6}}) {
                SDL_Event finger{};
                finger.type = type;
                finger.tfinger.fingerId = fingerId;
                // SDL gives finger positions as a share of the window, so 0.5 is the middle
                // whatever the size.
                finger.tfinger.x = 0.5f;
                finger.tfinger.y = 0.5f;
                SDL_PushEvent(&finger);
            }
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    };
    EXPECT_EQ(host.run(startGame), 0);
    // Finger 6 is still down when the quit comes, and the log closes with its begin.
    EXPECT_EQ(log, (std::vector<std::string>{"wheel 1.500000 at 100,50", "wheel -1.000000 at 100,50", "begin primary",
                                             "end", "begin primary", "end", "begin primary"}));
}

}  // namespace
