/*
 * Draws random numbers and pads, filters or shortens small texts; no state is kept between calls.
 * Lengths are counted in two ways: AddZero counts bytes, while StringToTarget counts UTF-8
 * characters through characterCount and headBytes, so that a cut falls between characters.
 * StringToTarget measures each attempt with one TextMeasure and returns the first that fits.
 */
#include "main/objects/utils/OUtils.h"

#include <algorithm>
#include <cmath>

#include "rt/Random.h"
#include "rt/TextField.h"

namespace {

// The ranges are plain ASCII and do not depend on the locale. The bytes of a multi-byte character
// fall outside them, so "Müller 7" is left as "Mller 7".
bool isKept(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '; }

// Byte length of the first `count` characters of UTF-8 text.
std::size_t headBytes(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (; bytes < text.size(); ++bytes) {
        // In UTF-8 the second and later bytes of a character have the form 10xxxxxx; any other
        // byte starts a character.
        bool startsCharacter = (static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80;
        // The count goes down at each character start, and the walk stops at the start of the
        // first character that is too many. With "éab" and a count of 2, "é" takes bytes 0 and 1,
        // "a" takes byte 2, and "b" finds the count at 0, which gives 3. A text with fewer
        // characters gives its whole size.
        if (startsCharacter && count-- == 0) break;
    }
    return bytes;
}

std::size_t characterCount(std::string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Measures texts in one fixed format, reusing a single text field for all attempts.
class TextMeasure {
public:
    TextMeasure(std::string_view font, double size, double letterSpacing) {
        rt::TextFormat format;
        format.font = std::string(font);
        format.size = size;
        format.letterSpacing = letterSpacing;
        // Set as the default before any text arrives, so that each later setText is laid out in
        // this format.
        field_.setDefaultTextFormat(format);
    }
    double width(const std::string& text) {
        field_.setText(text);
        return field_.textWidth();
    }

private:
    rt::TextField field_;
};

}  // namespace

// The limits may come in either order: with 2 and 6 a draw of 0.5 gives 4, and with 6 and 2 it
// gives 4 as well.
double OUtils::Random(double a, double b) { return a + (b - a) * rt::Random::random(); }

std::string OUtils::ClearString(std::string_view text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), isKept);
    return kept;
}

std::string OUtils::AddZero(std::string_view text, std::size_t length) {
    std::string result(text);
    // "7" with length 3 becomes "007". The test also guards the subtraction, which is unsigned and
    // would wrap to a huge count for a longer text.
    if (result.size() < length) result.insert(0, length - result.size(), '0');
    return result;
}

std::string OUtils::StringToTarget(std::string_view font, double size, std::string_view text,
                                   std::optional<std::string_view> suffix, double maxWidth) {
    // The letter spacing is 1 + size / 70 rounded to a whole number: size 20 gives 1, size 35
    // gives 2, size 105 gives 3.
    TextMeasure measure(font, size, std::floor(1 + size / 70 + 0.5));
    // A suffix that is present but empty still adds " ()"; only an absent one adds nothing.
    std::string tail = suffix ? " (" + std::string(*suffix) + ")" : "";
    std::string whole = std::string(text) + tail;
    if (measure.width(whole) <= maxWidth) return whole;
    tail = "..." + tail;
    // Tries the longest head first, so the first fit is the best one. The test compares before the
    // decrement: for five characters k runs 4, 3, 2, 1, and for one character or none the loop is
    // skipped.
    for (std::size_t k = characterCount(text); k-- > 1;) {
        std::string candidate = std::string(text.substr(0, headBytes(text, k))) + tail;
        if (measure.width(candidate) <= maxWidth) return candidate;
    }
    // Returned without being checked against maxWidth, so the result can be wider than asked. An
    // empty text that did not fit ends up here too and gives just the dots and the suffix part.
    return std::string(text.substr(0, headBytes(text, 1))) + tail;
}
