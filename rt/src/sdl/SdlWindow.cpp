/*
 * Opens the window, copies stage frames into its surface and maps window positions back to the
 * stage. present() chooses the path by size: a surface as large as the frame gets the changed
 * areas copied, any other goes to Cairo to be scaled between black bars. Drawing and pointer
 * mapping both go through Letterbox with the same stage size, so a click lands on what is seen
 * under it. The stage size is settled in the constructor and stays put when the window is resized.
 */
#include "sdl/SdlWindow.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "render/BandPool.h"
#include "rt/BitmapData.h"
#include "rt/DisplayCheck.h"
#include "rt/Letterbox.h"
#include "rt/Trace.h"

namespace rt {

// A failure returns early instead of throwing, so the object still exists, opened() reports false
// and the destructor cleans up whatever was started.
SdlWindow::SdlWindow(const HostOptions& options)
    : stageWidth_(options.windowWidth), stageHeight_(options.windowHeight) {
    // Touches are ours to route: SDL must not turn them into mouse events, nor the mouse into touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, else SDL_VIDEODRIVER
    const std::string requestedDrivers = hint ? hint : "";
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The driver's name is null while video is not running, and a std::string must not be built
    // from null.
    const std::string chosenDriver = videoStarted_ ? SDL_GetCurrentVideoDriver() : "";
    // Can refuse even when video did start; videoStarted_ then stays true, so the destructor still
    // shuts it down.
    if (auto problem = displayProblem(chosenDriver, requestedDrivers, videoStarted_ ? "" : SDL_GetError())) {
        trace(*problem);
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        SDL_DisplayMode screen;
        // If the desktop's size cannot be read, the stage keeps the size from the options.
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
    // Asked for here so that a missing surface is reported at start and not at the first frame.
    if (!SDL_GetWindowSurface(window_)) {
        fail("get the window's surface");
        return;
    }
    SDL_StartTextInput();
}

// The window goes before the video system it belongs to.
SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Call it straight after the SDL call that failed, before another one can replace the error text.
bool SdlWindow::fail(const char* what) {
    trace(std::string("[sdl] could not ") + what + ": " + SDL_GetError());
    return false;
}

Point SdlWindow::toStage(double windowX, double windowY) const {
    // Asked on every call, as the user may have resized the window since the last one.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox(stageWidth_, stageHeight_, width, height).toStage(windowX, windowY);
}

Point SdlWindow::fractionToStage(double fractionX, double fractionY) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // SDL gives finger positions as fractions of the window: 0.5 in a window 1000 wide is 500,
    // which then maps like a mouse position.
    return Letterbox(stageWidth_, stageHeight_, width, height).toStage(fractionX * width, fractionY * height);
}

void SdlWindow::present(const BitmapData& frame, const std::vector<Rectangle>& areas) {
    // Fetched each time: a resize makes a new one.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || frame.empty()) return;
    // Finishes any drawing Cairo still holds back, because the pixels are read directly below.
    cairo_surface_flush(frame.surface());
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    if (target->w == frame.width() && target->h == frame.height()) {
        copyAreas(frame, target, areas);
    } else {
        drawLetterboxed(frame, target);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

namespace {

// Copies rows of frame pixels into the window surface. A window of 32-bit pixels in the frame's own
// order (with or without alpha, which the window does not show) takes them as they are, row by row;
// any other converts them.
void copyPixels(int width, int height, const std::uint8_t* from, int fromPitch, SDL_Surface* target, std::uint8_t* to) {
    Uint32 format = target->format->format;
    // Both formats keep 32 bits a pixel with the colours in the same places, so the bytes can be
    // copied unchanged.
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, from, fromPitch, format, to, target->pitch);
        return;
    }
    // A large area, as a zoom or a new screen damages at 4K, is copied by the band threads together.
    BandPool::shared().runRows(height, width, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            // The two pitches are applied separately because either side may pad its rows: at a
            // width of 100, 400 bytes are copied and the padding is left alone.
            std::memcpy(to + std::size_t(y) * target->pitch, from + std::size_t(y) * fromPitch, std::size_t(width) * 4);
        }
    });
}

}  // namespace

void SdlWindow::copyAreas(const BitmapData& frame, SDL_Surface* target, const std::vector<Rectangle>& areas) {
    PixelView pixels = frame.pixels();
    std::vector<SDL_Rect> rects;
    for (const Rectangle& area : areas) {
        SDL_Rect rect{int(area.x), int(area.y), int(area.width), int(area.height)};
        SDL_Rect inside;
        SDL_Rect whole{0, 0, frame.width(), frame.height()};
        // Keeps the pointer sums below inside the frame: an area at x -10 and 30 wide becomes x 0
        // and 20 wide, and one wholly outside is skipped.
        if (!SDL_IntersectRect(&rect, &whole, &inside)) continue;
        // Frame pixels take 4 bytes, while the window's may take fewer, hence BytesPerPixel on the
        // other side. With a stride of 400, pixel (3, 2) lies at 2 * 400 + 3 * 4 = 812.
        const auto* from = pixels.data + std::size_t(inside.y) * pixels.strideBytes + std::size_t(inside.x) * 4;
        auto* to = static_cast<std::uint8_t*>(target->pixels) + std::size_t(inside.y) * target->pitch +
                   std::size_t(inside.x) * target->format->BytesPerPixel;
        copyPixels(inside.w, inside.h, from, pixels.strideBytes, target, to);
        rects.push_back(inside);
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
}

// The frame scaled to fit (bilinear, by pixman) on black; the whole window is updated.
void SdlWindow::drawLetterboxed(const BitmapData& frame, SDL_Surface* target) {
    Uint32 format = target->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return;
    // Wraps the window's own memory without a copy, so Cairo draws straight into it; RGB24 ignores
    // the unused top byte.
    cairo_surface_t* window = cairo_image_surface_create_for_data(static_cast<unsigned char*>(target->pixels),
                                                                  CAIRO_FORMAT_RGB24, target->w, target->h, target->pitch);
    cairo_t* cr = cairo_create(window);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    Rectangle box = Letterbox(stageWidth_, stageHeight_, target->w, target->h).frame();
    // An empty box would give a scale of zero, which puts a Cairo context into an error state; the
    // window then stays black.
    if (!box.isEmpty()) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_clip(cr);
        // Moved before scaling, so the offset is in window pixels. A stage of 800 by 600 on a
        // surface of 1600 by 900 gets a box 1200 wide at x 200, and a scale of 1.5.
        cairo_translate(cr, box.x, box.y);
        cairo_scale(cr, box.width / frame.width(), box.height / frame.height());
        cairo_set_source_surface(cr, frame.surface(), 0, 0);
        // Bilinear filtering reads past the frame's border; repeating the edge pixels keeps
        // transparent ones from darkening the rim.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    // Cairo must be done with the memory before SDL reads it for the update.
    cairo_surface_flush(window);
    cairo_surface_destroy(window);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace rt
