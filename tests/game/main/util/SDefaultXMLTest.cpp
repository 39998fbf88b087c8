// The built-in copies: lookup by exact path, the smaller configuration, and the id set of each
// text copy measured against the shipped English vocabulary.
#include "main/util/SDefaultXML.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps text that consists only of white space, which pugixml drops by default. The shipped file
// and the copies are parsed with the same mode, so their contents can be compared.
constexpr unsigned kParseMode = pugi::parse_default | pugi::parse_ws_pcdata;

// Keeps document order and repeated ids, which the order and duplicate checks below depend on. A
// text element without an id gives an empty string.
std::vector<std::string> textIds(const pugi::xml_document& doc) {
    std::vector<std::string> ids;
    for (const auto text : doc.child("root").children("text")) ids.emplace_back(text.attribute("id").value());
    return ids;
}

// The English vocabulary, in order, as the shipped English file holds it.
std::vector<std::string> englishVocabulary() {
    pugi::xml_document doc;
    const auto path = std::filesystem::path(ZORBINTH_SOURCE_DIR) / "assets/localized/en/text.xml";
    // A fatal assertion cannot be used in a function that returns a value. If loading fails, the
    // test is marked as failed and goes on with an empty vocabulary.
    EXPECT_TRUE(doc.load_file(path.c_str(), kParseMode));
    return textIds(doc);
}

// Holds one parsed copy at a time for the tests and text(). A fatal failure in load() leaves only
// load() itself, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
class BuiltInCopy : public testing::Test {
protected:
    // Parses the copy listed under path; fails the test when there is none or it does not parse.
    void load(const std::string& path) {
        const auto document = SDefaultXML::getXMLFile(path);
        ASSERT_TRUE(document) << path;
        // The buffer is copied and the former content of doc_ discarded, so tests can load one
        // copy after another in a loop.
        const auto result = doc_.load_buffer(document->data(), document->size(), kParseMode);
        ASSERT_TRUE(result) << path << ": " << result.description();
    }

    // An unknown id gives an empty string, not a failure, so a comparison with non-empty wording
    // also shows that the id exists.
    std::string text(const char* id) const {
        return doc_.child("root").find_child_by_attribute("text", "id", id).text().get();
    }

    pugi::xml_document doc_;
};

TEST(SDefaultXMLLookup, FindsOnlyTheFiveExactPaths) {
    // The Ukrainian and Spanish paths are well-formed but have no copy. The other misses differ
    // from a listed path by a leading slash, upper case or a backslash, or are empty, so the
    // lookup must not normalise its argument.
    const std::pair<const char*, bool> cases[] = {
        {"global/config.xml", true},      {"localized/en/text.xml", true},  {"localized/ru/text.xml", true},
        {"localized/de/text.xml", true},  {"localized/fr/text.xml", true},  {"localized/uk/text.xml", false},
        {"localized/es/text.xml", false}, {"/global/config.xml", false},    {"localized/EN/text.xml", false},
        {"global\\config.xml", false},    {"", false},
    };
    for (const auto& [path, found] : cases) EXPECT_EQ(SDefaultXML::getXMLFile(path).has_value(), found) << path;
}

TEST(SDefaultXMLLookup, ReturnsTheListedDocumentItself) {
    for (const auto& entry : SDefaultXML::LIST) {
        const auto document = SDefaultXML::getXMLFile(entry.path);
        ASSERT_TRUE(document);
        // Compares addresses, not text: the lookup has to hand out the listed characters
        // themselves. Two entries with the same path would fail here too, as one lookup cannot
        // return both.
        EXPECT_EQ(document->data(), entry.document.data()) << entry.path;
    }
}

TEST_F(BuiltInCopy, ConfigurationListsFourLanguagesAndTheirFiles) {
    ASSERT_NO_FATAL_FAILURE(load("global/config.xml"));
    const auto root = doc_.child("root");
    std::vector<std::string> languages, files;
    // Joins the attributes of each element into one string, so a single comparison covers values,
    // count and order. A missing attribute would leave a gap in the string and fail.
    for (const auto language : root.children("language"))
        languages.push_back(std::string(language.attribute("id").value()) + " " + language.attribute("xml").value() +
                            " " + language.attribute("name").value() + " " + language.attribute("ui").value());
    for (const auto file : root.children("file"))
        files.push_back(std::string(file.attribute("path").value()) + " " + file.attribute("type").value());
    EXPECT_EQ(languages, (std::vector<std::string>{"en text_en English UI_EN", "de text_de Deutsch UI_DE",
                                                    "fr text_fr Français UI_FR", "ru text_ru Русский UI_RU"}));
    EXPECT_EQ(files, (std::vector<std::string>{"localized/en/text.xml xml", "localized/de/text.xml xml",
                                                "localized/fr/text.xml xml", "localized/ru/text.xml xml"}));
    EXPECT_STREQ(root.find_child_by_attribute("var", "id", "language").text().get(), "en");
    EXPECT_FALSE(root.child("application"));
}

