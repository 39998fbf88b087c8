/*
 * Runs rt::displayProblem over a table of chosen video driver, requested drivers and start error,
 * and compares the message it returns, if one is due.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rt/DisplayCheck.h"

namespace {

TEST(DisplayCheck, ADriverWithoutAScreenCountsOnlyWhenAskedFor) {
    const std::string offscreen = "zorbinth: no display to open the window on (SDL found only its \"offscreen\" "
                                  "video driver); set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)";
    struct Case {
        const char* chosen;
        const char* requested;
        const char* startError;
        // Empty means that the chosen driver will do.
        std::optional<std::string> problem;
    };
    // "offscreen" and "dummy" pass only when the request names the same driver. The request may be
    // a comma-separated list, case does not count, and the name must match whole: "offscreenx"
    // does not ask for "offscreen". With no driver chosen, the start error goes into the message
    // instead.
    const Case cases[] = {
        {"x11", "", "", std::nullopt},
        {"wayland", "", "", std::nullopt},
        {"KMSDRM", "", "", std::nullopt},
        {"offscreen", "", "", offscreen},
        {"dummy", "", "", "zorbinth: no display to open the window on (SDL found only its \"dummy\" video "
                          "driver); set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)"},
        {"offscreen", "offscreen", "", std::nullopt},
        {"offscreen", "OffScreen", "", std::nullopt},
        {"offscreen", "x11,offscreen", "", std::nullopt},
        {"dummy", "dummy", "", std::nullopt},
        {"offscreen", "dummy", "", offscreen},
        {"offscreen", "offscreenx", "", offscreen},
        {"", "", "x11 not available", "zorbinth: no display to open the window on (the video did not start: "
                                       "x11 not available); set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::displayProblem(c.chosen, c.requested, c.startError), c.problem)
            << c.chosen << " asked for as \"" << c.requested << "\"";
    }
}

}  // namespace
