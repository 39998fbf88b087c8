#include "UI_DE.h"

#include "UILayoutCells.h"
#include "UILayoutSet.h"
#include "UI_EN.h"

using namespace LayoutCells;

std::shared_ptr<LayoutSet> UI_DE::Build() {
    auto set = UI_EN::Build();
    set->settings = LayoutSettings::Regional("de");
    ShortenTitleColours(*set);
    set->Apply(Differences());
    return set;
}

std::vector<LayoutDifference> UI_DE::Differences() {
    namespace Button = TextButton;
    std::vector<LayoutDifference> cells{
        // The player chooser: its title, iNew, iDelete, iAccept, iCancel.
        {"OWChoosePlayer", 1, Header::H, 45},
        {"OWChoosePlayer", 3, Button::W, 170},
        {"OWChoosePlayer", 4, Button::W, 170}, {"OWChoosePlayer", 4, Button::X, 300},
        {"OWChoosePlayer", 5, Button::W, 190}, {"OWChoosePlayer", 5, Button::X, 50},
        {"OWChoosePlayer", 6, Button::W, 190}, {"OWChoosePlayer", 6, Button::SIZE, 28},
        // The options dialog's iAccept and iCancel.
        {"OWOptions", 6, Button::W, 220}, {"OWOptions", 6, Button::X, 40},
        {"OWOptions", 7, Button::W, 220},
        // The question of the player's deletion, whose first line is long.
        {"OWDeletePlayerConfirm", 1, Header::H, 28},
        // The high-score window's iClear and iClose.
        {"OWHighScores", 5, Button::W, 180}, {"OWHighScores", 6, Button::W, 180},
        {"OWInstrInfo2", 0, Header::H, 25},
        {"OWInstrInfo3", 0, Header::H, 22},
        {"OWInfoPConnect", 0, Header::H, 16}, {"OWInfoPConnect", 0, Header::Y, 90},
        // The penalty label, which also keeps its copies inside the field by this width.
        {"OGInfo", 0, Header::W, 298},
        // "strPrToCont" of the level-complete and the time-is-up messages.
        {"OWGameCompletedLevel", 2, Header::Y, 150},
        {"OWGameNotCompletedLevel", 1, Header::Y, 90},
    };
    SetScoreLines(cells, TextAlign::H, 40);
    SetScoreLines(cells, TextAlign::SIZE, 40);
    return cells;
}
