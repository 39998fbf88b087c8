#include "rt/HostOptions.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "rt/Trace.h"

namespace rt {
namespace {

constexpr int MAX_SIDE = 16384;

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > MAX_SIDE) return std::nullopt;
    return value;
}

// "WxH" with two sides in pixels.
bool parseWindowSize(std::string_view text, HostOptions& options) {
    auto cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    auto width = parseSide(text.substr(0, cross));
    auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return false;
    options.windowWidth = *width;
    options.windowHeight = *height;
    return true;
}

void ignore(std::string_view argument, std::string_view why) {
    trace("[host] argument \"" + std::string(argument) + "\" ignored: " + std::string(why));
}

}  // namespace

HostOptions HostOptions::parse(std::span<const std::string_view> arguments) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        bool takesValue = argument == "--window" || argument == "--data" || argument == "--storage";
        if (takesValue && i + 1 == arguments.size()) {
            ignore(argument, "value missing");
        } else if (argument == "--window") {
            if (!parseWindowSize(arguments[++i], options)) ignore(arguments[i], "not a window size WxH");
        } else if (argument == "--data") {
            options.dataDirectory = arguments[++i];
        } else if (argument == "--storage") {
            options.storageDirectory = arguments[++i];
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (auto equals = argument.find('='); equals != std::string_view::npos && equals > 0 &&
                                                    !argument.starts_with("--")) {
            options.launchParameters[std::string(argument.substr(0, equals))] = std::string(argument.substr(equals + 1));
        } else {
            ignore(argument, "unknown");
        }
    }
    return options;
}

HostOptions HostOptions::parse(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + std::max(argc, 1));
    return parse(arguments);
}

}  // namespace rt
