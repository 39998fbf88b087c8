#include <gtest/gtest.h>

#include "engine/multipleer/ScoreHash.h"

namespace {

struct HashCase {
    const char* text;
    std::int32_t seed;
    std::int32_t multiplier;
    std::int32_t hash;
};

// Worked out independently with IEEE doubles (a product beyond 2^53 keeps 53 significant bits) over
// the UTF-16 code units of each text. Where the products pass 2^53, an exact 64-bit product would
// give the hash in the comment instead.
const HashCase kVectors[] = {
    {"", 5381, 1540483477, 5381},
    {"x", -1, 1, -121},
    {"BOB17000000000001231", 5381, 1540483477, -1984661711},                  // exact: -524909479
    {"secretcodeALICE1700000000000ALICE99991", 5381, 1540483477, 414811441},  // exact: 179716989
    // Two bytes for U+00EB and a surrogate pair for U+1F600.
    {"Zo\u00eb\U0001F600", 5381, 1540483477, -77841152},  // exact: 1802892866
    // (2^31 - 1)^2 rounds to 2^62 - 2^32, whose low 32 bits are 0.
    {"A", 2147483647, 2147483647, 65},             // exact: 64
    {"AB", -2147483647 - 1, 2147483647, 66},       // exact: -3
    {"RATING", 123456789, 987654321, 1377627207},  // exact: -305349774
};

}  // namespace

TEST(ScoreHash, MatchesVectorsWhoseProductsPassTwoToThe53) {
    for (const HashCase& vector : kVectors) {
        EXPECT_EQ(scoreHash(vector.text, vector.seed, vector.multiplier), vector.hash) << vector.text;
    }
}

TEST(ScoreHash, CountsEachInvalidByteAsAReplacementCharacter) {
    EXPECT_EQ(scoreHash("A\377B", 5381, 1540483477), scoreHash("A\uFFFDB", 5381, 1540483477));
    EXPECT_EQ(scoreHash("\xC3", 7, 31), scoreHash("\uFFFD", 7, 31));
    EXPECT_EQ(scoreHash("\xE2\x82", 7, 31), scoreHash("\uFFFD\uFFFD", 7, 31));
    EXPECT_EQ(scoreHash("\xC0\xAF", 7, 31), scoreHash("\uFFFD\uFFFD", 7, 31));
}
