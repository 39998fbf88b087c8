#pragma once
// What the program was started with:
//   --window WxH     window (and stage) size, default 1280x800
//   --fullscreen     a full-screen window; the stage takes the screen's size
//   --data DIR       the application directory (the host's default when absent)
//   --storage DIR    the storage directory (the host's default when absent)
//   name=value       a launch parameter handed to the game
// Anything else, and a malformed value, is reported on the trace and ignored.
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace rt {

struct HostOptions {
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 800;

    std::string title;  // the window's title, set by the program
    int windowWidth = DEFAULT_WIDTH;
    int windowHeight = DEFAULT_HEIGHT;
    bool fullscreen = false;
    std::string dataDirectory;
    std::string storageDirectory;
    std::map<std::string, std::string> launchParameters;

    static HostOptions parse(std::span<const std::string_view> arguments);
    // The program's own arguments, without its name.
    static HostOptions parse(int argc, const char* const* argv);
};

}  // namespace rt
