// The shipped configuration and the six text files: format, id vocabulary and the texts
// that other code composes with values or splits.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Checks the shipped config.xml and the six text.xml files by parsing them from the source tree.
// readTextFile turns one language's file into a list of ids in document order and a map from id to
// text, and TextFileTest runs its checks once per entry of kLanguages against the English file,
// which is loaded once for the suite. A separate test pins exact English wording, and the
// ConfigurationFile tests walk the language, file and var elements of the configuration.
// kLanguages serves both halves, so its order has to match the order of the file elements in
// config.xml.
const std::filesystem::path kAssets = std::filesystem::path(ZORBINTH_SOURCE_DIR) / "assets";

// The loader keeps whitespace, so the texts' edge blanks must survive this mode.
constexpr unsigned kParseMode = pugi::parse_default | pugi::parse_ws_pcdata;

// Every id of the English file, in the file's order.
const std::vector<std::string> kEnglishIds = {
    "strSite", "strEnterNameLat", "strPresents", "strGameName", "strNewPlayer", "strEnterName",
    "strDefPlayerName", "strWelcome", "strChangePlayer", "strCommingSoon", "strCommingSoonI",
    "strChoosePlayer", "strDeletePlayerConfirm", "strSound", "strMusic", "strWindow", "strFullScreen",
    "strResults", "strScore", "strLocal", "strPersonal", "strDeleteScoresConfirm", "strPlayersOnline",
    "strConnectionToServer", "strOpponent1", "strOpponent2", "strLevel", "strYourRaiting",
    "strLevelScoreR", "strLevelConfirm", "strLevelConfirm1", "strLevelConfirm2", "strConnect1",
    "strConnect1URL", "strConnect2", "strConnect2URL", "strConnect3", "strConnect3URL", "strLevelScore",
    "strReiting1", "strReiting2", "strCompleteLevel", "strFailedLevel", "strPlayOnline1",
    "strMoreGames1", "strPlayersOnline1", "strPlace", "strHasReiting", "strAccept", "strCancel",
    "strPlayOnline", "strPlay", "strOptions", "strInstructions", "strHighScores", "strMoreGames",
    "strClose", "strNew", "strDelete", "strYes", "strNo", "strOff", "strOn", "strClear", "strMenu",
    "strPlayAgain", "strNextLevel", "strSendMail", "strComplete", "strPrToCont", "strFailed",
    "strGainedScore", "strBonusScore", "strResults1", "strLevel1", "strHowToPlay", "strLevelEditor",
    "strInputText", "strMissed", "strTimeBonus", "strCountNumbers1", "strCountNumbers2",
    "strTimeFreeze", "strAddHint", "strTimeDecrease", "strFind", "strClick", "strBonuses", "strBack",
    "strPause", "strContinue", "strInstructionsText1", "strInstructionsText2", "strInstructionsText3",
    "strLoadingLevel", "strTimeIsUp", "strLanguage", "strChange", "strResume", "strMainMenu",
    "strSubmitScore", "strGlobal", "strConnectToTheInternet", "str@", "strEMailBody",
    "strEMailSubject", "strGameURLAppStore", "strExitApplicationConfirm", "strFacebookBody",
    "strFacebookSubject", "strTextFaceBook", "strShareBy", "strTwitterBody", "strRate", "strCloseApp",
    "strNotSaving", "strNotSavingText",
};

// The two members differ when an id repeats: ids keeps both occurrences while texts holds the
// later text, so comparing ids with its own set of distinct values reveals the repeat.
struct TextFile {
    std::vector<std::string> ids;              // in document order
    std::map<std::string, std::string> texts;  // by id
};

std::filesystem::path textFilePath(const std::string& language) {
    return kAssets / "localized" / language / "text.xml";
}

// A failed load is recorded with EXPECT, since the ASSERT macros cannot be used in a function that
// returns a value. The caller then gets whatever was parsed; without a root element the loop runs
// zero times and the result is empty.
TextFile readTextFile(const std::string& language) {
    pugi::xml_document doc;
    const auto result = doc.load_file(textFilePath(language).c_str(), kParseMode);
    EXPECT_TRUE(result) << language << ": " << result.description();
    TextFile file;
    for (const auto text : doc.child("root").children("text")) {
        // A text element without an id attribute lands here as an empty id, which the vocabulary
        // comparison then reports.
        file.ids.emplace_back(text.attribute("id").value());
        file.texts[file.ids.back()] = text.text().get();
    }
    return file;
}

