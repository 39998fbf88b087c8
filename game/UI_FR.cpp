#include "UI_FR.h"

#include "UILayoutCells.h"
#include "UILayoutSet.h"
#include "UI_EN.h"

using namespace LayoutCells;

std::shared_ptr<LayoutSet> UI_FR::Build() {
    auto set = UI_EN::Build();
    set->settings = LayoutSettings::Regional("fr");
    set->Apply(Differences());
    return set;
}

std::vector<LayoutDifference> UI_FR::Differences() {
    namespace Button = TextButton;
    std::vector<LayoutDifference> cells{
        // The player chooser: its title, iNew, iDelete, iAccept, iCancel.
        {"OWChoosePlayer", 1, Header::H, 45},
        {"OWChoosePlayer", 3, Button::W, 170},
        {"OWChoosePlayer", 4, Button::W, 170}, {"OWChoosePlayer", 4, Button::X, 300},
        {"OWChoosePlayer", 5, Button::W, 190}, {"OWChoosePlayer", 5, Button::X, 50},
        {"OWChoosePlayer", 6, Button::W, 190},
        // The options dialogs: the volume sliders iSound and iMusic, iAccept and iCancel. A value slot
        // draws its text at size 30 at least, at which "100%" needs 100 units to keep clear of the
        // arrows; the arrows are 10 units smaller than the size.
        {"OWOptions", 2, HSlider::SIZE, 32},
        {"OWOptions", 3, HSlider::SIZE, 32},
        {"OWOptions", 6, Button::W, 190}, {"OWOptions", 6, Button::X, 70},
        {"OWOptions", 7, Button::W, 190},
        {"OWOptionsBig", 2, HSlider::SLOT, 90}, {"OWOptionsBig", 2, HSlider::SIZE, 36},
        {"OWOptionsBig", 3, HSlider::SLOT, 90}, {"OWOptionsBig", 3, HSlider::SIZE, 36},
        // The results dialog: its rating caption, its score lines (rows 1 to 4) moved with their new
        // width, iButtons and iSubmit. The rating line (row 5) already stands at 390 in the English rows.
        {"OWResultsRaiting", 0, ColorText::X, 20},
        {"OWResults", 6, Button::Y, 530}, {"OWResults", 7, Button::Y, 530},
        // The high-score window's iClear and iClose.
        {"OWHighScores", 5, Button::W, 180}, {"OWHighScores", 5, Button::X, 80},
        {"OWHighScores", 6, Button::W, 180},
    };
    SetScoreLines(cells, TextAlign::W, 750);
    for (int row = 1; row <= 4; ++row) {
        cells.push_back({"OWResults", row, Group::X, 20});
        cells.push_back({"OWResults", row, Group::Y, 50 + 70 * row});
    }
    return cells;
}
