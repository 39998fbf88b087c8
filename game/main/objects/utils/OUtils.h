#pragma once

#include <optional>
#include <string>
#include <string_view>

// Random numbers and small text helpers.
struct OUtils {
    // a + (b - a) x a uniform draw from [0, 1).
    static double Random(double a, double b);

    // Only the characters A-Z, a-z, 0-9 and blank of the text, in their order.
    static std::string ClearString(std::string_view text);

    // The text with "0" put in front until it has `length` characters; longer texts are unchanged.
    static std::string AddZero(std::string_view text, std::size_t length);

    // The text, with " (suffix)" after it when there is a suffix, as it fits into maxWidth pixels in
    // the font family at that size: when the whole does not fit, the longest head of the text that
    // does, followed by "..." and the suffix part; when none fits, the first character and them.
    static std::string StringToTarget(std::string_view font, double size, std::string_view text,
                                      std::optional<std::string_view> suffix, double maxWidth);
};
