#include "rt/Host.h"

#include <algorithm>

#include "host/FrameHeap.h"
#include "rt/Clock.h"
#include "rt/Keyboard.h"
#include "rt/MainLoop.h"
#include "rt/Stage.h"
#include "rt/TimerQueue.h"
#include "rt/Trace.h"

namespace rt {
namespace {

std::shared_ptr<Stage> makeStage(int width, int height) {
    if (width <= 0 || height <= 0) {
        trace("[host] the stage is " + std::to_string(width) + " x " + std::to_string(height) + ": nothing will show");
    }
    return std::make_shared<Stage>(width, height);
}

}  // namespace

Host::Host(HostOptions options, int stageWidth, int stageHeight)
    : application_(makeStage(stageWidth, stageHeight), std::move(options)),
      router_(application_.stagePointer()),
      frame_(std::max(stageWidth, 0), std::max(stageHeight, 0), false, 0xFF000000) {
    Application::setCurrent(&application_);
    keepFreedMemoryForLargeStages(stageWidth, stageHeight);
}

Host::~Host() {
    // Another host may have made its own application current since, and that one must stay.
    if (Application::current() == &application_) Application::setCurrent(nullptr);
}

void Host::start(const StartFunction& startGame) { startGame(application_); }

bool Host::runPass() {
    pollInput();
    for (const auto& key : keys_.due(getTimer())) sendKeyDown(key);
    TimerQueue::instance().runDue();
    MainLoop::instance().runPass();
    if (!pacer_.takeFrame(getTimer())) return false;
    router_.refreshHover();
    Event frameEvent(Event::ENTER_FRAME);
    // Handlers run before rendering, so what they change shows in this same frame.
    EventDispatcher::broadcast(frameEvent);
    std::vector<Rectangle> drawn;
    if (drawsWholeFrames_) {
        renderer_.render(stage(), frame_);
        drawn = {{0, 0, double(frame_.width()), double(frame_.height())}};
    } else {
        drawn = renderer_.renderChanges(stage(), frame_);
    }
    // A frame in which nothing changed is neither presented nor counted, yet the pass still
    // returns true.
    if (!drawn.empty() && !frame_.empty()) {
        present(frame_, drawn);
        ++framesPresented_;
    }
    return true;
}

std::int64_t Host::nextDeadlineMs() const {
    std::int64_t next = pacer_.nextFrameMs().value_or(getTimer());
    if (auto timer = TimerQueue::instance().nextDueMs()) next = std::min(next, *timer);
    if (auto repeat = keys_.nextDueMs()) next = std::min(next, *repeat);
    return next;
}

void Host::pressKey(std::uint32_t keyCode, std::uint32_t charCode) {
    KeyRepeater::Key key{keyCode, charCode};
    // Only a press that keys_ accepts is sent from here; repeats come from runPass().
    if (keys_.press(key, getTimer())) sendKeyDown(key);
}

void Host::releaseKey(std::uint32_t keyCode) {
    // The key up carries the charCode stored at the press, and a key not held sends nothing.
    if (auto key = keys_.release(keyCode)) router_.keyUp(key->keyCode, key->charCode);
}

void Host::sendKeyDown(const KeyRepeater::Key& key) {
    bool proceed = router_.keyDown(key.keyCode, key.charCode);
    // The game can keep BACK from quitting by having keyDown() return false.
    if (proceed && key.keyCode == Keyboard::BACK) application_.quit();
}

void Host::loseFocus() {
    // Held keys are let go before the router turns inactive, so none stays down while the focus is
    // away.
    for (const auto& key : keys_.releaseAll()) router_.keyUp(key.keyCode, key.charCode);
    router_.setActive(false);
}

void Host::gainFocus() { router_.setActive(true); }

}  // namespace rt
