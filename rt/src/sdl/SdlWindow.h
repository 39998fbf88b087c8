#pragma once
// The program's window: SDL video and a window whose surface each frame is copied into, shown
// letterboxed (scaled to fit, centred, black bars) whatever the window's size. The surface is SDL's
// plain framebuffer, not one presented through OpenGL, which on a machine without a graphics card
// costs a large part of a core at every present: only the changed areas are copied and updated.
#include <SDL.h>

#include <vector>

#include "rt/HostOptions.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace rt {

class BitmapData;

class SdlWindow {
public:
    // Opens the window. On failure opened() is false and the reason is on the trace: without a display
    // that someone can see, one line that says what to set (rt/DisplayCheck.h).
    explicit SdlWindow(const HostOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool opened() const { return window_ != nullptr && SDL_GetWindowSurface(window_) != nullptr; }
    // The stage's size, fixed at start: the window's, or the screen's when full-screen.
    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

    // A point of the window (in window coordinates, or as fractions of its size) in stage pixels.
    Point toStage(double windowX, double windowY) const;
    Point fractionToStage(double fractionX, double fractionY) const;

    // Shows the frame; only the areas (stage pixels) changed since the last one shown. A window of
    // another size than the stage is drawn whole.
    void present(const BitmapData& frame, const std::vector<Rectangle>& areas);

private:
    bool fail(const char* what);

    bool videoStarted_ = false;
    int stageWidth_;
    int stageHeight_;
    void copyAreas(const BitmapData& frame, SDL_Surface* target, const std::vector<Rectangle>& areas);
    void drawLetterboxed(const BitmapData& frame, SDL_Surface* target);

    SDL_Window* window_ = nullptr;
};

}  // namespace rt
