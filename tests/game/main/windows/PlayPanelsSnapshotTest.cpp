// Snapshots of the play screen's panels in the places the in-game screen gives them, for a person to
// look at: the right-hand column with the clock after a miss, the numbers panel of the first level
// with some numbers found and the connect prompt, penalty labels over the field; then the opponent's
// result in the info panel and the loading note in the centre.
#include "main/objects/digits_panel/OGDigitsPanel.h"
#include "main/objects/ogtimer/OGInfo.h"
#include "main/objects/ogtimer/OGTimer.h"
#include "main/objects/olevels/OEmbedsLevels.h"
#include "main/windows/OWInfoPanel.h"
#include "main/windows/OWLoadProgress.h"
#include "PlayPanelFixture.h"

namespace {

class PlayPanelsSnapshot : public PlayPanelFixture {
protected:
    void SetUp() override {
        PlayPanelFixture::SetUp();
        align = (WIDTH / OGlobal::Scale() - 800) / 2;
        // The right-hand column as the in-game screen shows it, moved to the stage's right edge.
        column = Build(UI::OWGame);
        for (const auto& child : column->children()) {
            dynamic_cast<IDisplayObject&>(*child).Move(align, 0);
            OIObject::SetDisplayVisible(*child, true);
        }
        for (auto [counter, value] : {std::pair{"iScoreCounter", 1300}, {"iLevelCounter", 1}}) {
            auto typed = std::dynamic_pointer_cast<OCounter>(column->Field(counter));
            typed->prAnimationEnabled(false);
            typed->prValue(value);
        }
        OIObject::SetDisplayVisible(*column->Field("iScoreO"), false);
        OIObject::SetDisplayVisible(*column->Field("iScoreCounterO"), false);
        layer->addChild(column);

        info = New<OWInfoPanel>();
        info->Pos(600 + align, 80);
        layer->addChild(info);
    }

    double align = 0;
    std::shared_ptr<AnyOwner> column;
    std::shared_ptr<OWInfoPanel> info;
};

}  // namespace

TEST_F(PlayPanelsSnapshot, ClockNumbersAndPenaltyLabels) {
    auto timer = New<OGTimer>();
    timer->Pos(610 + align, 60 + UI::upOWGame);
    layer->addChild(timer);
    timer->prVisible(true);
    timer->ChangeTime(247);
    timer->FonVisible(true);

    auto numbers = std::make_shared<OGDigitsPanel>(OEmbedsLevels::LEVELS()[0][2]);
    numbers->Pos(603 + align, 310 + UI::upOWGame);
    layer->addChild(numbers);
    for (int found : {0, 3, 4, 9, 17}) numbers->RemoveDigit(found);

    info->State(OWInfoPanel::stConnect);
    Frames(60);  // the message fades in

    auto labels = New<OGInfo>(600 + 2 * align, 600);
    labels->Pos(-align, 0);
    layer->addChild(labels);
    labels->AddInfo(250, 300);
    Frames(14);
    labels->AddInfo(600 + 2 * align, 600);  // a miss in the field's bottom right corner
    Frames(2);
    Snapshot("play-panels");
    labels->Free();
    numbers->Free();
    timer->Free();
}

TEST_F(PlayPanelsSnapshot, OpponentResultAndLoadingNote) {
    info->prOpponent("GHOST");
    info->prScore(2300);
    info->State(OWInfoPanel::stCompleteLevel);
    auto note = New<OWLoadProgress>();
    note->iProgress->prValue(99);
    note->Pos(100, 300 - note->prHeight() / 2);
    layer->addChild(note);
    Frames(90);
    Snapshot("play-panels-opponent-and-loading");
    note->Free();
}
