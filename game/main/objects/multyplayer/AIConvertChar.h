#pragma once
// Numbers in the game record's base-62 alphabet: "A"-"Z" are 0-25, "a"-"z" 26-51, "0"-"9" 52-61,
// written least significant digit first. The alphabet holds no comma, so a record can follow a name
// and a comma in the rating server's replies.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct AIConvertChar {
    static constexpr std::string_view ABC = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int Base = static_cast<int>(ABC.size());
    // The largest value of a three-character field, 62^3 - 1.
    static constexpr int MaxTriadValue = Base * Base * Base - 1;

    // The three-character field of the value, padded with "A": 1234 is "4TA". Values outside
    // 0..MaxTriadValue are written as the nearest end, so the field is always three characters wide.
    static std::string ToTriadChar(std::int64_t value);
    // The one-character field of a value from 0 to 61.
    static char ToChar(int value);
    // The value of a field of any width; none when a character lies outside the alphabet or the value
    // does not fit an int.
    static std::optional<int> FromChar(std::string_view field);
};
