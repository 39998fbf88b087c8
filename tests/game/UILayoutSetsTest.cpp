// The Russian, French, German and default layout sets: each is the English tables changed in exactly
// its own cells, built with its language's texts, and made active with its own settings and tables.
#include <set>

#include "GL.h"
#include "LibraryDefault.h"
#include "UILayoutFixture.h"
#include "UI_DE.h"
#include "UI_EN.h"
#include "UI_FR.h"
#include "UI_RU.h"
#include "engine/display/ODisplay.h"
#include "main/util/SConfigLoader.h"

namespace {

using Paths = std::set<std::string>;

// The cells in which two builds of the tables differ, as "table/row/cell" (or deeper), walking the
// set's tables beside the English ones. A table that embeds another table of its set is compared only
// by which table it embeds, so a difference is reported once, where it stands.
class TableDiff {
public:
    // A table is recognised by the address of its storage, not by its contents. Both name maps are
    // filled before the comparison starts, because a table can embed one that comes later in the
    // list.
    TableDiff(const LayoutSet& set, const LayoutSet& english) : set_(set), english_(english) {
        for (const auto& [name, table] : set.Tables()) names_[Identity(table)] = name;
        for (const auto& [name, table] : english.Tables()) englishNames_[Identity(table)] = name;
    }

    // The first pass goes by the English names, since the second walks the set's own names and
    // would never visit a table the set lacks. Its message is no cell path, so it cannot match an
    // expected difference.
    Paths Run() {
        for (const auto& [name, table] : english_.Tables()) {
            if (!set_.Table(name).isArray() && !set_.Table(name).isObject())
                found_.insert(name + " is missing");
        }
        // Each table here is in the name map itself. Without the top flag it would count as
        // embedded, and its comparison would end before the first cell.
        for (const auto& [name, table] : set_.Tables()) Compare(table, english_.Table(name), name, true);
        return found_;
    }

private:
    // Two values share an identity only when they refer to the same array or object. Equal
    // contents in separate storage do not count, and a number, string or null has no identity.
    static const void* Identity(const rt::Value& value) {
        if (value.isArray()) return &value.asArray();
        if (value.isObject()) return &value.asObject();
        return nullptr;
    }

    // Recurses through arrays and objects and records the path of each leaf that differs. Values
    // of different kinds, such as an array beside a number, fall through to the plain equality
    // test.
    void Compare(const rt::Value& ours, const rt::Value& theirs, const std::string& path, bool top) {
        // The high-score page, for example, embeds OWHighScoreLocal. A change in that table's row
        // 0, cell 5 is reported as OWHighScoreLocal/0/5 and not a second time under OWHighScores.
        const std::string* embedded = top ? nullptr : Name(names_, ours);
        const std::string* englishEmbedded = top ? nullptr : Name(englishNames_, theirs);
        if (embedded || englishEmbedded) {
            // Embedding the table of the same name on both sides is no difference, though the two
            // tables are separate objects. The suffix keeps any other case from matching a listed
            // cell path, so the test reports it.
            if (!embedded || !englishEmbedded || *embedded != *englishEmbedded)
                found_.insert(path + " embeds another table");
            return;
        }
        if (ours.isArray() && theirs.isArray()) {
            const auto& a = ours.asArray().items;
            const auto& b = theirs.asArray().items;
            // With unequal lengths the indices no longer line up, so the array is reported once
            // under its own path and its cells are skipped. A title list of another length
            // therefore gives just OWGameNameColor.
            if (a.size() != b.size()) {
                found_.insert(path);
                return;
            }
            for (std::size_t i = 0; i < a.size(); ++i)
                Compare(a[i], b[i], path + "/" + std::to_string(i), false);
        } else if (ours.isObject() && theirs.isObject()) {
            for (const auto& [member, value] : ours.asObject().members)
                Compare(value, theirs.asObject().get(member), path + "/" + member, false);
        } else if (!(ours == theirs)) {
            found_.insert(path);
        }
    }

    // The result points into the map, which stays unchanged after construction. The identity test
    // keeps plain values from matching a null key, which a table that is neither array nor object
    // would have left there.
    static const std::string* Name(const std::map<const void*, std::string>& names, const rt::Value& value) {
        auto found = names.find(Identity(value));
        return Identity(value) && found != names.end() ? &found->second : nullptr;
    }

