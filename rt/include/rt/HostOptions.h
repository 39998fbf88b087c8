#pragma once
// What the program was started with, and the reading of its command line:
//   --window WxH     window (and stage) size, 1 to 16384 pixels a side, default 1280x800
//   --fullscreen     a full-screen window; the stage takes the screen's size
//   --data DIR       the application directory (the host's default when absent)
//   --storage DIR    the storage directory (the host's default when absent)
//   -h, --help       print the usage text and stop
//   --version        print the program's name and version and stop
//   name=value       a launch parameter handed to the game, which reads the names it knows
// Arguments are read in order and the last of a repeated option counts. An unknown option, an argument
// that is neither an option nor name=value, and a missing, empty or malformed value stop the program
// before any window opens; a value that begins with "--" counts as missing (an option forgot its value).
#include <map>
#include <optional>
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
};

// The command line read: the options to run with, or a stop before any window opens.
struct CommandLine {
    static constexpr int EXIT_BAD_USAGE = 2;

    HostOptions options;
    // Set when the program is to stop at once: 0 after --help or --version, EXIT_BAD_USAGE for a bad
    // command line.
    std::optional<int> exitStatus;
    // The usage text or the version for a stop with 0; otherwise what is wrong and the usage line.
    std::string message;

    // The program's own arguments, without its name.
    static CommandLine parse(std::span<const std::string_view> arguments);
    static CommandLine parse(int argc, const char* const* argv);

    // For a stop: prints the message (to standard output for status 0, else to standard error) and
    // returns the exit status.
    int stop() const;
};

}  // namespace rt
