/*
 * Reads the value formats of SVG attributes: numbers, lengths, fractions, transforms and colours.
 * leadingNumber() does the number reading for the scanner, for lengths and for fractions, and cuts
 * what it used off the front of the view. NumberScanner walks a text with a position that moves
 * past separators and accepted values; number lists, transform arguments and rgb() colours go
 * through it. A refused value is an empty optional, while parseNumberList() just stops at the
 * first thing that is no number.
 */
#include "art/SvgValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace rt::svg {
namespace {

bool isSeparator(char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); }

// from_chars() would also take "inf" and "nan"; asking for a digit or a point first keeps them
// out.
bool startsNumber(std::string_view text) {
    if (text.empty()) return false;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.');
}

// A number at the start of the text (no leading blanks) and the rest after it.
std::optional<double> leadingNumber(std::string_view& text) {
    if (!startsNumber(text)) return std::nullopt;
    // from_chars() does not accept a leading plus.
    if (text[0] == '+') text.remove_prefix(1);
    double value = 0;
    // Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and
    // then, on the next call, -5.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

std::optional<Matrix> transformFunction(std::string_view name, const std::vector<double>& v) {
    // A known name with a wrong number of arguments falls through to the end, and parseTransform()
    // then refuses the whole text.
    auto count = v.size();
    if (name == "matrix" && count == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2)) return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v[0], count == 2 ? v[1] : v[0]);
    if (name == "rotate" && (count == 1 || count == 3)) {
        Matrix m = Matrix::rotation(radians(v[0]));
        if (count == 1) return m;
        // Rotation about (cx, cy): move the centre to the origin, rotate, move back.
        Matrix about = Matrix::translation(-v[1], -v[2]);
        about.concat(m);
        about.translate(v[1], v[2]);
        return about;
    }
    // The tangent sits where y feeds into x: skewX(45) moves (0, 10) to (10, 10).
    if (name == "skewX" && count == 1) return Matrix{1, 0, std::tan(radians(v[0])), 1, 0, 0};
    if (name == "skewY" && count == 1) return Matrix{1, std::tan(radians(v[0])), 0, 1, 0, 0};
    return std::nullopt;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names must be in lower case, since parseColor() lowers the text before comparing.
constexpr NamedColor namedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},    {"lime", 0x00FF00},   {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
    {"fuchsia", 0xFF00FF}, {"gray", 0x808080}, {"grey", 0x808080},   {"silver", 0xC0C0C0}, {"maroon", 0x800000},
    {"olive", 0x808000}, {"navy", 0x000080},   {"purple", 0x800080}, {"teal", 0x008080},   {"orange", 0xFFA500},
};

std::optional<Color> hexColor(std::string_view digits) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // All digits must be used up, so "12x" fails although 12 was read.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (digits.size() == 6) return Color{value};
    if (digits.size() != 3) return std::nullopt;
    // Doubles a hex digit, as 0xF * 0x11 = 0xFF; "f80" becomes 0xFF8800.
    auto widen = [value](int shift) { return ((value >> shift) & 0xF) * 0x11; };
    return Color{widen(8) << 16 | widen(4) << 8 | widen(0)};
}

std::optional<Color> functionalColor(std::string_view inside) {
    std::uint32_t rgb = 0;
    int channels = 0;
    NumberScanner scanner(inside);
    while (auto value = scanner.number()) {
        double channel = *value;
        // A percentage is a share of 255: 50% gives 127.5, which rounds to 128.
        if (scanner.peek() == '%') {
            scanner.advance();
            channel = channel * 255 / 100;
        }
        rgb = rgb << 8 | static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0, 255.0)));
        ++channels;
    }
    // A fourth channel would shift the first one out of the low 24 bits, so the count must be
    // exact; text left over refuses the colour too.
    if (channels != 3 || !scanner.atEnd()) return std::nullopt;
    return Color{rgb};
}

}  // namespace

void NumberScanner::skipSeparators() {
    while (at_ < text_.size() && isSeparator(text_[at_])) ++at_;
}

bool NumberScanner::atEnd() {
    skipSeparators();
    return at_ >= text_.size();
}

char NumberScanner::peek() {
    skipSeparators();
    return at_ < text_.size() ? text_[at_] : '\0';
}

std::optional<double> NumberScanner::number() {
    skipSeparators();
    // Works on a copy, so a failed read leaves the position on the character that did not fit.
    auto rest = text_.substr(at_);
    auto value = leadingNumber(rest);
    if (value) at_ = text_.size() - rest.size();
    return value;
}

std::optional<bool> NumberScanner::flag() {
    char c = peek();
    // Takes one character, as arc flags may be written without a gap: "01" is two flags, where
    // number() would read a single 1.
    if (c != '0' && c != '1') return std::nullopt;
    ++at_;
    return c == '1';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::vector<double> parseNumberList(std::string_view text) {
    std::vector<double> numbers;
    NumberScanner scanner(text);
    while (auto value = scanner.number()) numbers.push_back(*value);
    return numbers;
}

std::optional<double> parseLength(std::string_view text) {
    text = trim(text);
    auto value = leadingNumber(text);
    // The unit must follow directly: "12px" passes, "12 px" and "12%" do not.
    if (!value || !(text.empty() || text == "px")) return std::nullopt;
    return value;
}

std::optional<double> parseFraction(std::string_view text) {
    text = trim(text);
    auto value = leadingNumber(text);
    if (!value) return std::nullopt;
    // "50%" gives 0.5, the same as "0.5".
    if (text == "%") return *value / 100;
    return text.empty() ? value : std::nullopt;
}

std::optional<Matrix> parseTransform(std::string_view text) {
    // Stays the identity when the text is empty.
    Matrix result;
    text = trim(text);
    while (!text.empty()) {
        auto open = text.find('(');
        auto close = text.find(')');
        if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
        auto name = trim(text.substr(0, open));
        auto arguments = text.substr(open + 1, close - open - 1);
        auto values = parseNumberList(arguments);
        auto step = transformFunction(name, values);
        if (!step) return std::nullopt;
        // Written left to right, applied right to left: each new function acts first.
        Matrix combined = *step;
        // For "translate(10) scale(2)" an x of 3 is scaled to 6 and then moved to 16.
        combined.concat(result);
        result = combined;
        text.remove_prefix(close + 1);
        while (!text.empty() && isSeparator(text.front())) text.remove_prefix(1);
    }
    return result;
}

std::optional<Color> parseColor(std::string_view text) {
    text = trim(text);
    if (text.starts_with('#')) return hexColor(text.substr(1));
    if (text.starts_with("rgb(") && text.ends_with(')')) return functionalColor(text.substr(4, text.size() - 5));
    std::string lower(text);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto [name, rgb] : namedColors) {
        if (lower == name) return Color{rgb};
    }
    return std::nullopt;
}

}  // namespace rt::svg
