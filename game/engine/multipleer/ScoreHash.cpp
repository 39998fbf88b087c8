/*
 * Hashes a text one UTF-16 unit at a time.
 */
#include "engine/multipleer/ScoreHash.h"

#include "rt/Utf16.h"
#include "rt/Value.h"

std::int32_t scoreHash(std::string_view text, std::int32_t seed, std::int32_t multiplier) {
    std::int32_t state = seed;
    for (char16_t unit : rt::toUtf16(text)) {
        const double product = static_cast<double>(state) * static_cast<double>(multiplier);
        // From state 7 with multiplier 3, "A" (65) gives 21 ^ 65 = 84.
        state = rt::numberToInt(product) ^ unit;
    }
    return state;
}