    // Held by reference, so both sets must outlive the comparison.
    const LayoutSet& set_;
    const LayoutSet& english_;
    std::map<const void*, std::string> names_, englishNames_;
    Paths found_;
};

// Turns the listed differences into the path form that TableDiff reports. Row 3, cell 7 of table T
// becomes T/3/7, while a WHOLE_TABLE entry with cell 2 becomes T/2. The listed value is not used,
// so this checks where a set differs and not what it holds there.
Paths PathsOf(const std::vector<LayoutDifference>& differences) {
    Paths paths;
    for (const auto& [table, row, cell, value] : differences) {
        paths.insert(row == LayoutDifference::WHOLE_TABLE
                         ? table + "/" + std::to_string(cell)
                         : table + "/" + std::to_string(row) + "/" + std::to_string(cell));
    }
    return paths;
}

// A run whose start-up loader has loaded the six shipped text files and whose configuration lists the
// six languages as shipped; nothing is merged into the text table before the first switch.
class LanguageRun : public UILayoutFixture {
protected:
    // The string table and the language list are static and outlive a test. Both are emptied
    // first, or texts and entries of an earlier test would remain beside the new ones.
    void SetUp() override {
        UILayoutFixture::SetUp();
        SStrings::reset();
        SConfig::list_language.clear();
        for (const auto& [id, set] : SHIPPED_LANGUAGES) {
            Load(id, Texts(id));
            // The second member must be the name under which Load registers the texts, for example
            // text_de.
            SConfig::list_language.push_back({id, std::string("text_") + id, id, set});
        }
    }
    // The area is cleared here because one test sets it, and a later switch in another test would
    // otherwise read it.
    void TearDown() override {
        SConfigLoader::iListFile.clear();
        SConfig::AREA.clear();
        UILayoutFixture::TearDown();
    }

