/*
 * Drives a Host in virtual time with scripted input. The input methods hand closures to script(),
 * and pollInput() runs those waiting in script_ when a pass begins. runFrames() and runUntil() ask
 * nextPassMs() for the time of the next pass, and passAt() moves the clock there before running
 * it.
 */
#include "rt/HeadlessHost.h"

#include <cairo.h>

#include <algorithm>

#include "rt/TimerQueue.h"
#include "rt/Trace.h"

namespace rt {

HeadlessHost::HeadlessHost(int stageWidth, int stageHeight, HostOptions options)
    : Host(std::move(options), stageWidth, stageHeight), clock_(std::make_shared<VirtualClock>()) {
    setClock(clock_);
}

HeadlessHost::~HeadlessHost() {
    // Timers still waiting belong to this host's virtual time, which ends here.
    TimerQueue::instance().reset();
    setClock(nullptr);
}

void HeadlessHost::mouseMove(Point p) {
    script([this, p] { input().mouseMove(p); });
}

void HeadlessHost::mouseDown(Point p) {
    script([this, p] { input().mouseDown(p); });
}

void HeadlessHost::mouseUp(Point p) {
    script([this, p] { input().mouseUp(p); });
}

void HeadlessHost::click(Point p) {
    mouseDown(p);
    mouseUp(p);
}

void HeadlessHost::mouseWheel(Point p, double delta) {
    script([this, p, delta] { input().mouseWheel(p, delta); });
}

void HeadlessHost::touchBegin(int id, Point p) {
    script([this, id, p] { input().touchBegin(id, p); });
}

void HeadlessHost::touchMove(int id, Point p) {
    script([this, id, p] { input().touchMove(id, p); });
}

void HeadlessHost::touchEnd(int id, Point p) {
    script([this, id, p] { input().touchEnd(id, p); });
}

void HeadlessHost::keyDown(std::uint32_t keyCode, std::uint32_t charCode) {
    script([this, keyCode, charCode] { pressKey(keyCode, charCode); });
}

void HeadlessHost::keyUp(std::uint32_t keyCode) {
    script([this, keyCode] { releaseKey(keyCode); });
}

void HeadlessHost::typeText(std::string text) {
    script([this, text = std::move(text)] { input().textInput(text); });
}

void HeadlessHost::deactivate() {
    script([this] { loseFocus(); });
}

void HeadlessHost::activate() {
    script([this] { gainFocus(); });
}

void HeadlessHost::pollInput() {
    // The list is taken out before it runs, so a step that scripts more input adds to the next
    // pass and does not grow the vector being looped over.
    auto steps = std::move(script_);
    script_.clear();
    for (auto& step : steps) step();
}

std::int64_t HeadlessHost::nextDeadlineMs() const {
    // Waiting input is due at once, whatever the timers and the frame pacing say.
    return script_.empty() ? Host::nextDeadlineMs() : clock_->nowMs();
}

std::int64_t HeadlessHost::nextPassMs() const {
    // The last term keeps two passes at least 1 ms apart, so time moves on even when a deadline
    // has passed: with clock and last pass at 100 and a deadline of 90, the next pass is at 101.
    return std::max({clock_->nowMs(), nextDeadlineMs(), lastPassMs_ + 1});
}

bool HeadlessHost::passAt(std::int64_t timeMs) {
    clock_->set(timeMs);
    lastPassMs_ = timeMs;
    return runPass();
}

void HeadlessHost::runFrames(int frames) {
    // passAt() adds 1 only for a pass that made a frame; passes that just serve timers or input do
    // not count.
    for (int made = 0; made < frames && !application().quitRequested();) made += passAt(nextPassMs());
}

void HeadlessHost::runUntil(std::int64_t timeMs) {
    while (!application().quitRequested() && nextPassMs() <= timeMs) passAt(nextPassMs());
    // The last pass may fall short of timeMs, so the clock is moved up to it; the max keeps it
    // from going back.
    clock_->set(std::max(clock_->nowMs(), timeMs));
}

bool HeadlessHost::writeSnapshot(const std::string& path) const {
    cairo_surface_t* surface = frame().surface();
    cairo_status_t status = surface ? cairo_surface_write_to_png(surface, path.c_str()) : CAIRO_STATUS_NULL_POINTER;
    if (status == CAIRO_STATUS_SUCCESS) return true;
    trace("[headless] snapshot \"" + path + "\" not written: " + cairo_status_to_string(status));
    return false;
}

}  // namespace rt
