/*
 * Turns the command line into a CommandLine that either carries the options for the run or, with
 * an exit status and a message, tells the program to stop. Arguments are read once from left to
 * right; the first one that asks for help or the version, or that cannot be accepted, ends the
 * reading, and the options gathered before it are dropped. Options with a value go through a table
 * that pairs each name with its wording for messages and its reader. stop() then prints the
 * message and hands back the status.
 */
#include "rt/HostOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>
#include <vector>

#include "rt/System.h"

namespace rt {
namespace {

constexpr int MAX_SIDE = 16384;  // named in the message of --window below

constexpr std::string_view USAGE = "Usage: zorbinth [OPTION]... [NAME=VALUE]...\n";

constexpr std::string_view HELP = R"(Find the numbers hidden in each picture before the clock runs out.

  --window WxH    window size in pixels, default 1280x800; the game keeps that size
  --fullscreen    play full-screen; the game takes the screen's size
  --data DIR      the game's data; default: data beside the program, else
                  ../share/zorbinth beside it
  --storage DIR   where the save file is kept; default: $XDG_DATA_HOME/zorbinth,
                  else ~/.local/share/zorbinth
  -h, --help      print this help and exit
  --version       print the program's name and version and exit

NAME=VALUE launch parameters go to the game, which reads language, Lang, area and
cheatsEnabled (in place of the settings of those names in global/config.xml) and
ignores any other.

The window needs a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).
SDL_VIDEODRIVER=offscreen runs the game without one, unseen.
Exit status: 0 when the game ends, 1 when no window opens or another zorbinth uses
the storage folder, 2 for a bad command line.
)";

// from_chars takes no leading space or plus sign and reports overflow as an error; the end check
// refuses trailing text. So "800" gives 800, while "", "800px", "0" and "16385" give nothing.
std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    bool whole = error == std::errc() && end == text.data() + text.size();
    if (!whole || value <= 0 || value > MAX_SIDE) return std::nullopt;
    return value;
}

// "WxH" with two sides in pixels.
bool parseWindowSize(std::string_view text, HostOptions& options) {
    // The split is at the first lower-case x: "800x600x2" leaves "600x2" as the height, which
    // parseSide refuses, and "800X600" has no split at all.
    auto cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    auto width = parseSide(text.substr(0, cross));
    auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return false;
    // Written only once both sides are valid, so a refused size leaves the options as they were.
    options.windowWidth = *width;
    options.windowHeight = *height;
    return true;
}

// Takes any text without looking at the disk, so it never reports a malformed value.
bool setDataDirectory(std::string_view value, HostOptions& options) {
    options.dataDirectory = value;
    return true;
}

bool setStorageDirectory(std::string_view value, HostOptions& options) {
    options.storageDirectory = value;
    return true;
}

// The options that take a value: what the value is, for messages, and how it is read (false for a
// malformed value).
struct ValueOption {
    std::string_view name;
    std::string_view value;
    bool (*read)(std::string_view value, HostOptions& options);
};
constexpr ValueOption VALUE_OPTIONS[] = {
    {"--window", "a size WxH of 1 to 16384 pixels a side", parseWindowSize},
    {"--data", "a directory", setDataDirectory},
    {"--storage", "a directory", setStorageDirectory},
};

// A value that begins with "--" is taken for the next option: the value was forgotten.
bool valueFollows(std::span<const std::string_view> arguments, std::size_t i) {
    // An empty value counts as forgotten too. A single dash is let through: in "--data -old" the
    // directory is "-old".
    return i + 1 < arguments.size() && !arguments[i + 1].empty() && !arguments[i + 1].starts_with("--");
}

// The name must not be empty, and a leading dash rules the argument out: "area=3" passes, "=3"
// does not, and "--data=art" ends as an unknown option because the table holds only "--data".
bool isLaunchParameter(std::string_view argument) {
    auto equals = argument.find('=');
    return equals != std::string_view::npos && equals > 0 && !argument.starts_with('-');
}

CommandLine stopWith(int status, std::string message) {
    CommandLine stop;
    stop.exitStatus = status;
    stop.message = std::move(message);
    return stop;
}

CommandLine badUsage(const std::string& what) {
    return stopWith(CommandLine::EXIT_BAD_USAGE,
                    "zorbinth: " + what + "\n" + std::string(USAGE) + "Try \"zorbinth --help\" for more.\n");
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

CommandLine CommandLine::parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    HostOptions& options = line.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") return stopWith(0, std::string(USAGE).append(HELP));
        if (argument == "--version") return stopWith(0, "zorbinth " + System::version() + "\n");
        if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (auto option = std::ranges::find(VALUE_OPTIONS, argument, &ValueOption::name);
                   option != std::end(VALUE_OPTIONS)) {
            const std::string needs = std::string(argument) + " needs " + std::string(option->value);
            if (!valueFollows(arguments, i)) return badUsage(needs);
            // Stepping over the value here keeps the loop from reading it again as an argument of
            // its own.
            const std::string_view value = arguments[++i];
            if (!option->read(value, options)) return badUsage(needs + ", not " + quoted(value));
        } else if (isLaunchParameter(argument)) {
            // Splits at the first equals sign: "area=a=b" sets area to "a=b" and "area=" sets it
            // to empty text. A repeated name keeps its last value.
            auto equals = argument.find('=');
            options.launchParameters[std::string(argument.substr(0, equals))] =
                std::string(argument.substr(equals + 1));
        } else if (argument.starts_with('-')) {
            return badUsage("unknown option " + quoted(argument));
        } else {
            return badUsage("unexpected argument " + quoted(argument) + ": launch parameters are NAME=VALUE");
        }
    }
    return line;
}

CommandLine CommandLine::parse(int argc, const char* const* argv) {
    // The program's own name is left out. With argc 0 the max makes the range empty instead of
    // ending before it begins.
    std::vector<std::string_view> arguments(argv + 1, argv + std::max(argc, 1));
    return parse(arguments);
}

int CommandLine::stop() const {
    // Text that was asked for goes to stdout, where it can be piped; complaints go to stderr.
    std::FILE* stream = exitStatus == 0 ? stdout : stderr;
    std::fputs(message.c_str(), stream);
    std::fflush(stream);
    return exitStatus.value_or(0);
}

}  // namespace rt
