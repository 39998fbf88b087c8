#pragma once
// The host for tests: the frame stays in memory, time is a virtual clock installed for the host's
// life, and input is scripted in stage pixels. Scripted input is delivered at the input step of the
// next pass, in the order it was given; the run functions step the clock from one deadline (frame,
// timer, key repeat, scripted input) to the next, so timers fire at their due times. Passes are at
// least 1 ms apart, so a timeout that keeps scheduling itself with no delay cannot stop the clock.
// Destroying the host drops the timers still waiting and puts the real clock back.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rt/Clock.h"
#include "rt/Host.h"

namespace rt {

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(int stageWidth = HostOptions::DEFAULT_WIDTH, int stageHeight = HostOptions::DEFAULT_HEIGHT,
                          HostOptions options = {});
    ~HeadlessHost() override;

    VirtualClock& clock() { return *clock_; }

    void mouseMove(Point p);
    void mouseDown(Point p);
    void mouseUp(Point p);
    // A press and release at one point.
    void click(Point p);
    // The wheel turned by that many notches, positive away from the user.
    void mouseWheel(Point p, double delta);
    void touchBegin(int id, Point p);
    void touchMove(int id, Point p);
    void touchEnd(int id, Point p);
    // A key held down until keyUp: it repeats like a real one.
    void keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0);
    void keyUp(std::uint32_t keyCode);
    void typeText(std::string text);
    void deactivate();
    void activate();

    // Runs passes until this many more frames are made, or the application quits.
    void runFrames(int frames);
    // Runs every pass due until the clock reads timeMs, which it reads afterwards.
    void runUntil(std::int64_t timeMs);

    // Writes the last frame as a PNG; false (and a trace line) when that fails.
    bool writeSnapshot(const std::string& path) const;

    std::int64_t nextDeadlineMs() const override;

protected:
    void pollInput() override;
    void present(const BitmapData&, const std::vector<Rectangle>&) override {}

private:
    void script(std::function<void()> step) { script_.push_back(std::move(step)); }
    std::int64_t nextPassMs() const;
    bool passAt(std::int64_t timeMs);

    std::shared_ptr<VirtualClock> clock_;
    std::vector<std::function<void()>> script_;
    std::int64_t lastPassMs_ = std::numeric_limits<std::int64_t>::min() / 2;
};

}  // namespace rt
