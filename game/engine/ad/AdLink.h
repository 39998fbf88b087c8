#pragma once
// Opening an advertised game's link in the browser. The link comes from the ad list, that is from the
// network, so only an http or https address without control characters, of at most kMaxLength bytes,
// is opened; anything else is refused with a trace line that starts with the caller's tag.
#include <cstddef>
#include <string_view>

struct AdLink {
    AdLink() = delete;

    static constexpr std::size_t kMaxLength = 2048;

    static bool isOpenable(std::string_view url);
    // Opens the link when it is openable; true when it was opened.
    static bool open(std::string_view url, std::string_view traceTag);
};
