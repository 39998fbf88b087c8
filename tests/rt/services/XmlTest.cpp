/*
 * Parses small XML texts and checks navigation, whitespace handling, serialising and the refusal
 * of broken input. The choice to keep whitespace is a global switch that affects later parses, so
 * the fixture turns it off again after every test. Tests that go through parsed() get a node
 * directly, with a parse failure recorded on the way.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "rt/Xml.h"

namespace xml = rt::xml;
using rt::XmlNode;

namespace {

class Xml : public ::testing::Test {
protected:
    void TearDown() override { xml::setKeepWhitespace(false); }

    static XmlNode parsed(std::string_view text) {
        auto root = xml::parse(text);
        EXPECT_TRUE(root) << root.error();
        // EXPECT_TRUE does not stop the function, so a failed parse must yield an empty node here
        // instead of dereferencing the missing result.
        return root ? *root : XmlNode();
    }
    static std::string textOf(std::string_view text) { return parsed(text).text(); }
};

}  // namespace

TEST_F(Xml, KeepsWhitespaceOnceAskedForEveryLaterParse) {
    struct Case {
        const char* xml;
        const char* trimmed;
        const char* kept;
    };
    // Without the switch, pieces of plain text are trimmed one by one and CDATA is left alone:
    // "Find ", "<b>" and " numbers" join to "Find<b>numbers". Text inside a child element is not
    // part of text(), so the "b" in <i> is missing from the last case.
    const Case cases[] = {
        {"<text id='strPlace'> Place: </text>", "Place:", " Place: "},
        {"<text>   </text>", "", "   "},
        {"<text>\n\t</text>", "", "\n\t"},
        {"<text><![CDATA[ Tom & Jerry<br> ]]></text>", " Tom & Jerry<br> ", " Tom & Jerry<br> "},
        {"<text>Find <![CDATA[<b>]]> numbers</text>", "Find<b>numbers", "Find <b> numbers"},
        {"<text>a<i>b</i> c &amp; &#x41;</text>", "ac & A", "a c & A"},
    };
    for (const auto& c : cases) EXPECT_EQ(textOf(c.xml), c.trimmed) << c.xml;
    xml::setKeepWhitespace(true);
    for (const auto& c : cases) EXPECT_EQ(textOf(c.xml), c.kept) << c.xml;
}

TEST_F(Xml, NavigatesChildrenAndAttributes) {
    XmlNode root = parsed(
        "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>"
        "<ns2:get-ads-response xmlns:ns2='urn:x'><games>"
        "<game><id>7</id><images><image update='1' type='ICON'>70</image></images></game>"
        "<game><id>8</id></game></games><last-updated>1700000000000</last-updated></ns2:get-ads-response>");
    EXPECT_EQ(root.name(), "ns2:get-ads-response");
    EXPECT_EQ(root.localName(), "get-ads-response");
    EXPECT_EQ(root.child("last-updated").text(), "1700000000000");
    auto games = root.child("games").children("game");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].child("id").text(), "8");
    XmlNode image = games[0].child("images").child("image");
    EXPECT_EQ(image.attribute("type"), "ICON");
    EXPECT_TRUE(image.hasAttribute("update"));
    EXPECT_EQ(image.attribute("weight"), "");
    EXPECT_FALSE(image.hasAttribute("weight"));
    // Only direct children count: games and last-updated.
    EXPECT_EQ(root.children().size(), 2u);
    // Looking below a missing child gives another empty node, so a chain of lookups needs no check
    // at each step.
    XmlNode missing = root.child("nothing").child("deeper");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.text(), "");
    EXPECT_TRUE(missing.children().empty());
}

TEST_F(Xml, SerialisesWhatItReadAndReadsItBackTheSame) {
    // Trimming would drop the spaces round "Place:" and the line break before </root>, and the
    // output could not equal the input.
    xml::setKeepWhitespace(true);
    const char* text = "<root a=\"1 &amp; 2\"><text id=\"x\"> Place: </text><c><![CDATA[<br>]]></c>\n</root>";
    XmlNode root = parsed(text);
    EXPECT_EQ(root.toXmlString(), text);
    EXPECT_EQ(parsed(root.toXmlString()).child("text").text(), " Place: ");
    EXPECT_EQ(root.child("c").toXmlString(), "<c><![CDATA[<br>]]></c>");
}

TEST_F(Xml, RefusesTextThatIsNotOneWellFormedElement) {
    // Covers empty input, plain words, unclosed and mismatched tags, two roots, an open attribute
    // and an open comment.
    for (const char* bad : {"", "ERROR", "17", "<a>", "<a></b>", "<a/><b/>", "<a x='1>", "<a><!-- open"}) {
        EXPECT_FALSE(xml::parse(bad)) << bad;
    }
}

TEST_F(Xml, NeverExpandsEntitiesOfADoctype) {
    std::string laughs = "<!DOCTYPE r [<!ENTITY l0 'ha'>";
    // Each entity names the one below it ten times, so expanding l9 would give 10^9 copies of
    // "ha". The time limit below would be missed if that were tried.
    for (int i = 1; i < 10; ++i) {
        laughs += "<!ENTITY l" + std::to_string(i) + " '";
        for (int j = 0; j < 10; ++j) laughs += "&l" + std::to_string(i - 1) + ";";
        laughs += "'>";
    }
    laughs += "<!ENTITY file SYSTEM 'file:///etc/passwd'>]><r>&l9;&file;</r>";
    auto start = std::chrono::steady_clock::now();
    auto root = xml::parse(laughs);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    ASSERT_TRUE(root) << root.error();
    // References to doctype entities stay in the text as written, including the one that names a
    // file.
    EXPECT_EQ(root->text(), "&l9;&file;");
}
