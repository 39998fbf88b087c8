// The English tables of the small dialogs: the coming-soon alert, the confirmations, the game's own
// message box, the full-screen cover and the more-games table that no window builds.
#include "UILayoutRows.h"
#include "UI_ENParts.h"

using namespace LayoutRows;

namespace UI_ENParts {

namespace {

rt::Value Frame(double w, double h) { return BigFrame(w, h, FRAME_RING, FRAME_FILL, 0, 0); }

// A question with the buttons "strYes" and "strNo", matched with the alert's window ids. A header
// centres its lines on the middle of its box, so the question's box sits midway above the buttons.
rt::Value Confirmation(std::string_view question, double h) {
    const double buttonsY = h - 80;
    return List(
        {Frame(420, h), Header(420, 32, TITLE, Text(question), 0, buttonsY / 2 - 16),
         TextButton(150, 50, "green", 30, Text("strYes"), 50, buttonsY, {.name = "iButtons", .index = 0}),
         TextButton(150, 50, "red", 30, Text("strNo"), 220, buttonsY, {.name = "iButtons", .index = 1})});
}

}  // namespace

void BuildDialogs(Tables& tables) {
    tables.Put("OWBanner", List({InvisibleButton(90, 90, 0, 0, {.name = "iClose"})}));
    tables.Put("OWExitApplicationConfirm", Confirmation("strExitApplicationConfirm", 200));
    tables.Put("OWCommingSoon", List({Frame(530, 290), Header(530, 50, TITLE, Text("strCommingSoon"), 0, 20),
                                      Header(530, 28, LINE, Text("strCommingSoonI"), 0, 128),
                                      TextButton(150, 50, "yellow", 30, Text("strClose"), 190, 215)}));
    // The message box fills in its title, message and button labels, keeps the buttons it needs and
    // cuts the frame below the last one.
    tables.Put("OWNativeAlert",
               List({Frame(600, 380), Header(560, 30, TITLE, "", 20, 22, {.name = "iTitle"}),
                     Header(560, 22, LINE, "", 20, 108, {.name = "iMessage"}),
                     TextButton(420, 48, "green", 24, "", 90, 190, {.name = "iButtons", .index = 0}),
                     TextButton(420, 48, "aqua", 24, "", 90, 250, {.name = "iButtons", .index = 1}),
                     TextButton(420, 48, "yellow", 24, "", 90, 310, {.name = "iButtons", .index = 2})}));
    tables.Put("OWDeletePlayerConfirm", Confirmation("strDeletePlayerConfirm", 270));
    tables.Put("OWDeleteScoresConfirm", Confirmation("strDeleteScoresConfirm", 270));
    tables.Put(
        "OWMoreGames",
        List({Header(600, 50, TITLE, Text("strMoreGames"), 0, 20),
              HSlider(600, 300, LINE, false, 400, 40, "yellow", "", List({}), 0, 90, {.name = "iGames"}),
              TextButton(150, 50, "aqua", 30, Text("strCancel"), 225, 420, {.name = "iCancel"})}));
}

}  // namespace UI_ENParts
