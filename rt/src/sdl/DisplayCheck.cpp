/*
 * Decides whether the video driver SDL ended up with can show a window someone sees, and words the
 * message when it cannot. An empty driver name means that video never started; a screenless driver
 * is a problem unless the requested list names it.
 */
#include "rt/DisplayCheck.h"

#include <algorithm>
#include <cctype>

namespace rt {
namespace {

// SDL matches driver names without regard to case.
bool sameName(std::string_view a, std::string_view b) {
    auto same = [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); };
    return std::ranges::equal(a, b, same);
}

// A comma-separated list, read by hand: clang 14 cannot compile views::split of libstdc++ 12.
bool requested(std::string_view driver, std::string_view requestedDrivers) {
    for (;;) {
        const auto comma = requestedDrivers.find(',');
        // With no comma left, substr takes the whole rest, so the last name is compared before the
        // loop gives up: "x11,dummy" is tried as "x11", then as "dummy".
        if (sameName(driver, requestedDrivers.substr(0, comma))) return true;
        if (comma == std::string_view::npos) return false;
        requestedDrivers.remove_prefix(comma + 1);
    }
}

std::string noDisplay(const std::string& cause) {
    return "zorbinth: no display to open the window on (" + cause +
           "); set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland)";
}

}  // namespace

std::optional<std::string> displayProblem(std::string_view chosenDriver, std::string_view requestedDrivers,
                                          std::string_view startError) {
    if (chosenDriver.empty()) return noDisplay("the video did not start: " + std::string(startError));
    const bool screenless = sameName(chosenDriver, "offscreen") || sameName(chosenDriver, "dummy");
    if (!screenless || requested(chosenDriver, requestedDrivers)) return std::nullopt;
    return noDisplay("SDL found only its \"" + std::string(chosenDriver) + "\" video driver");
}

}  // namespace rt
