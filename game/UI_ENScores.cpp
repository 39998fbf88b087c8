// The English tables of the high-scores window and the instructions window.
#include "UILayoutRows.h"
#include "UI_ENParts.h"

using namespace LayoutRows;

namespace UI_ENParts {

namespace {

// A page of five score lines 35 units apart, each a name at the left and a score at the right in the
// line's colour; the placeholders "W" and "9" are written over before every build.
rt::Value ScorePage(std::initializer_list<const char*> colours) {
    // The result is one flat list with two rows per colour: line n puts its name at index 2n and
    // its score at 2n + 1, so the five colours give ten rows. Code that fills the page has to
    // count in pairs.
    rt::Value rows = rt::Value::array();
    int line = 0;
    for (const char* colour : colours) {
        rows.asArray().push(TextAlign(510, 30, 30, colour, "W", 0, 1, 0, 35 * line));
        rows.asArray().push(TextAlign(510, 30, 30, colour, "9", 2, 1, 0, 35 * line));
        ++line;
    }
    return rows;
}

// The order of the Put calls matters: the tab table and the window read the tables stored above
// them. OTimerAnimator is read here but not stored here.
void BuildHighScores(Tables& tables) {
    tables.Put("OWHighScoresType", List({Text("strLocal"), Text("strPersonal")}));
    tables.Put("OWHighScoreLocal", ScorePage({"red", "red1", "yellow", "yellow1", "green"}));
    tables.Put("OWHighScorePersonal", ScorePage({"aqua1", "blue", "blue1", "magenta", "magenta1"}));
    const Bind hidden{.visible = false};
    tables.Put("OWHighScoreTabF", TabSpec(List({Group(tables["OWHighScoreLocal"], nullptr, 0, 0, hidden),
                                                Group(tables["OWHighScorePersonal"], nullptr, 0, 0, hidden)}),
                                          410, 270, tables["OTimerAnimator"]));
    // UI_FR and UI_RU change this window by row number, where row 5 is iClear and row 6 is iClose.
    // A row added above them would send those widths to the wrong control.
    tables.Put("OWHighScores",
               List({BigFrame(600, 440, FRAME_RING, FRAME_FILL, 0, 0, {.name = "iFrame"}),
                     Header(600, 50, TITLE, Text("strHighScores"), 0, 20),
                     HSlider(400, 50, LINE, false, 200, 40, "yellow", "", tables["OWHighScoresType"], 100, 78,
                             {.name = "iType"}),
                     SmallBorder(540, 200, LINE, 30, 140),
                     Placed(tables["OWHighScoreTabF"], 45, 158, {.name = "iTable"}),
                     TextButton(150, 50, "red", 30, Text("strClear"), 110, 365, {.name = "iClear"}),
                     TextButton(150, 50, "aqua", 30, Text("strClose"), 340, 365, {.name = "iClose"})}));
}

void BuildInstructions(Tables& tables) {
    tables.Put("OWInstructionsText", List({Text("strInstructionsText1"), Text("strInstructionsText2"),
                                           Text("strInstructionsText3")}));
    // Each page is a list of its own, so a language can alter one alone: UI_RU raises the header
    // of OWInstrInfo2 from 23 to 25.
    tables.Put("OWInstrInfo1", List({Header(600, 25, "yellow1", Text("strInstructionsText1"), 0, 0)}));
    tables.Put("OWInstrInfo2", List({Header(600, 23, "yellow1", Text("strInstructionsText2"), 0, 0)}));
    tables.Put("OWInstrInfo3", List({Header(600, 23, "yellow1", Text("strInstructionsText3"), 0, 0)}));
    tables.Put("OWInstructionsInfo",
               List({tables["OWInstrInfo1"], tables["OWInstrInfo2"], tables["OWInstrInfo3"]}));
    tables.Put("OWInstructions",
               List({BigFrame(700, 580, FRAME_RING, FRAME_FILL, 0, 0),
                     Header(700, 50, TITLE, Text("strHowToPlay"), 0, 20),
                     Group(List({}), nullptr, 50, 85, {.name = "iInfoText"}),
                     TextButton(150, 50, "yellow", 30, Text("strClose"), 275, 505, {.name = "iClose"})}));
}

}  // namespace

// Neither builder reads a table the other stores, so these two calls may stand in either order.
void BuildScores(Tables& tables) {
    BuildHighScores(tables);
    BuildInstructions(tables);
}

}  // namespace UI_ENParts
