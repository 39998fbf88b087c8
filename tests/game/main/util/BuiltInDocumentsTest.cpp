// The built-in copies as documents: found by exact path only, parsed with whitespace kept.
#include "main/util/BuiltInDocuments.h"

#include <gtest/gtest.h>

#include "rt/Xml.h"

namespace {

TEST(BuiltInDocuments, GivesTheCopiesParsedWithTheirBlanks) {
    // Has to be set before parsing: the score label checked below ends in a blank.
    rt::xml::setKeepWhitespace(true);
    const rt::XmlNode english = builtInDocument("localized/en/text.xml");
    ASSERT_TRUE(english);
    // The shipped English file has 115 texts, so the count tells a copy from the file.
    EXPECT_EQ(english.children("text").size(), 100u);
    std::string levelScore;
    for (const auto& text : english.children("text"))
        if (text.attribute("id") == "strLevelScoreR") levelScore = text.text();
    EXPECT_EQ(levelScore, "Level Score: ");
    EXPECT_EQ(builtInDocument("global/config.xml").children("language").size(), 4u);
    EXPECT_EQ(builtInDocument("localized/en/text.xml").toXmlString(), english.toXmlString());
    // Near misses: a language without a copy, a leading slash, upper case and an empty path. Each
    // gives an empty document.
    for (const char* path : {"localized/uk/text.xml", "/global/config.xml", "localized/EN/text.xml", ""})
        EXPECT_FALSE(builtInDocument(path)) << path;
}

}  // namespace
