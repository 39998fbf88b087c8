#include "rt/DisplayCheck.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace rt {
namespace {

// SDL matches driver names without regard to case.
bool sameName(std::string_view a, std::string_view b) {
    auto same = [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); };
    return std::ranges::equal(a, b, same);
}

bool requested(std::string_view driver, std::string_view requestedDrivers) {
    for (auto name : std::views::split(requestedDrivers, ',')) {
        if (sameName(driver, std::string_view(name.begin(), name.end()))) return true;
    }
    return false;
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
