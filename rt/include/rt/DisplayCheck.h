#pragma once
// Whether the desktop host's video can show a window to anyone.
//
// Without a display SDL does not fail: it falls back to its "offscreen" or "dummy" driver, whose
// windows no one sees, and the program would run unseen until killed. Those drivers count only when
// SDL_VIDEODRIVER asks for them, as tests and runs without a screen do on purpose.
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The one line that says why no window can show and what to set; nothing when a window can show.
// chosenDriver is the video driver SDL started, "" when video did not start (startError says why);
// requestedDrivers is SDL_VIDEODRIVER as set (a comma-separated list; "" when unset).
std::optional<std::string> displayProblem(std::string_view chosenDriver, std::string_view requestedDrivers,
                                          std::string_view startError);

}  // namespace rt