TEST_F(BuiltInCopy, TextCopiesHoldTheirIdSets) {
    // Ids of the English vocabulary that no copy holds.
    const std::set<std::string> leftOut = {
        "strPlay", "strGlobal", "strConnectToTheInternet", "str@", "strEMailBody", "strEMailSubject",
        "strGameURLAppStore", "strExitApplicationConfirm", "strFacebookBody", "strFacebookSubject",
        "strTextFaceBook", "strShareBy", "strTwitterBody", "strRate", "strCloseApp", "strNotSaving", "strNotSavingText",
    };
    struct Case {
        const char* path;
        std::set<std::string> removed;  // further ids of the vocabulary that the copy lacks
        std::set<std::string> added;    // ids that the copy holds besides the vocabulary
    };
    // French holds strPlay although leftOut names it, so the id is listed as added. Russian lacks
    // two further ids and adds three, which makes it one id larger than the English copy.
    const Case cases[] = {
        {"localized/en/text.xml", {}, {}},
        {"localized/de/text.xml", {}, {}},
        {"localized/fr/text.xml", {}, {"strPlay", "strNamePlus", "downloadableURL", "strLoadingError", "strTryAgain"}},
        {"localized/ru/text.xml", {"strTimeFreeze", "strAddHint"}, {"strDeletePlayer", "strGoToPlay", "strOpponent"}},
    };
    const auto vocabulary = englishVocabulary();
    for (const auto& [path, removed, added] : cases) {
        ASSERT_NO_FATAL_FAILURE(load(path));
        // Starts from the added ids, so the filter below, which applies to the vocabulary alone,
        // cannot take strPlay away from French again.
        std::set<std::string> expected = added;
        for (const auto& id : vocabulary)
            if (!leftOut.contains(id) && !removed.contains(id)) expected.insert(id);
        const auto ids = textIds(doc_);
        // The parentheses matter: with braces, the set would hold the two iterators instead of the
        // ids between them.
        EXPECT_EQ(std::set(ids.begin(), ids.end()), expected) << path;
        // The set hides repeats, so the sizes are compared as well: the ids a, b, b equal the set
        // of a and b, but 3 is not 2.
        EXPECT_EQ(ids.size(), expected.size()) << path << ": an id occurs twice";
    }
}

TEST_F(BuiltInCopy, EnglishCopyKeepsTheVocabularyOrder) {
    ASSERT_NO_FATAL_FAILURE(load("localized/en/text.xml"));
    const auto ids = textIds(doc_);
    std::vector<std::string> inVocabularyOrder;
    // Filters the vocabulary down to the ids of the copy, which keeps the vocabulary's order. With
    // a, b, c, d as vocabulary, a copy holding a, d passes and one holding d, a fails; so does a
    // copy with an id outside the vocabulary.
    std::ranges::copy_if(englishVocabulary(), std::back_inserter(inVocabularyOrder),
                         [&](const std::string& id) { return std::ranges::find(ids, id) != ids.end(); });
    EXPECT_EQ(ids, inVocabularyOrder);
}

TEST_F(BuiltInCopy, TextCopiesHaveNoCdataSections) {
    for (const auto* path : {"localized/en/text.xml", "localized/de/text.xml", "localized/fr/text.xml",
                             "localized/ru/text.xml"}) {
        ASSERT_NO_FATAL_FAILURE(load(path));
        // The parse mode keeps CDATA as nodes of their own type, so they can be told from plain
        // text. An empty text element has no first child and passes.
        for (const auto text : doc_.child("root").children("text"))
            EXPECT_NE(text.first_child().type(), pugi::node_cdata) << path << " " << text.attribute("id").value();
    }
}

TEST_F(BuiltInCopy, CopiesCarryTheirOwnWording) {
    struct Case {
        const char* path;
        const char* id;
        const char* text;
    };
    // In the raw string the backslashes are ordinary characters: the copy holds a backslash and an
    // n, not a line break. The space before Place belongs to the wording and has to survive
    // parsing.
    const Case cases[] = {
        {"localized/en/text.xml", "strGameName", "ZORBINTH!"},
        {"localized/en/text.xml", "strChangePlayer", "click to change player"},
        {"localized/en/text.xml", "strPlayOnline", "Play Online!"},
        {"localized/en/text.xml", "strPlayOnline1", "Play Online!"},
        {"localized/en/text.xml", "strInstructions", "Instruction"},
        {"localized/en/text.xml", "strPrToCont", "press to continue"},
        {"localized/en/text.xml", "strClick", "(Click to play)"},
        {"localized/en/text.xml", "strContinue", "Click to continue!"},
        {"localized/en/text.xml", "strHasReiting", R"(\'s\nRating Is\n)"},
        {"localized/en/text.xml", "strPlace", " Place"},
        {"localized/de/text.xml", "strGameName", "ZORBINTH!"},
        {"localized/de/text.xml", "strPlayOnline", "Online spielen!"},
        {"localized/fr/text.xml", "strGameName", "ZORBINTH!"},
        {"localized/ru/text.xml", "strGameName", "ZORBINTH!"},
    };
    for (const auto& [path, id, expected] : cases) {
        ASSERT_NO_FATAL_FAILURE(load(path));
        EXPECT_EQ(text(id), expected) << path << " " << id;
    }
}

}  // namespace
