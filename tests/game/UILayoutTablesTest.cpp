// The shipped tables: each window's table builds at every design scale into an owner that takes its
// fields, with exactly the fields the window declares, and every row uses registered colours and
// filters, texts the text table has, and boxes wide enough for their texts in the real text layout.
#include <cmath>
#include <functional>
#include <set>

#include "GL.h"
#include "LibraryDefault.h"
#include "UILayoutFixture.h"
#include "UI_EN.h"
#include "engine/display/ElementRow.h"
#include "engine/display/ODisplay.h"
#include "engine/display/OSprite.h"
#include "engine/interface/OInterface.h"
#include "rt/Trace.h"

namespace {

using Names = std::set<std::string, std::less<>>;

// Every window table and the fields its window declares.
const std::vector<std::pair<const char*, Names>> WINDOW_TABLES = {
    {"OWIntroParam", {"iHit", "iHeader", "iFooter", "iGameName"}},
    {"OWMenu",
     {"iWelcome", "iTextChange", "iGameName", "iBName", "iCPlayers", "iPlayers", "iPlayOnlineStrategy",
      "iMoreGames", "iRate", "iOptions", "iInstructions", "iHighScores", "iShareMail", "iShareTwitter",
      "iShareFacebook"}},
    {"OWChoosePlayer", {"iListBox", "iNew", "iDelete", "iAccept", "iCancel"}},
    {"OWEnterName", {"iName", "iAccept", "iCancel"}},
    {"OWOptions",
     {"iSound", "iMusic", "iResolution", "iFullScreen", "iAccept", "iCancel", "iLanguageChange",
      "iPoweredBy"}},
    {"OWOptionsBig",
     {"iSound", "iMusic", "iResolution", "iFullScreen", "iAccept", "iCancel", "iLanguageChange",
      "iPoweredBy"}},
    {"OWLanguageParam", {"iListBox", "btnChange", "btnCancel"}},
    {"OWInGameMenuParam", {"btnMainMenu", "btnOptions", "btnInstructions", "btnMoreGames", "btnResume"}},
    {"OWInGameMenuParamBig", {"btnMainMenu", "btnOptions", "btnInstructions", "btnMoreGames", "btnResume"}},
    {"OWCloseApp", {"iCount"}},
    {"OWCommingSoon", {}},
    {"OWDeletePlayerConfirm", {"iButtons"}},
    {"OWDeleteScoresConfirm", {"iButtons"}},
    {"OWExitApplicationConfirm", {"iButtons"}},
    {"OWBanner", {"iClose"}},
    {"OWHighScores", {"iFrame", "iType", "iTable", "iClear", "iClose"}},
    {"OWInstructions", {"iInfoText", "iClose"}},
    {"OWInstrInfo1", {}},
    {"OWInstrInfo2", {}},
    {"OWInstrInfo3", {}},
    {"OWGame",
     {"iGameName", "iMenu", "iSite", "iScore", "iScoreCounter", "iLevel", "iLevelCounter", "iScoreO",
      "iScoreCounterO", "iBorder", "iInvisibleButton"}},
    {"OGTimer",
     {"iTimeBorder", "iTimeFon", "iFreeze", "iMinuteCounter1", "iMinuteCounter2", "iTimeDel",
      "iSecondCounter1", "iSecondCounter2"}},
    {"OGInfo", {}},
    {"OWInfoPConnect", {}},
    {"OWInfoPUserNotFound", {}},
    {"OWInfoP", {}},
    {"OWInfoPPlayer", {}},
    {"OWLoadProgress", {"iProgress"}},
    {"OWResults", {"iButtons", "iSubmit"}},
    {"OWGameNewLevel", {}},
    {"OWGameNewLevelWithNoOpponent", {}},
    {"OWGameGoalArray", {}},
};
// The single rows that the play screen builds itself.
const char* const SINGLE_ROWS[] = {"OWGameConnection",
                                   "OWGameNewLevelWithOpponent",
                                   "OWGameNewLevelWithHoutOpponent",
                                   "OWGameGoal",
                                   "OWGameCL",
                                   "OWGameNCL"};

// Factors on an 800 x 600 stage, rounded to whole pixels: 1.33 gives 1064 x 798.
const double SCALES[] = {0.5, 1, 1.33, 2};

// Rows carry no type name; the helpers below recognise them by comparing their first cell with the
// known maker functions.
bool Is(const rt::Value& cell, const rt::Value& maker) { return cell.strictEquals(maker); }

// A row begins with its maker function, while a table begins with another row; this is how the two
// kinds of array are told apart. The array check comes first, so that other values are not
// indexed.
bool IsRow(const rt::Value& value) { return value.isArray() && value[0].isFunction(); }

// Calls visit for every row of the table, nested rows (groups, tabs, counters) included.
void EachRow(const rt::Value& table, const std::function<void(const rt::Value&)>& visit) {
    // Cells that are no array end the recursion quietly, so callers may pass any cell without
    // testing it.
    if (!table.isArray()) return;
    if (!IsRow(table)) {
        for (const rt::Value& item : table.asArray().items) EachRow(item, visit);
        return;
    }
    visit(table);
    const rt::Value& maker = table[0];
    // A group keeps its children as a table in cell 1. The group's own row has already been
    // visited, so a parent comes before its children.
    if (Is(maker, OInterface::OIObjectMake())) EachRow(table[1], visit);
    if (Is(maker, ODisplay::IDisplayObjectMake())) {
        const rt::Value& spec = table[1];
        // The wrapper's cell 1 is an inner row with its own maker. Only tabs and counters are
        // entered, because their cell 1 holds further rows; another maker with nested rows has to
        // be added here or its children go unchecked.
        if (Is(spec[0], OInterface::OTabMake()) || Is(spec[0], OInterface::OCounterMake()))
            EachRow(spec[1], visit);
    }
}

// A GEL colour name, a hue as text, hue, saturation and brightness as one text, or (the input's text)
// those three as numbers.
bool IsColour(const rt::Value& cell) {
    static const Names names{"red",   "red1", "yellow", "yellow1", "green",    "green1", "aqua",
                             "aqua1", "blue", "blue1",  "magenta", "magenta1", "white"};
    // The numeric form needs exactly three entries, all of them numbers; their ranges are not
    // checked.
    if (cell.isArray())
        return cell.asArray().size() == 3 && cell[0].isNumber() && cell[1].isNumber() && cell[2].isNumber();
    if (!cell.isString()) return false;
    const std::string& text = cell.asString();
    // Names are tried before the text is split, as they would not parse as numbers.
    if (names.contains(text)) return true;
    std::vector<double> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(rt::stringToNumber(part));
    // A lone part must be a whole hue from 0 to 360: "120" passes, "120.5" and "400" do not. Text
    // that parses to NaN fails too, since comparisons with NaN are false.
    if (parts.size() == 1) return parts[0] >= 0 && parts[0] <= 360 && parts[0] == std::floor(parts[0]);
    // One NaN makes the whole sum NaN, so a single test covers the three parts. Empty text yields
    // no parts and ends here as false.
    return parts.size() == 3 && !std::isnan(parts[0] + parts[1] + parts[2]);
}

// The colour cells of a row and the colour lists it names.
std::vector<rt::Value> Colours(const rt::Value& row) {
    // The position of the colour depends on the maker, so these indices must follow each maker's
    // parameter order. A maker not listed returns nothing and its colours pass unchecked.
    const rt::Value& m = row[0];
    auto listed = [](const rt::Value& list) {
        // A cell that is no array counts as an empty list, so such a row contributes no colours.
        return list.isArray() ? list.asArray().items : std::vector<rt::Value>{};
    };
    if (Is(m, GL::Header()) || Is(m, GL::SmallBorder()) || Is(m, GL::MySmallBorder()) ||
        Is(m, GL::MakeTextButton()))
        return {row[3]};
    if (Is(m, GL::TextAlign()) || Is(m, ODisplay::OBitmapMake())) return {row[4]};
    if (Is(m, GL::BigFrame()) || Is(m, GL::SmallFrame()) || Is(m, GL::ListBoxText())) return {row[3], row[4]};
    if (Is(m, GL::MakeImageButton()) || Is(m, GL::MakeFrameImageButtonGel())) return {row[5]};
    if (Is(m, GL::InputText())) return {row[3], row[5]};
    if (Is(m, GL::ListBoxTextHSlider())) return {row[3], row[7]};
    if (Is(m, GL::ColorHeader())) return listed(row[3]);
    if (Is(m, GL::ColorText())) return listed(row[2]);
    return {};
}

// The text filters a row's maker picks.
std::vector<std::string> Filters(const rt::Value& row) {
    // The size handed to TextFilter sits in a different cell for each maker. The limits beside it
    // have to match what the maker itself passes, or the test would check a filter that is never
    // used.
    const rt::Value& m = row[0];
    if (Is(m, GL::Header())) return {GL::TextFilter(row[2].toNumber(), 0, 90)};
    if (Is(m, GL::ColorText())) return {GL::TextFilter(row[1].toNumber(), 0, 90)};
    if (Is(m, GL::MakeTextButton())) return {GL::TextFilter(row[5].toNumber(), 0, 1000)};
    if (Is(m, GL::ListBoxTextHSlider())) return {GL::TextFilter(row[6].toNumber(), 0, 1000)};
    // A bitmap row names its filter outright in cell 5, so nothing is derived from a size.
    if (Is(m, ODisplay::OBitmapMake())) return {row[5].toString()};
    return {};
}

// All measures are in design units; the fitting test multiplies size and spacing by the scale and
// divides the measured width back before comparing it with width.
struct TextBox {
    std::string text;
    double size;
    double spacing;
    double width;
};

// The texts of a row with the size they are drawn at and the width they must stay within.
std::vector<TextBox> TextBoxes(const rt::Value& row) {
    const rt::Value& m = row[0];
    // Drawn size and spacing size are separate arguments because TextAlign takes them from two
    // cells, 3 and 2; the other makers pass one value for both.
    auto box = [](const rt::Value& text, double size, double spacingSize, double width) {
        return TextBox{text.toString(), size, GL::TextSpacing(spacingSize), width};
    };
    if (Is(m, GL::Header()) || Is(m, GL::ColorHeader()))
        return {box(row[4], row[2].toNumber(), row[2].toNumber(), row[1].toNumber())};
    if (Is(m, GL::TextAlign())) return {box(row[5], row[3].toNumber(), row[2].toNumber(), row[1].toNumber())};
    // Inside the frame's border.
    if (Is(m, GL::MakeTextButton()))
        return {box(row[6], row[5].toNumber(), row[5].toNumber(), row[1].toNumber() - 10)};
    if (Is(m, GL::ListBoxText())) {
        std::vector<TextBox> boxes;
        // Values are drawn 10 smaller than the row's size but not below 30: a row of 50 gives 40,
        // and a row of 35 gives 30.
        const double size = std::max(row[2].toNumber() - 10, 30.0);
        for (const rt::Value& value : row[6].asArray().items)
            boxes.push_back(box(value, size, size, row[1].toNumber()));
        return boxes;
    }
    if (Is(m, GL::ListBoxTextHSlider())) {
        // With a width of 600 and a slot of 200 the caption may take 600 - 200 - 75 - 15 = 310,
        // while each value has to fit the slot of 200.
        const double w = row[1].toNumber(), slot = row[5].toNumber(), size = row[6].toNumber();
        // The caption stays left of the left arrow.
        std::vector<TextBox> boxes{box(row[8], size, size, w - slot - 75 - 15)};
        // The same reduction as for the plain list box, here from the size in cell 6.
        const double valueSize = std::max(size - 10, 30.0);
        for (const rt::Value& value : row[9].asArray().items)
            boxes.push_back(box(value, valueSize, valueSize, slot));
        return boxes;
    }
    // Rows of other makers give no boxes, so a new maker that draws text needs a branch above
    // before its texts are measured.
    return {};
}

// The shipped sets, each switched to with its language as the only one.
class ShippedTables : public UILayoutFixture, public testing::WithParamInterface<ShippedLanguage> {
protected:
    void SetUp() override {
        UILayoutFixture::SetUp();
        // Capturing starts before the switch, because the tables are built and their texts looked
        // up during it; a later capture would miss those messages.
        rt::TraceCapture trace;
        SwitchToOnly(GetParam());
        buildTrace = trace.lines();
        set = LayoutSets::Find(GetParam().set);
    }

