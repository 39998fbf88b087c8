#pragma once
// Readers for the value syntaxes of SVG attributes: numbers and number lists, lengths, transforms and
// colours. Each returns nothing for text it cannot read, so the caller can report and skip it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "rt/Matrix.h"

namespace rt::svg {

// Reads numbers one by one from SVG number syntax, skipping blanks and commas between them.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    std::optional<double> number();
    // An arc flag: a single "0" or "1", which may stand right before the next number.
    std::optional<bool> flag();
    void skipSeparators();
    bool atEnd();
    // The next character after separators; '\0' at the end.
    char peek();
    void advance() { ++at_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Numbers separated by blanks and/or commas ("10,20 -5e1.5"): as many as can be read.
std::vector<double> parseNumberList(std::string_view text);

// A number with no unit or "px".
std::optional<double> parseLength(std::string_view text);

// A number, or a percentage as a fraction ("50%" is 0.5).
std::optional<double> parseFraction(std::string_view text);

// A transform list: matrix, translate, scale, rotate (with an optional centre), skewX, skewY, applied
// as SVG applies them (the rightmost first).
std::optional<Matrix> parseTransform(std::string_view text);

struct Color {
    std::uint32_t rgb = 0;  // 0xRRGGBB
};
// "#rgb", "#rrggbb", "rgb(r, g, b)" (numbers or percentages) or a basic colour name.
std::optional<Color> parseColor(std::string_view text);

std::string_view trim(std::string_view text);

}  // namespace rt::svg
