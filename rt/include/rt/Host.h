#pragma once
// The loop that the SDL and the headless host share. One pass, in this order:
//   1. input: the host's events become router calls, then the key repeats that are due;
//   2. timers: every due timer and timeout fires, each at most once (rt/TimerQueue.h);
//   3. the main loop's pass: pollers, then tasks posted from other threads (rt/MainLoop.h);
//   4. when a 60 Hz frame is due (rt/FramePacer.h): what a resting mouse is over is found again,
//      the frame event is broadcast, and what changed on the stage is redrawn into the frame buffer
//      and presented, area by area; a frame in which nothing changed is neither drawn nor presented.
// Between passes the host waits until nextDeadlineMs() or for input.
//
// Keys pass through the repeat synthesis (rt/KeyRepeater.h). A keyDown of Back whose default action
// no listener prevented closes the application, as on the game's original platform. Losing the
// focus releases every held key (a keyUp each) and every held point, then deactivates; regaining it
// activates.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/Application.h"
#include "rt/BitmapData.h"
#include "rt/FramePacer.h"
#include "rt/HostOptions.h"
#include "rt/InputRouter.h"
#include "rt/KeyRepeater.h"
#include "rt/Renderer.h"

namespace rt {

class Host {
public:
    // A stage without area is allowed (nothing is drawn or hit) and noted on the trace.
    Host(HostOptions options, int stageWidth, int stageHeight);
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Application& application() { return application_; }
    Stage& stage() { return application_.stage(); }
    InputRouter& input() { return router_; }
    const BitmapData& frame() const { return frame_; }

    // Frames drawn whole every time instead of only where they changed (to compare the two).
    void setDrawsWholeFrames(bool value) { drawsWholeFrames_ = value; }
    // Whether a frame waits for the scaled copies that workers make (rt/Renderer.h); a real window does
    // not, so that no frame waits.
    void setWaitsForCopies(bool wait) { renderer_.setWaitsForCopies(wait); }
    // How many frames have been presented.
    int framesPresented() const { return framesPresented_; }

    // Calls the game's start function.
    void start(const StartFunction& startGame);
    // Runs one pass; returns whether it made a frame.
    bool runPass();
    // When a pass next has work of its own: the next frame, timer or key repeat.
    virtual std::int64_t nextDeadlineMs() const;

protected:
    virtual void pollInput() = 0;
    // Shows the frame, of which only the areas (stage pixels) changed since the last one shown.
    virtual void present(const BitmapData& frame, const std::vector<Rectangle>& areas) = 0;

    void pressKey(std::uint32_t keyCode, std::uint32_t charCode);
    void releaseKey(std::uint32_t keyCode);
    void loseFocus();
    void gainFocus();

private:
    void sendKeyDown(const KeyRepeater::Key& key);

    Application application_;
    InputRouter router_;
    KeyRepeater keys_;
    FramePacer pacer_;
    Renderer renderer_;
    BitmapData frame_;
    bool drawsWholeFrames_ = false;
    int framesPresented_ = 0;
};

}  // namespace rt
