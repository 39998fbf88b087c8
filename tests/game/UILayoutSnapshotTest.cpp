// Snapshots of the screens at 1280 x 800 for a person to look at, each table built and patched as its
// window builds and patches it and filled with what a player would see: the main menu, the options,
// the high scores, the results dialog and the other dialogs in every shipped language, and in English
// the play screen's column and panels, written as layout-<language>-*.png into the artefacts folder.
#include <filesystem>

#include "UILayoutFixture.h"
#include "engine/display/OSprite.h"
#include "engine/interface/elements/OCounter.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/interface/elements/OTab.h"
#include "rt/HeadlessHost.h"
#include "rt/Stage.h"

namespace {

// The play screen's side margin is worked out from this width, so the panels stay centred if it
// changes.
constexpr int WIDTH = 1280, HEIGHT = 800;

class LayoutSnapshot : public UILayoutFixture {
protected:
    void SetUp() override {
        UILayoutFixture::SetUp();
        OpenStage(WIDTH, HEIGHT);
    }
    // No window code runs here to show elements at the right moment, so the tests make them
    // visible themselves.
    static void Reveal(const std::shared_ptr<rt::DisplayObject>& element) {
        OIObject::SetDisplayVisible(*element, true);
    }
    // Animation is switched off before the value is set; otherwise the picture could catch the
    // counter on its way to the number. The assertion ends only this helper, not the calling test.
    static void Count(const std::shared_ptr<rt::DisplayObject>& counter, int value) {
        auto typed = std::dynamic_pointer_cast<OCounter>(counter);
        ASSERT_NE(typed, nullptr);
        typed->prAnimationEnabled(false);
        typed->prValue(value);
    }
    // A few frames run first so that the latest changes are drawn. The language and the name make
    // up the file name, for example layout-de-options.png, so two pictures of one language need
    // different names.
    void Snapshot(const std::string& name) {
        host->runFrames(3);
        std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
        ASSERT_TRUE(host->writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/layout-" + language + "-" + name + ".png"));
    }

    // Part of the file name; the parameterised fixtures replace it with their own language.
    std::string language = "en";
};

// The screens every player meets, in each shipped language with only its own texts.
class LanguageSnapshot : public LayoutSnapshot, public testing::WithParamInterface<ShippedLanguage> {
protected:
    void SetUp() override {
        LayoutSnapshot::SetUp();
        // Must come before any test body patches a cell, since the switch puts the language's
        // tables into the slots.
        SwitchToOnly(GetParam());
        language = GetParam().id;
    }
};

TEST_P(LanguageSnapshot, MainMenu) {
    // Patched before Show, because the elements are built from the cells as they stand at that
    // moment.
    UI::OWMenu[0].asArray().set(4, SStrings::getString("strWelcome") + "   PLAYER12345");
    auto menu = Show(UI::OWMenu, false);
    Count(menu->Field("iCPlayers"), 1234);
    auto& counter = dynamic_cast<IDisplayObject&>(*menu->Field("iCPlayers"));
    // The counter goes 20 units right of the position in row 6, cell 7, and the caption 90 further
    // on. With 200 in that cell they stand at 220 and 310. The reference casts throw if an element
    // is of another type.
    counter.Pos(UI::OWMenu[6][7].toNumber() + 20, counter.prY());
    dynamic_cast<IDisplayObject&>(*menu->Field("iPlayers")).Pos(counter.prX() + 90, counter.prY());
    Snapshot("main-menu");
}

TEST_P(LanguageSnapshot, Options) {
    // These cells change the table itself, so they have to be set before the dialog is built; the
    // elements below are adjusted afterwards.
    UI::OWOptions[0].asArray().set(2, 420);
    UI::OWOptions[5].asArray().set(11, 190);
    UI::OWOptions[6].asArray().set(8, 260);
    UI::OWOptions[7].asArray().set(8, 260);
    auto options = Show(UI::OWOptions, true);
    std::dynamic_pointer_cast<OListBox>(options->Field("iSound"))->prCurrentInd(6);
    std::dynamic_pointer_cast<OListBox>(options->Field("iMusic"))->prCurrentInd(3);
    // The two display settings are hidden and the language button and credit line revealed, so the
    // picture shows one particular state of the dialog and not every element at once.
    OIObject::SetDisplayVisible(*options->Field("iResolution"), false);
    OIObject::SetDisplayVisible(*options->Field("iFullScreen"), false);
    Reveal(options->Field("iLanguageChange"));
    Reveal(options->Field("iPoweredBy"));
    Snapshot("options");
}

TEST_P(LanguageSnapshot, HighScores) {
    const char* names[] = {"ALICE", "BOB", "CHARLOTTE", "DMITRI", "EVE"};
    for (int line = 0; line < 5; ++line) {
        UI::OWHighScoreLocal[2 * line].asArray().set(5, names[line]);
        UI::OWHighScoreLocal[2 * line + 1].asArray().set(5, std::to_string(98765 - 12345 * line));
        UI::OWHighScorePersonal[2 * line].asArray().set(5, "");
        UI::OWHighScorePersonal[2 * line + 1].asArray().set(5, "");
    }
    // Without the rating server, as a player first sees it: the local table.
    UI::OWHighScores[2][9].asArray().set(0, SStrings::getString("strLocal"));
    Show(UI::OWHighScores, true);
    Snapshot("high-scores");
}

TEST_F(LayoutSnapshot, PlayScreenPanels) {
    auto game = Show(UI::OWGame, false);
    // The table is laid out for a screen 800 units wide, and this is the margin that centres it on
    // the stage. At a scale of 1.25 the stage is 1280 / 1.25 = 1024 units wide, so the shift is
    // 112.
    const double shift = (WIDTH / OGlobal::Scale() - 800) / 2;
    for (std::size_t i = 0; i < static_cast<std::size_t>(game->numChildren()); ++i) {
        auto child = game->getChildAt(i);
        // The margin is added to each child; the panels built separately below add the same shift
        // to their own positions to stay in line with the column.
        dynamic_cast<IDisplayObject&>(*child).Move(shift, 0);
        Reveal(child);
    }
    Count(game->Field("iScoreCounter"), 12345);
    Count(game->Field("iLevelCounter"), 7);
    Count(game->Field("iScoreCounterO"), 9870);

    auto timer = Show(UI::OGTimer, false);
    timer->Pos(610 + shift, 60 + UI::upOWGame);
    // Starts at 1, so the first child keeps the visibility it was built with.
    for (std::size_t i = 1; i < static_cast<std::size_t>(timer->numChildren()); ++i)
        Reveal(timer->getChildAt(i));
    const char* digits[] = {"iMinuteCounter1", "iMinuteCounter2", "iSecondCounter1", "iSecondCounter2"};
    // One digit for each counter, in the order of the names above: four minutes and 59 seconds.
    const int time[] = {0, 4, 5, 9};
    for (int i = 0; i < 4; ++i) Count(timer->Field(digits[i]), time[i]);

    auto info = Show(UI::OWInfoPConnect, false);
    info->Pos(600 + shift, 280);

    auto banner = Show(rt::Value::array({UI::OWGameNewLevelWithOpponent}), false);
    // These captions are set after the first build, so that banner is freed and a second one built
    // with the new cells.
    UI::OWGameNewLevel[0].asArray().set(4, SStrings::getString("strLevel") + "  1");
    UI::OWGameNewLevel[2].asArray().set(4, "GHOSTPLAYER");
    banner->Free();
    banner = Show(rt::Value::array({UI::OWGameNewLevelWithOpponent}), false);
    Reveal(banner->getChildAt(0));
    banner->Pos(0, 200);

    auto label = Show(UI::OGInfo, false);
    Reveal(label->getChildAt(0));
    label->Pos(150, 450);
    Snapshot("play-screen");
}

TEST_P(LanguageSnapshot, Results) {
    // Pointers to the slots, so the loop writes into the tables the dialog is built from. The
    // figures add up as a player would expect: 1450 + 236 + 0 = 1686.
    const std::pair<rt::Value*, int> values[] = {{&UI::OWResultsLevelScore, 1450},
                                                 {&UI::OWResultsTimeBonusScore, 236},
                                                 {&UI::OWResultsBonusScore, 0},
                                                 {&UI::OWResultsTotalScore, 1686}};
    for (const auto& [table, value] : values) (*table)[1].asArray().set(5, std::to_string(value));
    // The rating row keeps its text in cell 4, where the score rows above use cell 5, so it cannot
    // join the loop.
    UI::OWResultsRaiting[1].asArray().set(4, "23456");
    auto results = Show(UI::OWResults, false);
    for (std::size_t i = 0; i < static_cast<std::size_t>(results->numChildren()); ++i)
        Reveal(results->getChildAt(i));
    results->PosCenter();
    Snapshot("results");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageSnapshot, testing::ValuesIn(SHIPPED_LANGUAGES), LanguageName);

// Every other dialog in each shipped language, centred as the dialog base centres it, with the
// patches its window makes.
using DialogCase = std::tuple<ShippedLanguage, const char*>;
class DialogSnapshot : public LayoutSnapshot, public testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override {
        LayoutSnapshot::SetUp();
        SwitchToOnly(std::get<0>(GetParam()));
        language = std::get<0>(GetParam()).id;
    }
};

TEST_P(DialogSnapshot, Dialog) {
    const std::string name = std::get<1>(GetParam());
    // The dialog's name is also its slot's name, which lets one test body serve all of them. The
    // pointer is used unchecked, so each name in the list below must be a registered slot.
    auto dialog = Show(*UI::FindSlot(name), true);
    // The language window lists the shipped configuration's display names, the chooser players.
    const rt::Value languages =
        rt::Value::array({"English", "Deutsch", "Français", "Русский", "Українська", "Español"});
    const rt::Value players = rt::Value::array({"ALICE", "BOB", "CHARLOTTE", "DMITRI", "EVE", "FRANK"});
    // Dialogs without a list box or a counter skip these steps: the pointer cast gives null for an
    // absent field as well as for one of another type.
    if (auto list = std::dynamic_pointer_cast<OListBox>(dialog->Field("iListBox")))
        list->prLBParams(name == "OWLanguageParam" ? languages : players);
    if (auto count = dialog->Field("iCount")) Count(count, 9);
    Snapshot(name);
}

// Six languages with nine dialogs make 54 pictures.
INSTANTIATE_TEST_SUITE_P(Languages, DialogSnapshot,
                         testing::Combine(testing::ValuesIn(SHIPPED_LANGUAGES),
                                          testing::Values("OWChoosePlayer", "OWEnterName", "OWLanguageParam",
                                                          "OWInGameMenuParamBig", "OWCloseApp", "OWCommingSoon",
                                                          "OWDeletePlayerConfirm", "OWExitApplicationConfirm",
                                                          "OWInstructions")),
                         [](const testing::TestParamInfo<DialogCase>& info) {
                             // Joins language and dialog, for example de_OWEnterName, because
                             // either one alone would repeat.
                             return std::string(std::get<0>(info.param).id) + "_" + std::get<1>(info.param);
                         });

}  // namespace
