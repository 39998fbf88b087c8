// The English tables of the play screen and what it shows: the right-hand column with its counters,
// the clock, the penalty label, the banners over the field, the info panel's texts, the loading
// note, the results dialog, and the tables of the play screen that no window builds.
#include <string>

#include "UI.h"
#include "UILayoutRows.h"
#include "UI_ENParts.h"
#include "engine/interface/OInterface.h"
#include "main/objects/ogame/OGGame.h"

using namespace LayoutRows;

namespace UI_ENParts {

namespace {

// The right-hand column starts right of the 600-unit play field.
constexpr double COLUMN_X = 610;
constexpr double COLUMN_W = 180;
// The in-game screen puts the player's numbers at x 603 and the ghost panel, 180 wide, at x 601: the
// red border frames the numbers in line with the ghost panel's frame.
constexpr double NUMBERS_X = 603;
// The banners' width: the play field's.
constexpr double BANNER_W = 600;
// The level counter's box: its digits are centred in it, so a wider box moves a three-digit level
// right, clear of its caption, while the number stays inside the column in every set.
constexpr double LEVEL_BOX_W = 44;

// The digit pages are put first, because each counter below fetches its pages by name and would
// embed null if they came later.
void BuildCounters(Tables& tables) {
    tables.Put("OWGameScoreElement", DigitPages(20, 20, "yellow1"));
    tables.Put("OWGameScoreElementO", DigitPages(20, 20, "yellow1"));
    tables.Put("OWGameLevelElement", DigitPages(20, 20, "yellow"));
    tables.Put("OWGameTimeElement", DigitPages(27, 30, "red"));
    tables.Put("OWGameLoadLevelElement", DigitPages(40, 50, "yellow"));
    tables.Put("OGNumberCounterElement", DigitPages(26, 28, "120"));
    tables.Put("OGNumberCounterElementO", DigitPages(20, 20, "240"));
    // Stays valid through the calls below, since adding entries to the set's map does not move the
    // existing ones.
    const rt::Value& fade = tables["OWGameCounterAnimator"];
    tables.Put("OWGameScoreF", DigitCounter(tables["OWGameScoreElement"], 9, 20, 20, fade, 17, 30));
    tables.Put("OWGameScoreFO", DigitCounter(tables["OWGameScoreElementO"], 9, 20, 20, fade, 112, 20));
    tables.Put("OWGameLevelF", DigitCounter(tables["OWGameLevelElement"], 3, 20, 20, fade, LEVEL_BOX_W, 20));
    // A single digit without an animator. Its box is exactly one digit wide, so BuildTimer can set
    // several side by side to form the clock.
    tables.Put("OWGameTimeF", DigitCounter(tables["OWGameTimeElement"], 1, 27, 30, nullptr, 27, 30));
    tables.Put("OWGameLoadLevel", DigitCounter(tables["OWGameLoadLevelElement"], 2, 40, 50, fade, 100, 50));
    // The box is as wide as its two digits, 2 * 26 = 52, and OGFind relies on that width when it
    // places the slash.
    tables.Put("OGNumberCounter", DigitCounter(tables["OGNumberCounterElement"], 2, 26, 28, fade, 52, 28));
    tables.Put("OGNumberCounterO", DigitCounter(tables["OGNumberCounterElementO"], 2, 20, 20, fade, 40, 35));
}

void BuildFindCounters(Tables& tables) {
    // The counter covers 120 to 172 and the slash starts at 175. The smaller version below follows
    // the same plan: 90 + 40 = 130, with the slash at 132. A wider counter needs the slash moved
    // too.
    tables.Put("OGFind", List({ColorHeader(115, 28, tables["FindColors1"], Text("strFind"), nullptr, 0, 0),
                               Placed(tables["OGNumberCounter"], 120, 0, {.name = "iNumberCounter"}),
                               Header(30, 28, "120", "/", 175, 0, {.name = "iTotalNumber"})}));
    tables.Put("OGFindO", List({ColorHeader(85, 20, tables["FindColorsO"], Text("strFind"), nullptr, 0, 0),
                                Placed(tables["OGNumberCounterO"], 90, 0, {.name = "iNumberCounter"}),
                                Header(20, 20, "240", "/", 132, 0, {.name = "iTotalNumber"})}));
}

// The clock's background after a miss: hue 330 deep enough for the red digits to read on it.
constexpr const char* MISS_FILL = "330,0.4,0.4";

void BuildTimer(Tables& tables) {
    const rt::Value& digit = tables["OWGameTimeF"];
    auto at = [](const char* name) { return Bind{.name = name, .visible = false}; };
    tables.Put(
        "OGTimer",
        List({MySmallBorder(COLUMN_W, 40, "red", 0, 0, at("iTimeBorder")),
              SmallFrame(COLUMN_W, 40, "red", MISS_FILL, 0, 0, at("iTimeFon")),
              GelArt(UI::OFreeze, 0.25, "blue", "spanel", 0.15, 6, 4, at("iFreeze")),
              Placed(digit, 40, 5, at("iMinuteCounter1")), Placed(digit, 67, 5, at("iMinuteCounter2")),
              Header(16, 30, "red", ":", 94, 3, at("iTimeDel")), Placed(digit, 110, 5, at("iSecondCounter1")),
              Placed(digit, 137, 5, at("iSecondCounter2"))}));
    tables.Put("OGInfo",
               List({PlateHeader(248, 50, "red",
                            Text("strTimeDecrease").toString() + std::to_string(OGGame::iDecreaseTime), 0, 0,
                            {.visible = false})}));
}

// The column's middle, from the clock down to the numbers panel, is the place that the info panel's
// messages share with the ghost panel; the red border frames the player's own numbers below it, and
// the score, level and opponent's score lines, each a caption with its counter beside it, fill the
// space between that border and the Menu button.
constexpr double SCORE_Y = 461, LEVEL_Y = 484, SCORE_O_Y = 507;
// The score captions' box, wide enough for every language's caption left of its counter.
constexpr double SCORE_X = 605, SCORE_W = 100;

void BuildGameScreen(Tables& tables) {
    const int up = UI::upOWGame;
    auto at = [](const char* name) { return Bind{.name = name, .visible = false}; };
    const rt::Value site = List({Header(COLUMN_W, 16, "blue", UI::strSite, 0, 0)});
    tables.Put("OWGameSite", site);
    tables.Put("OWGame",
               List({ColorHeader(COLUMN_W + 10, 18, tables["OWGameNameColor"], UI::strGameName, nullptr,
                                 COLUMN_X - 5, 10 + up, at("iGameName")),
                     TextButton(COLUMN_W, 44, "yellow", 25, Text("strMenu"), COLUMN_X, 552, at("iMenu")),
                     Group(site, nullptr, COLUMN_X, 33 + up, at("iSite")),
                     ColorHeader(SCORE_W, 22, tables["OWColors2"], Text("strScore"), nullptr, SCORE_X,
                                 SCORE_Y + up, at("iScore")),
                     Placed(tables["OWGameScoreF"], 741, SCORE_Y + 1 + up, at("iScoreCounter")),
                     ColorHeader(80, 22, tables["OWColors3"], Text("strLevel1"), nullptr, 645, LEVEL_Y + up,
                                 at("iLevel")),
                     Placed(tables["OWGameLevelF"], 730, LEVEL_Y + 6 + up, at("iLevelCounter")),
                     ColorHeader(SCORE_W, 22, tables["OWColors1"], Text("strScore"), nullptr, SCORE_X,
                                 SCORE_O_Y + up, at("iScoreO")),
                     Placed(tables["OWGameScoreFO"], 693, SCORE_O_Y + 6 + up, at("iScoreCounterO")),
                     MySmallBorder(COLUMN_W, 167, "red", NUMBERS_X, 291 + up, at("iBorder")),
                     InvisibleButton(COLUMN_W, 50, COLUMN_X, up, {.name = "iInvisibleButton"})}));
}

void BuildBanners(Tables& tables) {
    const rt::Value& modes = tables["OWSelectGameGameModeColor"];
    // This table is one row and not a list of rows, so a difference has to address it with
    // WHOLE_TABLE. The same holds for the tables below that are a bare Group.
    tables.Put("OWGameConnection",
               ColorHeader(BANNER_W, 40, tables["OWColors"], Text("strConnectionToServer"),
                           OInterface::iDefSlowAnimators(), 0, 0));
    tables.Put("OWGameNewLevel",
               List({ColorHeader(BANNER_W, 60, modes, UI::strSite, nullptr, 0, 0),
                     ColorHeader(BANNER_W, 40, tables["OWColors"], Text("strOpponent1"), nullptr, 0, 80),
                     ColorHeader(BANNER_W, 40, tables["OWColors2"], UI::strSite, nullptr, 0, 130)}));
    // The list is put before the group that wraps it, and the other wrapped banners follow the
    // same order. A group made first would wrap null.
    tables.Put("OWGameNewLevelWithOpponent",
               Group(tables["OWGameNewLevel"], nullptr, 0, 0, {.visible = false}));
    tables.Put("OWGameNewLevelWithNoOpponent",
               List({ColorHeader(BANNER_W, 60, modes, UI::strSite, nullptr, 0, 0)}));
    tables.Put("OWGameNewLevelWithHoutOpponent",
               Group(tables["OWGameNewLevelWithNoOpponent"], nullptr, 0, 0, {.visible = false}));
    const rt::Value& goal = tables["OWGoalColors"];
    tables.Put("OWGameGoalArray",
               List({ColorHeader(BANNER_W, 50, goal, Text("strCountNumbers1"), nullptr, 0, 0),
                     ColorHeader(BANNER_W, 50, goal, Text("strCountNumbers2"), nullptr, 0, 60),
                     ColorHeader(BANNER_W, 30, goal, Text("strClick"), nullptr, 0, 125)}));
    tables.Put("OWGameGoal",
               Group(tables["OWGameGoalArray"], OInterface::iDefAnimators(), 0, 0, {.visible = false}));
    // Sets change this list after the build has finished: the German one moves row 2 from 130 to
    // 150. For that to show in "OWGameCL", the group must hold this same list and not a copy of
    // it.
    tables.Put("OWGameCompletedLevel", List({Header(BANNER_W, 50, "yellow", Text("strLevel"), 0, 0),
                                             Header(BANNER_W, 50, "yellow", Text("strComplete"), 0, 60),
                                             Header(BANNER_W, 30, "yellow", Text("strPrToCont"), 0, 130)}));
    tables.Put("OWGameCL", Group(tables["OWGameCompletedLevel"], OInterface::iDefAnimators(), 0, 0));
    tables.Put("OWGameNotCompletedLevel", List({Header(BANNER_W, 50, "red", Text("strTimeIsUp"), 0, 0),
                                                Header(BANNER_W, 30, "red", Text("strPrToCont"), 0, 70)}));
    tables.Put("OWGameNCL", Group(tables["OWGameNotCompletedLevel"], OInterface::iDefAnimators(), 0, 0));
    tables.Put(
        "OWGamePause",
        List({ColorHeader(BANNER_W, 60, modes, Text("strPause"), nullptr, 0, 0),
              ColorHeader(BANNER_W, 40, tables["OWGamePauseColor"], Text("strContinue"), nullptr, 0, 80)}));
    // The pause and goal groups start hidden, while the groups for a completed level and for time
    // running out leave visibility at its default.
    tables.Put("OWGameP",
               Group(tables["OWGamePause"], OInterface::iDefAnimators(), 0, 0, {.visible = false}));
    // The counter's box is 100 wide, so at 150 it is centred under the 400-unit caption.
    tables.Put("OWLoadProgress",
               List({ColorHeader(400, 40, tables["OWColors3"], Text("strLoadingLevel"), nullptr, 0, 0),
                     Placed(tables["OWGameLoadLevel"], 150, 55, {.name = "iProgress"})}));
}

void BuildInfoPanel(Tables& tables) {
    tables.Put("OWInfoPConnect", List({Header(190, 20, "yellow", Text("strConnectToTheInternet"), 5, 100)}));
    tables.Put("OWInfoPUserNotFound", List({Header(190, 20, "yellow", Text("strConnect1"), 5, 100),
                                            Header(190, 20, "yellow", Text("strConnect1"), 5, 170)}));
    tables.Put("OWInfoP", List({Header(190, 25, "yellow", Text("strConnect1"), 5, 120)}));
    // The opponent's name, centred over the ghost panel's frame (x 1 to 181 of the info panel) and
    // standing above its first row of numbers.
    tables.Put("OWInfoPPlayer",
               List({ColorHeader(172, 20, tables["OWPlayersColor"], Text("strLevel"), nullptr, 5, 54)}));
}

// A results line: the label at the left and the value at the right of one 695 x 50 box.
rt::Value ResultsLine(std::string_view label, const char* colour) {
    // Both texts fill the same box and are kept apart by alignment alone, 0 for the label and 2
    // for the value, so a long label can run into the value. Row 0 is the label and row 1 the
    // value in each of the four tables made here.
    return List({TextAlign(695, 50, 45, colour, Text(label), 0, 1, 0, 0),
                 TextAlign(695, 50, 45, colour, "9", 2, 1, 0, 0)});
}

void BuildResults(Tables& tables) {
    const rt::Value& slow = OInterface::iDefSlowAnimators();
    tables.Put("OWResultsScoreT",
               List({Header(400, 30, "yellow",
                            Text("strLevel").toString() + " " + Text("strScore").toString(), 0, 0)}));
    tables.Put("OWResultsLevelScore", ResultsLine("strGainedScore", "yellow"));
    tables.Put("OWResultsBonusScore", ResultsLine("strBonusScore", "red"));
    tables.Put("OWResultsTotalScore", ResultsLine("strLevelScoreR", "yellow1"));
    tables.Put("OWResultsTimeBonusScore", ResultsLine("strTimeBonus", "270"));
    tables.Put("OWResultsRaiting",
               List({ColorText(50, tables["OWPlayersColor"], Text("strYourRaiting"), slow, 220, 0),
                     Header(200, 50, "yellow", "9", 560, 3)}));
    tables.Put("OWResultsRaitingS", List({Header(200, 50, "yellow", "9", 0, 0)}));
    const Bind hidden{.visible = false};
    tables.Put("OWResults",
               List({ColorHeader(800, 80, tables["OWRecordColor"], Text("strResults"), slow, 0, 8, hidden),
                     Group(tables["OWResultsLevelScore"], slow, 50, 110, hidden),
                     Group(tables["OWResultsTimeBonusScore"], slow, 50, 180, hidden),
                     Group(tables["OWResultsBonusScore"], slow, 50, 250, hidden),
                     Group(tables["OWResultsTotalScore"], slow, 50, 320, hidden),
                     Group(tables["OWResultsRaiting"], slow, 0, 390, hidden),
                     TextButton(320, 60, "green", 30, Text("strNextLevel"), 60, 510,
                                {.name = "iButtons", .index = 0, .visible = false}),
                     TextButton(320, 60, "yellow", 30, Text("strMoreGames"), 420, 510,
                                {.name = "iSubmit", .visible = false})}));
}

void BuildUnbuilt(Tables& tables) {
    // Keeping these tables means that a lookup by name finds a table and not null, and that a
    // set's difference naming one does not throw.
    tables.Put("OWDemo", List({TextButton(200, 50, "red", 30, Text("strMissed"), 0, 0)}));
    tables.Put("OWLevelEditor",
               List({TextButton(150, 50, "yellow", 30, Text("strMenu"), 0, 0, {.name = "iMenu"})}));
    tables.Put("OWSSaver", List({TextButton(150, 50, "yellow", 30, Text("strMenu"), 0, 0, {.name = "iMenu"}),
                                 TextButton(300, 50, "blue", 25, UI::strSite, 0, 60, {.name = "iSite"})}));
}

}  // namespace

// The counters come first because four later parts embed them: the find counters, the clock, the
// loading note among the banners, and the game screen. The info panel and the results read only
// colour lists that UI_EN::Build has already put, so their place is free.
void BuildPlay(Tables& tables) {
    BuildCounters(tables);
    BuildFindCounters(tables);
    BuildTimer(tables);
    BuildBanners(tables);
    BuildInfoPanel(tables);
    BuildResults(tables);
    BuildUnbuilt(tables);
    BuildGameScreen(tables);
}

}  // namespace UI_ENParts
