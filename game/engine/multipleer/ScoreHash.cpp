#include "engine/multipleer/ScoreHash.h"

#include <functional>

#include "rt/Value.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts at text[i]; i moves past it. A malformed sequence gives U+FFFD for its
// first byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (extra == 0 || lead > 0xF4 || i + extra > text.size()) return kReplacement;
    char32_t point = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        point = (point << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kReplacement;
    i += extra;
    return point;
}

void forEachUtf16Unit(std::string_view text, const std::function<void(std::uint16_t)>& use) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t point = nextCodePoint(text, i);
        if (point < 0x10000) {
            use(static_cast<std::uint16_t>(point));
        } else {
            use(static_cast<std::uint16_t>(0xD800 + ((point - 0x10000) >> 10)));
            use(static_cast<std::uint16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
    }
}

}  // namespace

std::int32_t scoreHash(std::string_view text, std::int32_t seed, std::int32_t multiplier) {
    std::int32_t state = seed;
    forEachUtf16Unit(text, [&](std::uint16_t unit) {
        const double product = static_cast<double>(state) * static_cast<double>(multiplier);
        state = rt::numberToInt(product) ^ unit;
    });
    return state;
}
