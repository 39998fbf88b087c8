#include "sdl/SdlWindow.h"

#include <cairo.h>

#include <cstdint>
#include <string>

#include "rt/BitmapData.h"
#include "rt/DisplayCheck.h"
#include "rt/Letterbox.h"
#include "rt/Trace.h"

namespace rt {

SdlWindow::SdlWindow(const HostOptions& options)
    : stageWidth_(options.windowWidth), stageHeight_(options.windowHeight) {
    // Touches are ours to route: SDL must not turn them into mouse events, nor the mouse into touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, else SDL_VIDEODRIVER
    const std::string requestedDrivers = hint ? hint : "";
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string chosenDriver = videoStarted_ ? SDL_GetCurrentVideoDriver() : "";
    if (auto problem = displayProblem(chosenDriver, requestedDrivers, videoStarted_ ? "" : SDL_GetError())) {
        trace(*problem);
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        SDL_DisplayMode screen;
        if (SDL_GetDesktopDisplayMode(0, &screen) == 0) {
            stageWidth_ = screen.w;
            stageHeight_ = screen.h;
        }
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageWidth_,
                               stageHeight_, flags);
    if (!window_) {
        fail("open the window");
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        fail("create a renderer");
        return;
    }
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, stageWidth_,
                                 stageHeight_);
    if (!texture_) fail("create the frame texture");
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::fail(const char* what) {
    trace(std::string("[sdl] could not ") + what + ": " + SDL_GetError());
    return false;
}

Point SdlWindow::toStage(double windowX, double windowY) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox(stageWidth_, stageHeight_, width, height).toStage(windowX, windowY);
}

Point SdlWindow::fractionToStage(double fractionX, double fractionY) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox(stageWidth_, stageHeight_, width, height).toStage(fractionX * width, fractionY * height);
}

void SdlWindow::present(const BitmapData& frame, const std::vector<Rectangle>& areas) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    PixelView pixels = frame.pixels();
    if (texture_ && !pixels.empty()) {
        for (const Rectangle& area : areas) {
            SDL_Rect rect{int(area.x), int(area.y), int(area.width), int(area.height)};
            const auto* first = reinterpret_cast<const std::uint8_t*>(pixels.data) + rect.y * pixels.strideBytes + rect.x * 4;
            SDL_UpdateTexture(texture_, &rect, first, pixels.strideBytes);
        }
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        Rectangle box = Letterbox(stageWidth_, stageHeight_, width, height).frame();
        SDL_FRect target{float(box.x), float(box.y), float(box.width), float(box.height)};
        SDL_RenderCopyF(renderer_, texture_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace rt
