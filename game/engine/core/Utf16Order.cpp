#include "engine/core/Utf16Order.h"

#include <cstdint>

namespace {

// The code point at `at`, moving past it; a malformed sequence counts as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (continuations == 0 || lead > 0xF4) return 0xFFFD;
    char32_t codePoint = lead & (0x3F >> continuations);
    for (int index = 0; index < continuations; ++index) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return codePoint;
}

// The code point's place in UTF-16 order: U+E000 to U+FFFF move above every surrogate pair.
std::uint32_t unitOrder(char32_t codePoint) {
    return codePoint >= 0xE000 && codePoint <= 0xFFFF ? codePoint + 0x110000 : codePoint;
}

}  // namespace

bool utf16Less(std::string_view a, std::string_view b) {
    std::size_t atA = 0, atB = 0;
    while (atA < a.size() && atB < b.size()) {
        auto orderA = unitOrder(nextCodePoint(a, atA));
        auto orderB = unitOrder(nextCodePoint(b, atB));
        if (orderA != orderB) return orderA < orderB;
    }
    return atA == a.size() && atB < b.size();
}
