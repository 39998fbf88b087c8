/*
 * Cuts server texts between code points.
 */
#include "engine/multipleer/ServerText.h"

namespace {

bool startsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string shownServerText(std::string_view text) {
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cutting at the first byte of the code point past the limit never splits a multi-byte
        // character.
        if (startsCodePoint(text[i]) && ++codePoints > kShownServerTextLength) return std::string(text.substr(0, i));
    }
    return std::string(text);
}
