#pragma once
// The rules of one running level: a clock in whole seconds counted in its owner's logic runs, the
// miss penalty, the score of finds and of the time bonus, and whether the level runs, is completed
// or failed. Every change of the clock and every scoring step is sent as a command to the owner's
// receiver. The owner calls OnEnterFrame once per logic run while the level is played or its end is
// shown; the clock stands still while it does not. Nothing guards the transitions: a miss or a find
// acts in every state, as the play field resolves its taps on a timer between two runs.
#include <memory>
#include <string>

#include "main/objects/ogame/OGField.h"
#include "main/objects/sendreceive/OSender.h"
#include "rt/Value.h"

class OGGame {
public:
    static constexpr int stWaitClick = 0;
    static constexpr int stLevelComplite = 4;
    static constexpr int stLevelFailed = 5;

    static constexpr int iDecreaseTime = 10;        // seconds off the clock per miss
    static constexpr int iPriceTime = 10;           // points per second of time bonus
    static constexpr int iDeltaScore = 100;         // points per find
    static constexpr int iOneTime = 60;             // logic runs per clock second
    static constexpr int iTimeCalculateScore = 6;   // logic runs per second counted into the score
    static constexpr int iTimeMinValue = 40;        // below this many seconds the clock is low

    // Makes the play field of the level record (OEmbedsLevels), its view width by height design units.
    // A null receiver (the instructions' demo) makes a level whose commands reach nobody.
    OGGame(const rt::Value& level, int seconds, OReceiver* receiver, double width, double height);
    ~OGGame();
    OGGame(const OGGame&) = delete;
    OGGame& operator=(const OGGame&) = delete;

    int State() const { return iState; }
    // Completion fixes the time bonus at the seconds left times iPriceTime, failure at 0.
    void State(int state);

    // One logic run of the owner.
    void OnEnterFrame();
    // A tap that hit no item.
    void Miss();
    // A find.
    void CalculateScore() { iScore += iDeltaScore; }

    // The play field; null after Free.
    const std::shared_ptr<OGField>& Field() const { return iGField; }
    OSender& Sender() { return iSender; }
    void prVisible(bool visible);

    int Score() const { return iScore; }
    int TimeBonusScore() const { return iTimeBonusScore; }
    // The play field's game record; "" after Free.
    std::string prRecord() const;

    // Frees the play field and drops it; later calls do nothing.
    void Free();

private:
    void StepClock();
    void StepTimeBonus();
    void SendTime();

    int iState = stWaitClick;
    std::shared_ptr<OGField> iGField;
    int iTimeGame = 0;
    int iScore = 0;
    int iCounterEF = 0;
    OSender iSender;
    int iTimeBonusScore = 0;
};