    // What was logged while the set was switched to, kept so that a test of its own can report it.
    std::vector<std::string> buildTrace;
    std::shared_ptr<LayoutSet> set;
};

TEST_P(ShippedTables, EveryTextIdHasItsText) {
    // Every captured line is a failure, so any other message logged during the switch fails this
    // test as well.
    for (const std::string& line : buildTrace) ADD_FAILURE() << line;
}

TEST_P(ShippedTables, EveryWindowTableBuildsAtEveryScaleWithTheFieldsItsWindowDeclares) {
    for (double scale : SCALES) {
        useStage(static_cast<int>(std::lround(800 * scale)), static_cast<int>(std::lround(600 * scale)));
        // The stage has just changed size, so the cache is emptied before anything is built at the
        // new scale.
        OGlobal::ClearLocalCache();
        // A fresh capture on each pass lets the failures at the end of the loop name the scale
        // they belong to.
        rt::TraceCapture trace;
        for (const auto& [name, fields] : WINDOW_TABLES) {
            const rt::Value& table = set->Table(name);
            // A missing table ends the whole test, later scales included, because the build below
            // needs it.
            ASSERT_TRUE(table.isArray()) << name;
            auto owner = Build(table);
            Names bound;
            for (const auto& [field, elements] : owner->fields) bound.insert(field);
            // Comparing whole sets catches both a field the table lacks and one the window does
            // not declare. Only the names count, not how many elements a field received.
            EXPECT_EQ(bound, fields) << name << " at scale " << scale;
            owner->Free();
        }
        for (const char* name : SINGLE_ROWS) {
            // These rows are built without an owner, so there are no bound fields to compare; the
            // check is that an element results and that nothing is logged.
            auto element = ElementRow::Build(set->Table(name));
            EXPECT_NE(element, nullptr) << name;
            // The element may be of another type; then the cast gives null and dropping the
            // pointer is all that happens.
            if (auto object = std::dynamic_pointer_cast<OSprite>(element)) object->Free();
        }
        for (const std::string& line : trace.lines()) ADD_FAILURE() << "scale " << scale << ": " << line;
    }
}

TEST_P(ShippedTables, EveryColourAndFilterIsRegistered) {
    Names filters{"text 18", "bpanel", "spanel", "border", "bpanel ns", "spanel ns", "border ns"};
    // Adds "text 20" to "text 90" in steps of ten; with the names above, any other filter text
    // fails.
    for (int size = 20; size <= 90; size += 10) filters.insert("text " + std::to_string(size));
    // Goes through all tables of the set, not just those in WINDOW_TABLES, so a table that no
    // window lists is checked too.
    for (const auto& [name, table] : set->Tables()) {
        EachRow(table, [&](const rt::Value& row) {
            for (const rt::Value& colour : Colours(row))
                EXPECT_TRUE(IsColour(colour)) << name << ": " << colour.describe();
            for (const std::string& filter : Filters(row))
                EXPECT_TRUE(filters.contains(filter)) << name << ": " << filter;
        });
    }
}

TEST_P(ShippedTables, EveryTextFitsItsBoxAtEveryScale) {
    for (double scale : SCALES) {
        for (const auto& [name, table] : set->Tables()) {
            EachRow(table, [&](const rt::Value& row) {
                for (const TextBox& box : TextBoxes(row)) {
                    auto bounds =
                        ODisplay::TextRect(UI::OFont, box.size * scale, box.spacing * scale, box.text);
                    // A failure here leaves only the lambda: the rest of this row's texts are
                    // skipped and the next row is still checked.
                    ASSERT_TRUE(bounds.has_value());
                    EXPECT_LE(bounds->width / scale, box.width + 1)
                        << name << ": \"" << box.text << "\" at size " << box.size << ", scale " << scale;
                }
            });
        }
    }
}

TEST_P(ShippedTables, TheMainMenuTakesItsColoursFromTheDefaultSet) {
    // The menu refers to the lists of LibraryDefault while the play screen's title uses the slot's
    // list, so changing a set's own OWGameNameColor alters the play screen and not the menu.
    EXPECT_TRUE(UI::OWMenu[2][3] == LibraryDefault::OWGameNameColor());
    EXPECT_TRUE(UI::OWMenu[5][2] == LibraryDefault::OWPlayersColor());
    EXPECT_TRUE(UI::OWGame[0][3] == UI::OWGameNameColor)
        << "the play screen's title takes the set's own list";
    EXPECT_EQ(LibraryDefault::OWGameNameColor().asArray().size(), 30u);
    EXPECT_EQ(LibraryDefault::OWPlayersColor().asArray().size(), 24u);
}

TEST_P(ShippedTables, ThePenaltyLabelCarriesTheMissPenalty) {
    EXPECT_EQ(UI::OGInfo[0][4].toString(), SStrings::getString("strTimeDecrease") + "10");
    // The check above takes its text from the same lookup as the label, so it would also hold for
    // a wrong text; the literal pins down the wording for English.
    if (std::string_view(GetParam().id) == "en") {
        EXPECT_EQ(UI::OGInfo[0][4].toString(), "Time - 10");
    }
}

// Every shipped language with its set, and the default set in English too.
std::vector<ShippedLanguage> TableCases() {
    // Works on a copy, so the default set is added for these tests only and SHIPPED_LANGUAGES
    // stays as it is for the snapshots.
    std::vector<ShippedLanguage> cases(std::begin(SHIPPED_LANGUAGES), std::end(SHIPPED_LANGUAGES));
    cases.push_back({"en", "LibraryDefault"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTables, testing::ValuesIn(TableCases()),
                         [](const testing::TestParamInfo<ShippedLanguage>& info) {
                             // The id alone would not do, as English is tested with two sets and
                             // instance names must be unique. The underscore is the one separator
                             // GoogleTest allows in them, giving names such as en_LibraryDefault.
                             return std::string(info.param.id) + "_" + info.param.set;
                         });

}  // namespace
