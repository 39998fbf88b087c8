#include "UI_RU.h"

#include "UILayoutCells.h"
#include "UILayoutSet.h"
#include "UI_EN.h"

using namespace LayoutCells;

std::shared_ptr<LayoutSet> UI_RU::Build() {
    auto set = UI_EN::Build();
    set->settings = LayoutSettings::Regional("ru");
    ShortenTitleColours(*set);
    set->Apply(Differences());
    return set;
}

std::vector<LayoutDifference> UI_RU::Differences() {
    namespace Button = TextButton;
    std::vector<LayoutDifference> cells{
        // The player chooser: iNew, iDelete, iAccept, iCancel.
        {"OWChoosePlayer", 3, Button::W, 170},
        {"OWChoosePlayer", 4, Button::W, 190}, {"OWChoosePlayer", 4, Button::X, 280},
        {"OWChoosePlayer", 5, Button::W, 190}, {"OWChoosePlayer", 5, Button::X, 50},
        {"OWChoosePlayer", 6, Button::W, 190}, {"OWChoosePlayer", 6, Button::SIZE, 28},
        // The name entry, narrowed as a whole: the frame, its three headers, iName, iAccept, iCancel.
        {"OWEnterName", 0, BigFrame::W, 460},
        {"OWEnterName", 1, Header::X, 0}, {"OWEnterName", 2, Header::X, 0}, {"OWEnterName", 3, Header::X, 0},
        {"OWEnterName", 4, InputText::W, 400},
        {"OWEnterName", 5, Button::W, 190}, {"OWEnterName", 5, Button::X, 30},
        {"OWEnterName", 6, Button::W, 190}, {"OWEnterName", 6, Button::X, 240},
        {"OWEnterName", 6, Button::SIZE, 25},
        // The options dialog's iAccept and iCancel.
        {"OWOptions", 6, Button::W, 220}, {"OWOptions", 6, Button::X, 40},
        {"OWOptions", 7, Button::W, 220},
        // The full-screen slider, which the dialog hides: its caption still fits beside the value slot.
        {"OWOptions", 5, HSlider::SIZE, 38},
        // The results dialog's iButtons and iSubmit.
        {"OWResults", 6, Button::W, 370}, {"OWResults", 6, Button::SIZE, 27},
        {"OWResults", 7, Button::X, 445},
        // The high-score window's table switch, wide enough for "strLocal", iClear and iClose.
        {"OWHighScores", 2, HSlider::W, 430}, {"OWHighScores", 2, HSlider::SLOT, 230},
        {"OWHighScores", 2, HSlider::X, 85},
        {"OWHighScores", 5, Button::W, 200}, {"OWHighScores", 5, Button::X, 100},
        {"OWHighScores", 6, Button::W, 180},
        {"OWInstrInfo2", 0, Header::H, 25},
        {"OWInfoPConnect", 0, Header::H, 17}, {"OWInfoPConnect", 0, Header::Y, 90},
        // The penalty label, which also keeps its copies inside the field by this width.
        {"OGInfo", 0, Header::W, 298},
        // The play screen's iLevelCounter.
        {"OWGame", 6, Placed::X, 743},
    };
    SetScoreLines(cells, TextAlign::H, 40);
    SetScoreLines(cells, TextAlign::SIZE, 40);
    return cells;
}
