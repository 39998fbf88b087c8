#pragma once
// The ghost panel: a framed copy of the grid of numbers to find, on which another player's game
// record is replayed (OLOpponentPlay), with the ghost's score and whether it completed or lost the
// level. The in-game screen reads State and Score on its frames.
#include <memory>

#include "engine/display/OSprite.h"
#include "main/objects/digits_panel/OGDigitsPanel.h"
#include "main/objects/multyplayer/GameRecordEvent.h"
#include "rt/Value.h"

class OMPGame : public OSprite {
public:
    // The record's event codes.
    static constexpr int comSelectNumber = GameRecordEvent::comSelectNumber;
    static constexpr int comLevelComplete = GameRecordEvent::comLevelComplete;
    static constexpr int comLevelFailed = GameRecordEvent::comLevelFailed;

    static constexpr int stStart = 0;          // playing, from creation
    static constexpr int stLevelComplite = 2;  // the ghost completed the level
    static constexpr int stLevelFailed = 3;    // the ghost lost it

    // itemList: the level's rows of [number, instance name].
    explicit OMPGame(const rt::Value& itemList);

    int State() const { return iState; }
    void State(int state) { iState = state; }
    int Score() const { return iScore; }
    // The number of item rows, which the replay's indexes must stay below.
    int ItemCount() const { return iItemCount; }
    const std::shared_ptr<OGDigitsPanel>& DigitsPanel() const { return iDigitsPanel; }

    // A find by the ghost: the points join its score and the number leaves its grid.
    void ClickOnNumber(int index, int points);
    void LevelComplete() { State(stLevelComplite); }
    void LevelFailed() { State(stLevelFailed); }

    // Frees the numbers panel and the border, then the other children.
    void Free() override;

private:
    int iState = stStart;
    int iScore = 0;
    int iItemCount;
    std::shared_ptr<rt::DisplayObject> iBorder;
    std::shared_ptr<OGDigitsPanel> iDigitsPanel;
};
