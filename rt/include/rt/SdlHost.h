#pragma once
// The desktop host: one landscape window (default 1280 x 800, --window WxH, --fullscreen) on SDL.
// The stage keeps the size it had at start; a resized window shows it letterboxed, and pointer input
// is mapped back to stage pixels. The mouse, its wheel and the touch screen's fingers become pointer,
// wheel and touch input; keys are translated (Escape and the Android Back key to Back, F10 and the menu key to Menu,
// F3 to Search) and repeated by the host itself; typed text becomes text input for the focus. Losing
// the window's focus or minimising it deactivates the application; regaining or restoring activates.
// Closing the window (or SIGINT/SIGTERM, which SDL turns into a quit) ends run() cleanly.
//
// Without a display that someone can see, the window does not open (rt/DisplayCheck.h) and run()
// returns 1 at once. The sound output opens before the game starts; without a sound device the game
// plays silently, after one trace line (rt/SoundMixer.h).
//
// With ZORBINTH_PASS_TIMES set to a file name, every pass that presents a frame writes a line to that
// file: "pass <ms> present <ms>", the whole pass from the end of the wait for events to the start of the
// next wait, and the part of it spent presenting.
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>

#include "rt/Host.h"

union SDL_Event;

namespace rt {

class SdlWindow;

class SdlHost : public Host {
public:
    explicit SdlHost(const HostOptions& options);
    ~SdlHost() override;

    bool opened() const;
    // Starts the game and runs passes until the window closes or the game quits. Returns the exit
    // code: 0, or 1 when the window could not be opened.
    int run(const StartFunction& startGame);

protected:
    void pollInput() override;
    void present(const BitmapData& frame, const std::vector<Rectangle>& areas) override;

private:
    SdlHost(const HostOptions& options, std::unique_ptr<SdlWindow> window);
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleWheel(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void waitUntil(std::int64_t deadlineMs);

    std::unique_ptr<SdlWindow> window_;
    std::ofstream passTimes_;  // open when ZORBINTH_PASS_TIMES names a file
    double presentMs_ = 0;
    // SDL's finger ids to small touch point ids of our own, from 1.
    std::map<std::int64_t, int> fingers_;
};

}  // namespace rt
