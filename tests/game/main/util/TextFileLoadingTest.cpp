// A text file read through the start-up loader and merged into the text table gives back every text
// byte for byte: edge blanks, whitespace-only texts, CDATA, and the one escape of a line break.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "StartupLoading.h"
#include "engine/utils/SStrings.h"

namespace {

// Writes a configuration and a text file, runs the loader to completion, merges the resulting
// text_en document into SStrings and compares every text looked up with its expected bytes. The
// table is reset before the merge so that earlier strings cannot answer for this file.
TEST_F(StartupLoading, TextFileReadsBackByteForByte) {
    put("global/config.xml", R"(<root><file id="text_en" path="localized/en/text.xml" type="xml"/>
        <language id="en" xml="text_en" name="English"/></root>)");
    // The file opens with a UTF-8 byte order mark, which the loader has to accept.
    put("localized/en/text.xml", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n"
                                 "  <text id=\"place\"> Place</text>\n"
                                 "  <text id=\"blank\">   </text>\n"
                                 "  <text id=\"mail\"><![CDATA[Hi & welcome!<br><br><a href=\"x\">y</a>]]></text>\n"
                                 "  <text id=\"between\">\n<![CDATA[Fish & chips]]>\n</text>\n"
                                 R"(  <text id="escapes">one\ntwo \\n three \'s</text>)" "\n"
                                 "  <text id=\"references\">A &amp; B &#x41;</text>\n"
                                 "  <text id=\"cyrillic\">Привет, мир</text>\n"
                                 "  <text id=\"empty\"></text>\n"
                                 "</root>\n");
    ASSERT_EQ(load(), 1);
    SStrings::reset();
    SStrings::AddStrings(SConfigLoader::getXMLFile("text_en"));

    // Only a backslash followed by n is converted. In the doubled form the first backslash stays
    // and the second one forms the line break with the n, while the backslash before the
    // apostrophe is kept.
    const std::pair<const char*, const char*> expected[] = {
        {"place", " Place"},
        {"blank", "   "},
        {"mail", R"(Hi & welcome!<br><br><a href="x">y</a>)"},
        {"between", "\nFish & chips\n"},
        {"escapes", "one\ntwo \\\n three \\'s"},
        {"references", "A & B A"},
        {"cyrillic", "Привет, мир"},
        {"empty", ""},
    };
    // Drops what loading traced, so that any line left afterwards comes from the lookups.
    trace_.clear();
    for (const auto& [id, text] : expected) EXPECT_EQ(SStrings::getString(id), text) << id;
    EXPECT_TRUE(trace_.lines().empty()) << "an empty stored text is no missing id";
}

}  // namespace
