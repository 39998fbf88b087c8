/*
 * Runs the program on an SDL window: run() starts the game, then alternates a pass of the base
 * class with a sleep until the next deadline or event, until the application asks to quit.
 * pollInput() empties SDL's queue into handle(), which turns events into calls on the input, the
 * keys and the focus, with positions first mapped to stage pixels by the window. The finger and
 * focus handlers share the map of held fingers. present() hands frames to the window and adds up
 * the time this takes for the optional timing file.
 */
#include "rt/SdlHost.h"
#include "rt/SoundMixer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "rt/Clock.h"
#include "rt/Trace.h"
#include "sdl/SdlKeys.h"
#include "sdl/SdlWindow.h"
#include "sound/Mixer.h"

namespace rt {
namespace {

using PassClock = std::chrono::steady_clock;

double msSince(PassClock::time_point start) {
    return std::chrono::duration<double, std::milli>(PassClock::now() - start).count();
}

std::string keyName(const SDL_Keysym& keysym) {
    // SDL gives an empty string, not null, for a scancode without a name, so the first character
    // decides.
    const char* name = SDL_GetScancodeName(keysym.scancode);
    return *name ? name : "scancode " + std::to_string(keysym.scancode);
}

}  // namespace

SdlHost::SdlHost(const HostOptions& options) : SdlHost(options, std::make_unique<SdlWindow>(options)) {}

// The base is initialised before window_, so the stage size is read through the parameter while it
// still holds the window; the move comes after.
SdlHost::SdlHost(const HostOptions& options, std::unique_ptr<SdlWindow> window)
    : Host(options, window->stageWidth(), window->stageHeight()), window_(std::move(window)) {
    setWaitsForCopies(false);  // a zoomed picture's smoothed copy comes in when it is ready
    if (const char* file = std::getenv("ZORBINTH_PASS_TIMES")) {
        passTimes_.open(file);
        if (!passTimes_) trace(std::string("[sdl] the pass times cannot be written to ") + file);
    }
}

SdlHost::~SdlHost() = default;

bool SdlHost::opened() const { return window_->opened(); }

int SdlHost::run(const StartFunction& startGame) {
    if (!opened()) return 1;
    audio::Mixer::instance().output();  // a missing sound device is reported at start, not at the first sound
    start(startGame);
    while (!application().quitRequested()) {
        const auto passStart = PassClock::now();
        // Starts from zero because present() adds to it, so several presents in one pass are
        // summed.
        presentMs_ = 0;
        const int presented = framesPresented();
        runPass();
        // A pass that showed no new frame writes no line, so idle wake-ups do not fill the file.
        if (passTimes_.is_open() && framesPresented() != presented) {
            passTimes_ << "pass " << msSince(passStart) << " present " << presentMs_ << std::endl;  // read as it runs
        }
        // Asked again because the pass itself may have brought the quit, which must not sit out a
        // whole deadline first.
        if (!application().quitRequested()) waitUntil(nextDeadlineMs());
    }
    SoundMixer::close();
    return 0;
}

// The deadline is on getTimer()'s clock: at 1025 a deadline of 1040 sleeps 15 ms at most, and one
// already past does not sleep. With a null event SDL leaves what woke it in the queue, so
// pollInput() still finds it.
void SdlHost::waitUntil(std::int64_t deadlineMs) {
    std::int64_t wait = deadlineMs - getTimer();
    if (wait > 0) SDL_WaitEventTimeout(nullptr, int(wait));
}

void SdlHost::pollInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void SdlHost::present(const BitmapData& frame, const std::vector<Rectangle>& areas) {
    const auto start = PassClock::now();
    window_->present(frame, areas);
    presentMs_ += msSince(start);
}

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: application().quit(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event); break;
        case SDL_MOUSEMOTION:
            // SDL_TOUCH_MOUSEID marks mouse events that SDL makes from touches; the finger events
            // already carry those, and taking both would count one touch twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) input().mouseMove(window_->toStage(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) break;
            Point at = window_->toStage(button.x, button.y);
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);  // moves and the release outside the window still come
            down ? input().mouseDown(at) : input().mouseUp(at);
            break;
        }
        case SDL_MOUSEWHEEL: handleWheel(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;  // the host makes its own repeats
            if (auto key = translateKey(event.key.keysym)) {
                pressKey(key->keyCode, key->charCode);
            } else {
                trace("[sdl] key \"" + keyName(event.key.keysym) + "\" has no code; ignored");
            }
            break;
        case SDL_KEYUP:
            if (auto key = translateKey(event.key.keysym)) releaseKey(key->keyCode);
            break;
        case SDL_TEXTINPUT: input().textInput(event.text.text); break;
        default: break;
    }
}

void SdlHost::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            fingers_.clear();  // released with every other point; their ends will not count
            // The button's release may go to another window from here on, so the capture cannot
            // wait for it.
            SDL_CaptureMouse(SDL_FALSE);
            loseFocus();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: gainFocus(); break;
        case SDL_WINDOWEVENT_LEAVE: input().mouseLeave(); break;
        // The window's pixels are lost or of a new size: the frame is shown whole again.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // Names the whole frame as changed, since a window of the stage's size copies just the
            // areas it is given. This goes straight to the window, so its time is not part of
            // presentMs_.
            window_->present(frame(), {{0, 0, double(frame().width()), double(frame().height())}});
            break;
        default: break;
    }
}

void SdlHost::handleWheel(const SDL_Event& event) {
    const auto& wheel = event.wheel;
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // A flipped wheel reports its values negated; turning the sign back makes -1.5 count as 1.5,
    // the same as on an unflipped one.
    double notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
    input().mouseWheel(window_->toStage(wheel.mouseX, wheel.mouseY), notches);
}

void SdlHost::handleFinger(const SDL_Event& event) {
    const auto& finger = event.tfinger;
    Point at = window_->fractionToStage(finger.x, finger.y);
    if (event.type == SDL_FINGERDOWN) {
        // A finger that comes down again never sent its end: drop the old point, or it would stay
        // down for ever and no later point would be primary.
        if (auto stale = fingers_.find(finger.fingerId); stale != fingers_.end()) {
            input().dropPoint(stale->second);
            fingers_.erase(stale);
        }
        // One above the highest number still held, so no two held fingers share one: with 1 and 2
        // down and 1 lifted, the next finger is 3. Number 1 comes back once no finger is held.
        int id = 1;
        for (const auto& [sdlId, ours] : fingers_) id = std::max(id, ours + 1);
        fingers_[finger.fingerId] = id;
        input().touchBegin(id, at);
        return;
    }
    auto found = fingers_.find(finger.fingerId);
    // Also the way out for fingers forgotten when the focus was lost: their later moves and ends
    // find no entry.
    if (found == fingers_.end()) return;  // began before the window had it
    if (event.type == SDL_FINGERMOTION) {
        input().touchMove(found->second, at);
    } else {
        input().touchEnd(found->second, at);
        fingers_.erase(found);
    }
}

}  // namespace rt
