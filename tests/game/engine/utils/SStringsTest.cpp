// The text table and the small text operations.
#include "engine/utils/SStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/Trace.h"
#include "rt/Xml.h"

namespace {

// Wraps the texts in a root element and parses them with whitespace kept. That setting belongs to
// the parser, not to this call, so it stays on afterwards. A failed parse is reported but does not
// stop the test: the caller then gets an empty node.
rt::XmlNode document(const std::string& texts) {
    rt::xml::setKeepWhitespace(true);
    auto parsed = rt::xml::parse("<root>" + texts + "</root>");
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed ? *parsed : rt::XmlNode();
}

// The table is static and outlives a test, so it is emptied before each one. The capture is a
// member and therefore already listens when SetUp runs.
class TextTable : public testing::Test {
protected:
    void SetUp() override { SStrings::reset(); }
    rt::TraceCapture trace_;
};

TEST_F(TextTable, LaterLanguageReplacesTextsAndKeepsIdsItLacks) {
    SStrings::AddStrings(document(R"(<text id="strPlay">Play</text><text id="strOptions">Options</text>)"));
    SStrings::AddStrings(document(R"(<text id="strPlay">Spielen</text>)"));
    // An empty node, as a missing language file might give, must neither clear the table nor write
    // a trace line.
    SStrings::AddStrings(rt::XmlNode());
    EXPECT_EQ(SStrings::getString("strPlay"), "Spielen");
    EXPECT_EQ(SStrings::getString("strOptions"), "Options");
    EXPECT_TRUE(trace_.lines().empty());
}

TEST_F(TextTable, LaterOfTwoEqualIdsWinsAndOtherChildrenAreIgnored) {
    SStrings::AddStrings(document(R"(<text id="a">first</text><note id="a">note</note><text id="a">second</text>)"));
    EXPECT_EQ(SStrings::getString("a"), "second");
}

TEST_F(TextTable, MissingIdGivesEmptyTextAndOneTraceLine) {
    EXPECT_EQ(SStrings::getString("strNowhere"), "");
    EXPECT_EQ(trace_.lines(), std::vector<std::string>{"ERROR -> STRINGS NOT FOUND -> ID -> strNowhere"});
    // The first lookup's line is dropped so that the count below covers stringToArray alone. A
    // missing id gives it no elements, not one empty element.
    trace_.clear();
    EXPECT_EQ(SStrings::stringToArray("strNowhere"), std::vector<std::string>{});
    EXPECT_EQ(trace_.lines().size(), 1u);
}

TEST_F(TextTable, StringToArraySplitsAtEverySemicolon) {
    SStrings::AddStrings(document(R"(<text id="list">a;b;;c;</text>)"));
    // Empty pieces are kept: the double semicolon gives one in the middle and the final semicolon
    // gives one at the end, five in all.
    EXPECT_EQ(SStrings::stringToArray("list"), (std::vector<std::string>{"a", "b", "", "c", ""}));
}

// The search goes on behind each match and never looks at inserted text, so a replacement that
// contains the pattern still ends. In "aaa" the first two letters become "b" and the single "a"
// left over no longer matches, giving "ba". An empty pattern leaves the text as it is.
TEST(SStringsReplace, ReplacesEachOccurrenceOnceFromTheLeft) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        {"localized/[LANG]/text.xml", "[LANG]", "de", "localized/de/text.xml"},
        {"[LANG]/[LANG].xml", "[LANG]", "fr", "fr/fr.xml"},
        {"a[LANG]b", "[LANG]", "[LANG][LANG]", "a[LANG][LANG]b"},
        {"aaa", "aa", "b", "ba"},
        {"none here", "[LANG]", "en", "none here"},
        {"text", "", "x", "text"},
    };
    for (const auto& [text, pattern, replacement, result] : cases)
        EXPECT_EQ(SStrings::replace(text, pattern, replacement), result) << text;
}

// In the raw literal with two backslashes before the n, the first stays as text and the second
// forms the line break with the n. A backslash before another character, or at the end, is kept.
TEST(SStringsNewLines, BackslashNIsTheOnlyEscape) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(a\nb)", "a\nb"},
        {R"(\\n)", "\\\n"},
        {R"(\'s\nLevel)", "\\'s\nLevel"},
        {R"(\n\n)", "\n\n"},
        {R"(end\)", "end\\"},
        {"", ""},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(SStrings::newLinesApply(text), result) << text;
}

// Hours appear without a leading zero, while minutes and seconds always take two digits: 3725 is
// 3600 + 2 * 60 + 5, so "1:02:05".
TEST(SStringsTime, HoursOnlyFromOneHourOn) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"},
        {36000, "10:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SStrings::TimeToString(seconds), text) << seconds;
}

}  // namespace
