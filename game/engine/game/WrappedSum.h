#pragma once
// The sum of two of the game's ints, wrapped to 32 bits as the scripting runtime's int fields wrap,
// so that counters and scores from any save file add without overflow.
#include <cstdint>

inline std::int32_t wrappedSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