    // Registers a text file as loaded, ahead of the one loaded before under the same id.
    static void Load(const std::string& language, const rt::XmlNode& texts) {
        // Inserting at the front lets a test override a shipped file: the Spanish file without
        // strRate, loaded later, stands before the full one from SetUp.
        SConfigLoader::iListFile.insert(SConfigLoader::iListFile.begin(), {"text_" + language, texts, "xml"});
    }
    // ReInit takes no argument, so the language has to be in the configuration before the call.
    static void SwitchTo(const char* language) {
        SConfig::language = language;
        UI::ReInit();
    }
    // Reads the expected caption straight from the text file, not through the string table that
    // the tests check. The line breaks are converted so that it compares equal to a built caption.
    // An unknown id gives an empty string.
    static std::string TextOf(const char* language, const char* id) {
        for (const rt::XmlNode& text : Texts(language).children("text")) {
            if (text.attribute("id") == id) return SStrings::newLinesApply(text.text());
        }
        return "";
    }
};

struct DerivedSet {
    ShippedLanguage language;
    // A function pointer, so the list is made inside the running test and not while the test cases
    // are being registered.
    std::vector<LayoutDifference> (*differences)();
    // The play screen's title list stops after 20 entries.
    bool shortTitleColours;
};

void PrintTo(const DerivedSet& set, std::ostream* out) { PrintTo(set.language, out); }

class DerivedSets : public LanguageRun, public testing::WithParamInterface<DerivedSet> {};

TEST_P(DerivedSets, DifferFromTheEnglishTablesInExactlyTheirOwnCells) {
    const auto& [language, differences, shortTitleColours] = GetParam();
    // The intro's title takes the registry's title list as it stands when a set is built.
    const rt::Value registryTitle = UI::OWGameNameColor;
    // The switch also brings in the language's texts. The English tables built below then carry
    // the same captions, and the comparison shows layout changes alone.
    SwitchTo(language.id);
    auto set = LayoutSets::Find(language.set);
    // The switch may have left the set's own list in this slot, and an English build would take it
    // over and hide a difference in the intro's title.
    UI::OWGameNameColor = registryTitle;
    auto english = UI_EN::Build();  // with the same texts and the same registry list

    Paths expected = PathsOf(differences());
    if (shortTitleColours) expected.insert("OWGameNameColor");
    const Paths found = TableDiff(*set, *english).Run();
    // The comparison runs both ways: this loop finds changed cells that no list names, the next
    // finds listed cells that equal the English ones. EXPECT lets one run name them all.
    for (const std::string& path : found)
        EXPECT_TRUE(expected.contains(path)) << "differs unlisted: " << path;
    for (const std::string& path : expected)
        EXPECT_TRUE(found.contains(path)) << "listed, not different: " << path;

    const rt::Value& title = set->Table("OWGameNameColor");
    if (shortTitleColours) {
        // Seven colours repeat over 20 entries: entry 7 is aqua1 again, and the last, entry 19, is
        // 19 % 7 = 5, aqua.
        const char* cycle[] = {"aqua1", "yellow", "green", "red", "magenta", "aqua", "white"};
        ASSERT_EQ(title.asArray().size(), 20u);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(title[i].toString(), cycle[i % 7]) << i;
    }
    // Checked for each derived set, with or without the short list.
    EXPECT_TRUE(set->Table("OWGame")[0][3] == title) << "the play screen's title takes the set's own list";
}

// Languages and difference lists are paired by position, so a new order in SHIPPED_LANGUAGES would
// compare a set with another set's list.
INSTANTIATE_TEST_SUITE_P(Sets, DerivedSets,
                         testing::Values(DerivedSet{SHIPPED_LANGUAGES[1], UI_DE::Differences, true},
                                         DerivedSet{SHIPPED_LANGUAGES[2], UI_FR::Differences, false},
                                         DerivedSet{SHIPPED_LANGUAGES[3], UI_RU::Differences, true},
                                         DerivedSet{SHIPPED_LANGUAGES[4], LibraryDefault::Differences,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.language.id); });

// A cell of a named row, as a window would see it after building.
struct NamedCell {
    const char* language;
    const char* table;
    const char* field;
    // Index from the front of the row, unlike the field name, which is found from the row's end.
    int cell;
    double value;
};

void PrintTo(const NamedCell& cell, std::ostream* out) {
    *out << cell.language << " " << cell.table << " " << cell.field << " " << cell.cell << " " << cell.value;
}

class SetCells : public LanguageRun, public testing::WithParamInterface<NamedCell> {};

TEST_P(SetCells, StandWhereTheSetPutsThem) {
    const auto& [language, table, field, cell, value] = GetParam();
    SwitchTo(language);
    const rt::Value* found = nullptr;
    for (const rt::Value& row : UI::FindSlot(table)->asArray().items) {
        // Rows differ in length, but the field name is the third cell from the end in each. A row
        // therefore needs at least three cells, or the unsigned subtraction wraps round. If a name
        // occurs twice, the last row wins.
        if (row[row.asArray().size() - 3].toString() == field) found = &row;
    }
    ASSERT_NE(found, nullptr) << field;
    EXPECT_EQ((*found)[cell].toNumber(), value);
}

// The same cell is tried in different sets where they disagree: iLevelCounter's cell 2 is 743 in
// Russian and 725 in Ukrainian, iCancel's cell 7 is 280 in German and 410 in Spanish.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetCells,
    testing::Values(
        NamedCell{"ru", "OWChoosePlayer", "iAccept", 1, 190},
        NamedCell{"ru", "OWChoosePlayer", "iAccept", 7, 50}, NamedCell{"ru", "OWEnterName", "iName", 1, 400},
        NamedCell{"ru", "OWGame", "iLevelCounter", 2, 743}, NamedCell{"ru", "OWResults", "iSubmit", 7, 445},
        NamedCell{"fr", "OWOptions", "iSound", 6, 32}, NamedCell{"fr", "OWHighScores", "iClear", 7, 80},
        NamedCell{"fr", "OWResults", "iButtons", 8, 530}, NamedCell{"de", "OWChoosePlayer", "iCancel", 5, 28},
        NamedCell{"de", "OWOptions", "iCancel", 7, 280}, NamedCell{"de", "OWOptions", "iCancel", 1, 220},
        NamedCell{"uk", "OWGame", "iLevel", 6, 635}, NamedCell{"uk", "OWGame", "iLevelCounter", 2, 725},
        NamedCell{"es", "OWOptions", "iCancel", 7, 410}, NamedCell{"es", "OWOptions", "iMusic", 5, 160},
        NamedCell{"es", "OWMenu", "iCPlayers", 2, 20}),
    [](const auto& info) {
        // The cell index is part of the name because test names must be unique, and iAccept is
        // tested for both cell 1 and cell 7.
        return std::string(info.param.language) + "_" + info.param.table + "_" + info.param.field + "_" +
               std::to_string(info.param.cell);
    });

