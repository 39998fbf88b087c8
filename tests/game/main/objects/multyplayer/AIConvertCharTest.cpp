/*
 * Checks the base 62 text fields of AIConvertChar in both directions, with the limits where a
 * value no longer fits and the texts that must be refused.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "main/objects/multyplayer/AIConvertChar.h"

namespace {

TEST(AIConvertChar, WritesAndReadsThreeCharacterFieldsLeastSignificantFirst) {
    struct Case {
        int value;
        const char* field;
    };
    // 1234 is 56 + 19 x 62 + 0 x 3844, and the digits 56, 19 and 0 are written 4, T and A. 3844 is
    // 62 squared, the first value to need the third character.
    const Case cases[] = {
        {0, "AAA"}, {1, "BAA"}, {61, "9AA"}, {62, "ABA"}, {1234, "4TA"}, {3844, "AAB"}, {238327, "999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AIConvertChar::ToTriadChar(c.value), c.field) << c.value;
        EXPECT_EQ(AIConvertChar::FromChar(c.field), c.value) << c.field;
    }
}

TEST(AIConvertChar, WritesAndReadsOneCharacterFields) {
    struct Case {
        int value;
        char field;
    };
    const Case cases[] = {{0, 'A'}, {25, 'Z'}, {26, 'a'}, {51, 'z'}, {52, '0'}, {61, '9'}};
    for (const auto& c : cases) {
        EXPECT_EQ(AIConvertChar::ToChar(c.value), c.field) << c.value;
        EXPECT_EQ(AIConvertChar::FromChar(std::string(1, c.field)), c.value) << c.field;
    }
}

TEST(AIConvertChar, KeepsValuesBeyondTheFieldWithinThreeCharacters) {
    // 238328 is 62 cubed, the first value too large for three characters; the last one does not
    // even fit in 32 bits.
    const std::int64_t largest[] = {238328, 300000, std::int64_t{1} << 40};
    for (auto value : largest) EXPECT_EQ(AIConvertChar::ToTriadChar(value), "999") << value;
    EXPECT_EQ(AIConvertChar::ToTriadChar(-1), "AAA");
}

TEST(AIConvertChar, ReadsFieldsOfAnyWidthAndRefusesWhatIsNoNumber) {
    EXPECT_EQ(AIConvertChar::FromChar(""), 0);
    EXPECT_EQ(AIConvertChar::FromChar("99999"), 916132831);  // 62^5 - 1
    // Foreign characters are refused wherever they stand. The six nines are valid characters, but
    // their value, 62^6 - 1 = 56800235583, is beyond a 32-bit int.
    for (const char* bad : {"A,A", "AA ", "-", "\xC3\xA9", "999999"})
        EXPECT_EQ(AIConvertChar::FromChar(bad), std::nullopt) << bad;
}

}  // namespace