// "[name]" and "@name@" tokens, sorted, with repeats: their users replace the first one only.
std::vector<std::string> placeholdersOf(const std::string& text) {
    // Static, so the pattern is compiled once although the function runs twice for each English
    // id. Square brackets admit letters only, while the @ form also admits underscores.
    static const std::regex token(R"(\[[A-Za-z]+\]|@[A-Za-z_]+@)");
    std::vector<std::string> found;
    // The iterator refers to the text instead of copying it, so the text must stay alive during
    // the loop. A default-constructed iterator marks the end.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    // Sorting lets a translation move its placeholders around: "[b] x [a]" and "[a] x [b]" compare
    // equal, while a lost or doubled token still shows.
    std::ranges::sort(found);
    return found;
}

// Returns one part more than there are separators and keeps empty parts: "a&&b" gives "a", "" and
// "b", and an empty text gives one empty part. It works byte by byte, which is sound for UTF-8 as
// long as the separator is an ASCII character.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// One test parameter. An id named in extraIds is left out of the comparison with the English
// vocabulary but still counts towards the expected number of ids.
struct Language {
    const char* id;
    std::vector<std::string> extraIds;  // held besides the English vocabulary
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in failure
// messages, so it must stay in the namespace of Language.
void PrintTo(const Language& language, std::ostream* out) { *out << language.id; }

// ListsEveryTextFileAsXmlInLanguageOrder walks this table in step with the file elements of
// config.xml, so reordering it breaks that test.
const Language kLanguages[] = {
    {"en", {}}, {"de", {}}, {"fr", {}}, {"ru", {"strDeletePlayer"}}, {"uk", {}}, {"es", {}},
};

class TextFileTest : public testing::TestWithParam<Language> {
protected:
    // Runs once before the suite's first test, so the English reference is parsed once and shared,
    // while file_ is read anew for each test.
    static void SetUpTestSuite() { english_ = readTextFile("en"); }
    // The fresh copy matters because some tests look texts up with operator[], which inserts an
    // empty text for a missing id.
    void SetUp() override { file_ = readTextFile(GetParam().id); }

    static inline TextFile english_;
    TextFile file_;
};

TEST_P(TextFileTest, BeginsWithByteOrderMark) {
    std::ifstream in(textFilePath(GetParam().id), std::ios::binary);
    // Three zero bytes to start with, so a file shorter than three bytes fails the comparison
    // instead of leaving the head undefined. The raw stream is needed because the parser consumes
    // the mark and does not report it.
    std::string head(3, '\0');
    in.read(head.data(), 3);
    EXPECT_EQ(head, "\xEF\xBB\xBF");
}

TEST_P(TextFileTest, ParsesAsPlainXmlWithRootNamedRoot) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(textFilePath(GetParam().id).c_str(), kParseMode));
    for (const auto node : doc.children()) EXPECT_NE(node.type(), pugi::node_doctype);
    // The name arrives as a C string; wrapping the expected one in std::string makes the
    // comparison one of contents, not of pointers.
    EXPECT_EQ(doc.document_element().name(), std::string("root"));
}

TEST_P(TextFileTest, HoldsTheEnglishIdsInOrderEachOnce) {
    const auto& extras = GetParam().extraIds;
    // Dropping the extras first lets one list in one order serve all six languages. For Russian,
    // strDeletePlayer may therefore stand anywhere in the file.
    std::vector<std::string> vocabulary;
    std::ranges::copy_if(file_.ids, std::back_inserter(vocabulary),
                         [&](const std::string& id) { return std::ranges::find(extras, id) == extras.end(); });
    EXPECT_EQ(vocabulary, kEnglishIds);
    // The filtered comparison cannot see whether an extra is there at all. The count can: the
    // Russian file needs exactly one id more than the English list.
    EXPECT_EQ(file_.ids.size(), kEnglishIds.size() + extras.size());
    EXPECT_EQ(std::set(file_.ids.begin(), file_.ids.end()).size(), file_.ids.size()) << "an id occurs twice";
}