class ShippedLanguages : public LanguageRun, public testing::WithParamInterface<ShippedLanguage> {};

// The caption is a row of letters without a box, so the text check of the tables cannot see it run into
// the running score beside it.
TEST_P(ShippedLanguages, TheRatingCaptionEndsLeftOfASixDigitScore) {
    SwitchTo(GetParam().id);
    // The two rows have different layouts: the caption keeps its size in cell 1 and its text in
    // cell 3, the score its field width in cell 1 and its size in cell 2. Both keep their left
    // edge in cell 5.
    const rt::Value& caption = UI::OWResultsRaiting[0];
    const rt::Value& value = UI::OWResultsRaiting[1];
    const double size = caption[1].toNumber(), valueSize = value[2].toNumber();
    auto captionBox = ODisplay::TextRect(UI::OFont, size, GL::TextSpacing(size), caption[3].toString());
    auto scoreBox = ODisplay::TextRect(UI::OFont, valueSize, GL::TextSpacing(valueSize), "999999");
    ASSERT_TRUE(captionBox && scoreBox);
    // The score is centred in its field, so its digits start half the spare width in from the
    // left. A field at 300 that is 200 wide, with digits 80 wide, gives 300 + (200 - 80) / 2 =
    // 360.
    const double scoreLeft = value[5].toNumber() + (value[1].toNumber() - scoreBox->width) / 2;
    EXPECT_LE(caption[5].toNumber() + captionBox->width, scoreLeft) << caption[3].toString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguages, testing::ValuesIn(SHIPPED_LANGUAGES), LanguageName);

TEST_F(LanguageRun, RussianMakesItsSettingsAndItsOwnTablesActive) {
    SwitchTo("en");
    // Kept from the English run, to show below that the switch leaves the zone as it was.
    const std::string zone = UI::sZone;
    SwitchTo("ru");
    EXPECT_EQ(UI::sLang, "RU");
    EXPECT_EQ(UI::sTBannerPrefix, "ru/top/");
    EXPECT_EQ(UI::sBBannerPrefix, "ru/bottom/");
    EXPECT_TRUE(UI::strConnect1URL.ends_with("/ru/free_online/zorbinth/?g=zorbinth_ru"))
        << UI::strConnect1URL;
    // The third address carries the page as an encoded parameter: %2F is a slash, %3F a question
    // mark and %3D an equals sign, so this tail reads /free_online/zorbinth/?g=zorbinth_ru.
    EXPECT_TRUE(UI::strConnect3URL.ends_with("%2Ffree_online%2Fzorbinth%2F%3Fg%3Dzorbinth_ru"))
        << UI::strConnect3URL;
    EXPECT_EQ(UI::strConnect3URL.find("%2Fru%2F"), std::string::npos)
        << "the shared game page has no region folder";
    EXPECT_STREQ(UI::strConnect2URL, "https://store.example.com/search?q=pub:Brackenfold");
    EXPECT_EQ(UI::sZone, zone);

    auto russian = LayoutSets::Find("UI_RU");
    // Goes through both slot lists, so a slot that still held an English table after the switch
    // would be named in the failure.
    for (const auto* slots : {&UI::ActiveSlots(), &UI::CopiedSlots()}) {
        for (const auto& [name, slot] : *slots) EXPECT_TRUE(*slot == russian->Table(name)) << name;
    }
}

class KeptSets : public LanguageRun, public testing::WithParamInterface<const char*> {};

TEST_P(KeptSets, AreBuiltOnceWithTheirLanguagesTextsAndKeptAcrossSwitches) {
    const char* language = GetParam();
    SwitchTo("en");
    SwitchTo(language);
    // This value refers to the live table and is no snapshot of it, so the patch below shows
    // through it too. The equality after the second switch therefore fails for a rebuilt table.
    const rt::Value chooser = UI::OWChoosePlayer;
    EXPECT_EQ(chooser[1][4].toString(), TextOf(language, "strChoosePlayer"));
    // Guards the check above: if both languages had the same caption, it would not show whose
    // texts were used.
    EXPECT_NE(chooser[1][4].toString(), TextOf("en", "strChoosePlayer"));
    UI::OWChoosePlayer[1].asArray().set(4, "PATCHED");

    SwitchTo("en");
    EXPECT_EQ(UI::OWChoosePlayer[1][4].toString(), TextOf("en", "strChoosePlayer"));
    SwitchTo(language);
    EXPECT_TRUE(UI::OWChoosePlayer == chooser) << "not rebuilt";
    EXPECT_EQ(UI::OWChoosePlayer[1][4].toString(), "PATCHED");
}

