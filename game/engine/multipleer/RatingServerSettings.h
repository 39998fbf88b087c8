#pragma once
// The values the rating server shares with the game. These are this build's placeholders: a build for a
// real server sets that server's values here. The secure code is a secret: empty here, and never
// written to a trace or a log.
#include <cstdint>
#include <string_view>

struct RatingServerSettings {
    // Mixed into the score hash only.
    static constexpr std::string_view gameSecureCode = "";
    static constexpr std::int32_t hashSeed = 5381;
    static constexpr std::int32_t hashMultiplier = 1540483477;
    // The path segment of a score upload that names this client's runtime to the server.
    static constexpr std::string_view runtimeSegment = "desktop";
};
