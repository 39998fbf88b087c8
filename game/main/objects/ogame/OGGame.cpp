/*
 * Runs the clock, score and end state of a level as its owner calls OnEnterFrame. One counter
 * paces both the play clock and the bonus count, and it advances in every state. Taps come in from
 * the field between those runs, through Miss and CalculateScore. StepClock turns an empty clock
 * into failure, while completion is set by the field.
 */
#include "main/objects/ogame/OGGame.h"

#include <algorithm>

#include "main/objects/sendreceive/Command.h"

OGGame::OGGame(const rt::Value& level, int seconds, OReceiver* receiver, double width, double height) {
    // In the body, so that the field may use the whole rules object, its sender included.
    iGField = std::make_shared<OGField>(level, *this, width, height);
    iSender.AddReceiver(receiver);
    iTimeGame = seconds;
    SendTime();
}

OGGame::~OGGame() { Free(); }

void OGGame::State(int state) {
    iState = state;
    // Fixed now, because StepTimeBonus counts iTimeGame down afterwards: 42 seconds left give 420.
    if (state == stLevelComplite) iTimeBonusScore = iTimeGame * iPriceTime;
    if (state == stLevelFailed) iTimeBonusScore = 0;
}

void OGGame::OnEnterFrame() {
    ++iCounterEF;
    if (iState == stWaitClick) StepClock();
    else if (iState == stLevelComplite) StepTimeBonus();
}

void OGGame::StepClock() {
    if (iCounterEF % iOneTime == 0) {
        iTimeGame = std::max(iTimeGame - 1, 0);
        SendTime();
    }
    if (iTimeGame < iTimeMinValue) iSender.SendCommand(Command::TimeEnd);
    // Miss can empty the clock but sets no state, so such a level fails here, on the next run.
    if (iTimeGame == 0) State(stLevelFailed);
}

// Moves one second from the clock into the score every iTimeCalculateScore runs until the clock reads 0.
void OGGame::StepTimeBonus() {
    if (iCounterEF % iTimeCalculateScore != 0 || iTimeGame <= 0) return;
    --iTimeGame;
    SendTime();
    iScore += iPriceTime;
    iSender.SendCommand(Command::AddScoreSound);
}

void OGGame::Miss() {
    iTimeGame -= iDecreaseTime;
    iSender.SendCommand(Command::DecreaseTime, {iDecreaseTime});
    iTimeGame = std::max(iTimeGame, 0);
    SendTime();
}

void OGGame::SendTime() { iSender.SendCommand(Command::ChangeTime, {iTimeGame}); }

void OGGame::prVisible(bool visible) {
    if (iGField) iGField->prVisible(visible);
}

std::string OGGame::prRecord() const { return iGField ? iGField->iRecordString : std::string(); }

void OGGame::Free() {
    if (!iGField) return;
    iGField->Free();
    iGField.reset();
}
