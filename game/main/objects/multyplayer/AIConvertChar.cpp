/*
 * Converts by repeated division one way and by a 256-entry reverse table the other.
 */
#include "main/objects/multyplayer/AIConvertChar.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

namespace {

constexpr int kNotADigit = -1;

constexpr std::array<int, 256> makeDigitTable() {
    std::array<int, 256> table{};
    table.fill(kNotADigit);
    for (int digit = 0; digit < AIConvertChar::Base; ++digit)
        table[static_cast<unsigned char>(AIConvertChar::ABC[digit])] = digit;
    return table;
}

constexpr std::array<int, 256> kDigitOf = makeDigitTable();

}  // namespace

std::string AIConvertChar::ToTriadChar(std::int64_t value) {
    auto rest = static_cast<int>(std::clamp<std::int64_t>(value, 0, MaxTriadValue));
    std::string field;
    // The body runs at least once, so 0 still yields a digit.
    do {
        field += ABC[rest % Base];
        rest /= Base;
    } while (rest > 0);
    field.resize(3, ABC[0]);
    return field;
}

char AIConvertChar::ToChar(int value) {
    assert(value >= 0 && value < Base);
    return ABC[value];
}

std::optional<int> AIConvertChar::FromChar(std::string_view field) {
    std::int64_t value = 0;
    // Starts at the most significant digit: "4TA" goes 0, 19, then 19 * 62 + 56 = 1234. An empty
    // field gives 0.
    for (auto c = field.rbegin(); c != field.rend(); ++c) {
        int digit = kDigitOf[static_cast<unsigned char>(*c)];
        if (digit == kNotADigit) return std::nullopt;
        value = value * Base + digit;
        // Tested at each digit, so the 64-bit value cannot overflow however long the field is.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    return static_cast<int>(value);
}