INSTANTIATE_TEST_SUITE_P(Languages, KeptSets, testing::Values("de", "fr", "ru"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(LanguageRun, UkrainianThenSpanishGivesSpanishCaptionsAndKeepsWhatSpanishLacks) {
    // Goes ahead of the full Spanish file from SetUp, so the switch finds a Spanish text file
    // without strRate.
    Load("es", Texts("es", "strRate"));
    SwitchTo("en");
    SwitchTo("uk");
    const rt::Value ukrainian = UI::OWMenu;
    EXPECT_EQ(UI::OWMenu[7][6].toString(), TextOf("uk", "strMoreGames"));

    // Ukrainian and Spanish share the default set, which is built anew on each entry. Texts are
    // merged over those already present, so an id that Spanish does not define keeps its Ukrainian
    // text.
    SwitchTo("es");
    EXPECT_FALSE(UI::OWMenu == ukrainian) << "rebuilt";
    EXPECT_EQ(UI::OWMenu[7][6].toString(), TextOf("es", "strMoreGames"));
    EXPECT_EQ(UI::OWResults[6][6].toString(), TextOf("es", "strNextLevel"));
    EXPECT_EQ(UI::OWMenu[8][6].toString(), TextOf("uk", "strRate")) << "an id that Spanish lacks";

    SwitchTo("en");
    EXPECT_EQ(UI::OWMenu[7][6].toString(), TextOf("en", "strMoreGames")) << "the English set as first built";
}

TEST_F(LanguageRun, ReenteringTheDefaultSetResetsAPatchedCellWhereAKeptSetKeepsIt) {
    SwitchTo("en");
    // The same cell is patched in a kept set and in the default set, so the two returns below
    // differ only in how the set is treated.
    UI::OWHighScoreLocal[0].asArray().set(5, "ENGLISH");
    SwitchTo("uk");
    UI::OWHighScoreLocal[0].asArray().set(5, "UKRAINIAN");
    SwitchTo("en");
    EXPECT_EQ(UI::OWHighScoreLocal[0][5].toString(), "ENGLISH");
    SwitchTo("uk");
    EXPECT_EQ(UI::OWHighScoreLocal[0][5].toString(), "W");
    // The page must refer to the rebuilt rows themselves. If it still embedded the earlier ones,
    // later patches to OWHighScoreLocal would not reach the page on screen.
    EXPECT_TRUE(UI::OWHighScores[4][1][1][0][1] == UI::OWHighScoreLocal)
        << "the new page embeds the new rows";
}

TEST_F(LanguageRun, AnAreaGivesTheDefaultSetsLanguagesTheRegionalPagesOnly) {
    // Set before the switch, because the addresses are made up while the set becomes active.
    SConfig::AREA = "uk";
    SwitchTo("uk");
    EXPECT_EQ(UI::sLang, "UK");
    EXPECT_EQ(UI::strConnect1URL, "http://portal.example.com/uk/free_online/zorbinth/?g=Zorbinth_uk");
    EXPECT_TRUE(
        UI::strConnect3URL.ends_with("example.com%2Fuk%2Ffree_online%2Fzorbinth%2F%3Fg%3DZorbinth_uk"))
        << UI::strConnect3URL;
    EXPECT_STREQ(UI::strConnect2URL, "https://store.example.com/search?q=pub:Brackenfold") << "never copied";
    EXPECT_EQ(UI::sTBannerPrefix, "top/") << "no region folder for the banners";

    // The area is still uk here, so the Russian values show that this set ignores it.
    SwitchTo("ru");
    EXPECT_EQ(UI::sLang, "RU") << "no other set reads the area";
    EXPECT_TRUE(UI::strConnect1URL.ends_with("?g=zorbinth_ru"));
}

}  // namespace