TEST_P(TextFileTest, EveryTextIsNonEmptyAndBreaksLinesOnlyByEscape) {
    for (const auto& [id, text] : file_.texts) {
        EXPECT_FALSE(text.empty()) << id;
        // Line breaks in these texts are spelled as a backslash followed by n, two ordinary
        // characters, as in Players\nOnline. A real break or a tab would come from the layout of
        // the XML source.
        EXPECT_EQ(text.find_first_of("\r\n\t"), std::string::npos) << id << " holds a raw line break";
    }
}

TEST_P(TextFileTest, KeepsThePlaceholdersOfEachEnglishText) {
    // A missing id reads as an empty text without placeholders, so here it fails only where the
    // English text has some; the vocabulary test catches the rest.
    for (const auto& [id, englishText] : english_.texts)
        EXPECT_EQ(placeholdersOf(file_.texts[id]), placeholdersOf(englishText)) << id;
}

TEST_P(TextFileTest, ComposedTextsKeepTheShapeTheirUsersRely) {
    // Six parts mean exactly five ampersands. The parser has already turned entities into
    // characters, so the split sees plain ampersands.
    EXPECT_EQ(split(file_.texts["strTextFaceBook"], '&').size(), 6u);
    const auto& body = file_.texts["strEMailBody"];
    EXPECT_NE(body.find("<br><br>"), std::string::npos);
    // Matched as one literal, so the quotes, the order of the two placeholders and the closing tag
    // all have to survive translation.
    EXPECT_NE(body.find(R"(<a href="[strGameURLAppStore]">[gameName]</a>)"), std::string::npos);
}

// The id becomes the suffix of the test name, as in
// AllLanguages/TextFileTest.BeginsWithByteOrderMark/de. GoogleTest requires these suffixes to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllLanguages, TextFileTest, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.id); });

// The English texts that other code composes keep their exact wording, blanks included.
TEST(EnglishTextFile, ComposedTextsKeepTheirExactWording) {
    const auto texts = readTextFile("en").texts;
    // The raw strings hold a backslash and an n as two characters, matching the files. Leading and
    // trailing blanks are part of the expectation, as in "Find " and " numbers".
    const std::pair<const char*, const char*> cases[] = {
        {"strOpponent1", "Opponent"},
        {"strOpponent2", "In Game"},
        {"strLevelScore", R"(\'s\nLevel Score\nIs )"},
        {"strCompleteLevel", R"(\nHas Completed\nThe Level\nWith Score\n)"},
        {"strFailedLevel", R"(\nHas Failed\nThe Level\nWith Score\n)"},
        {"strPlace", " Place"},
        {"strHasReiting", R"('s\nRating Is\n)"},
        {"strPlayersOnline1", R"(Players\nOnline)"},
        {"strLevel", "Level"},
        {"strScore", "Score:"},
        {"strLevelScoreR", "Level Score: "},
        {"strTimeBonus", "Time bonus:"},
        {"strGainedScore", "gained score :"},
        {"strBonusScore", "bonus score :"},
        {"strCountNumbers1", "Find "},
        {"strCountNumbers2", " numbers"},
        {"strTimeDecrease", "Time - "},
        {"strConnectToTheInternet", R"(Connect\nto the Internet\nto activate\nMultiplayer)"},
        {"strEMailSubject", "Check out [gameName] on the [namePlatform]"},
        {"strFacebookSubject", "Check out [gameName] on the [namePlatform]"},
        {"strFacebookBody",
         "Hey! I just played [gameName] and thought you should check it out. It's a fantastic game from Quillmoor!"},
        {"strTwitterBody", "Hey! I just played [gameName] and thought you should check it out. [strGameURLAppStore]"},
        {"strExitApplicationConfirm", "Do you want to quit?"},
        {"strCloseApp", R"(If you hold the button back,\nthe game will be closed)"},
    };
    // at() throws on a missing id, which fails the test, where operator[] would not compile on the
    // const map.
    for (const auto& [id, text] : cases) EXPECT_EQ(texts.at(id), text) << id;

    const auto facebook = split(texts.at("strTextFaceBook"), '&');
    // Fatal, because the lines below index into the parts and would run past the end of a shorter
    // list.
    ASSERT_EQ(facebook.size(), 6u);
    EXPECT_EQ(facebook[0], "Come and beat my score!");
    // Parts 1 and 2 are left unchecked here. The extra parentheses keep the commas from being
    // taken as separators of macro arguments.
    EXPECT_EQ((std::vector(facebook.begin() + 3, facebook.end())),
              (std::vector<std::string>{"Free Install", "Get it free at", "Amazone Store"}));
    EXPECT_EQ(texts.at("strReiting1").front(), ' ');
    EXPECT_EQ(texts.at("strReiting1").back(), ' ');
}

