// Random numbers and the text helpers: kept characters, zero padding, fitting a text into a width.
#include <gtest/gtest.h>

#include "main/objects/utils/OUtils.h"
#include "rt/Fonts.h"
#include "rt/Random.h"
#include "rt/TextField.h"

namespace {

TEST(OUtils, ClearStringKeepsLettersDigitsAndBlanks) {
    // The filter drops both UTF-8 bytes of the accented letter in the second case. Of the white
    // space in the last case the blank stays and the tab goes.
    struct Case {
        const char* text;
        const char* kept;
    } cases[] = {
        {"ANN-MARIE 2!", "ANNMARIE 2"},
        {"Zo\xC3\xAB_x@y.z", "Zoxyz"},
        {"", ""},
        {" \t09azAZ", " 09azAZ"},
    };
    for (auto c : cases) EXPECT_EQ(OUtils::ClearString(c.text), c.kept) << c.text;
}

TEST(OUtils, AddZeroPadsShortTextsOnly) {
    EXPECT_EQ(OUtils::AddZero("7", 3), "007");
    EXPECT_EQ(OUtils::AddZero("1234", 3), "1234");
    EXPECT_EQ(OUtils::AddZero("", 2), "00");
}

TEST(OUtils, RandomScalesTheUnitDraw) {
    // A fixed seed repeats the same draws on every run.
    rt::Random::seed(3);
    for (int i = 0; i < 200; ++i) {
        double v = OUtils::Random(2, 5);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 5);
    }
    // With equal bounds the range is zero wide, so the result is exactly 4 whatever is drawn.
    EXPECT_EQ(OUtils::Random(4, 4), 4);
}

class StringToTarget : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::Fonts::registerDirectory(ZORBINTH_DATA_DIR "/fonts"); }

    // Measures a text in the format the fitting is expected to use, size 20 with spacing 1, since
    // the limits below are only meaningful in the same format.
    static double width(const std::string& text) {
        rt::TextField field;
        rt::TextFormat format;
        format.size = 20;
        format.letterSpacing = 1;  // round(1 + 20 / 70)
        field.setDefaultTextFormat(format);
        field.setText(text);
        return field.textWidth();
    }
    static std::string fit(const char* text, const char* suffix, double maxWidth) {
        // A null suffix becomes "no suffix", which leaves out the brackets altogether.
        auto tail = suffix ? std::optional<std::string_view>(suffix) : std::nullopt;
        return OUtils::StringToTarget(rt::Fonts::DEFAULT_FAMILY, 20, text, tail, maxWidth);
    }
};

TEST_F(StringToTarget, AWholeTextThatFitsIsKept) {
    EXPECT_EQ(fit("PLAYER", "3", 1000), "PLAYER (3)");
    EXPECT_EQ(fit("PLAYER", nullptr, 1000), "PLAYER");
}

TEST_F(StringToTarget, ALongTextKeepsTheLongestHeadThatFits) {
    // Half a pixel more than the expected result needs, so six letters just fit. The last check
    // proves that seven would not.
    const double limit = width("ABCDEF... (7)") + 0.5;
    EXPECT_EQ(fit("ABCDEFGHIJKLMNOP", "7", limit), "ABCDEF... (7)");
    EXPECT_GT(width("ABCDEFG... (7)"), limit);
}

// A width of 1 is too small for any head, yet one character is still kept. It is a whole character
// of two bytes, not one byte.
TEST_F(StringToTarget, NothingFitsGivesTheFirstCharacter) { EXPECT_EQ(fit("\xC3\x89LAN", nullptr, 1), "\xC3\x89..."); }

}  // namespace