// Reloads the configuration for each test. root_ is a handle into the tree owned by doc_ and is
// valid only as long as that document is.
class ConfigurationFile : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on a
        // parsed document.
        ASSERT_TRUE(doc_.load_file((kAssets / "global" / "config.xml").c_str(), kParseMode));
        root_ = doc_.child("root");
    }

    pugi::xml_document doc_;
    pugi::xml_node root_;
};

TEST_F(ConfigurationFile, ListsTheSixLanguagesInOrder) {
    struct Row {
        const char* id;
        const char* xml;
        const char* name;
        const char* ui;  // nullptr: no layout set of its own
    };
    const Row expected[] = {
        {"en", "text_en", "English", "UI_EN"},  {"de", "text_de", "Deutsch", "UI_DE"},
        {"fr", "text_fr", "Français", "UI_FR"}, {"ru", "text_ru", "Русский", "UI_RU"},
        {"uk", "text_uk", "Українська", nullptr}, {"es", "text_es", "Español", nullptr},
    };
    auto language = root_.child("language");
    for (const auto& row : expected) {
        // A lookup that finds nothing yields a null handle, which converts to false. Stopping here
        // avoids a run of follow-up failures for the remaining rows.
        ASSERT_TRUE(language) << "missing " << row.id;
        EXPECT_STREQ(language.attribute("id").value(), row.id);
        EXPECT_STREQ(language.attribute("xml").value(), row.xml);
        EXPECT_STREQ(language.attribute("name").value(), row.name);
        // An absent attribute is told apart from an empty one: the uk and es rows demand that ui
        // is not there at all.
        if (row.ui) EXPECT_STREQ(language.attribute("ui").value(), row.ui);
        else EXPECT_FALSE(language.attribute("ui")) << row.id;
        // Stepping by element name skips the whitespace nodes that this parse mode keeps between
        // elements.
        language = language.next_sibling("language");
    }
    EXPECT_FALSE(language) << "more than six languages";
}

TEST_F(ConfigurationFile, ListsEveryTextFileAsXmlInLanguageOrder) {
    auto file = root_.child("file");
    for (const auto& [id, extraIds] : kLanguages) {
        // A std::string is needed for the concatenations below, since two C strings cannot be
        // added.
        const std::string language = id;
        ASSERT_TRUE(file) << "missing text_" << language;
        EXPECT_EQ(file.attribute("id").value(), "text_" + language);
        EXPECT_EQ(file.attribute("path").value(), "localized/" + language + "/text.xml");
        EXPECT_STREQ(file.attribute("type").value(), "xml");
        file = file.next_sibling("file");
    }
    // After six steps the handle must be null; a seventh file element would leave it set.
    EXPECT_FALSE(file) << "more than six files";
}

TEST_F(ConfigurationFile, SettingsHoldNoPaddingAndNoEngineProperties) {
    // A vector of pairs instead of a map, so the order of the settings, a repeated id and an
    // unexpected extra one all count. Blanks around a value would also break the equality.
    std::vector<std::pair<std::string, std::string>> settings;
    for (const auto var : root_.children("var")) settings.emplace_back(var.attribute("id").value(), var.text().get());
    EXPECT_EQ(settings, (std::vector<std::pair<std::string, std::string>>{{"language", "en"}, {"cheatsEnabled", "false"}}));
    EXPECT_FALSE(root_.child("application"));
}

}  // namespace
