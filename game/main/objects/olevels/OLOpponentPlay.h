#pragma once
// Replays another player's game record on a ghost panel at the recorded pace. A repeating 20 ms
// timer, which runs on while the level is paused, applies at most one event per tick: the waiting
// event is applied on the first tick more than its delay after the previous event was applied (so
// even a zero delay waits for the next tick, and the replay runs a little behind the recorded pace),
// and the next event is taken at once. Events behind a completion or failure are played too.
//
// A record comes from outside and is replayed only up to its first fault (a truncated event, a
// character outside the record alphabet, an index beyond the panel's items or found twice); the
// panel then keeps what was played.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "main/objects/multyplayer/GameRecordReader.h"
#include "main/objects/multyplayer/OMPGame.h"
#include "rt/Timer.h"

class OLOpponentPlay {
public:
    static constexpr int stNone = 0;  // idle: no panel or no record
    static constexpr int stPlay = 1;
    static constexpr int stEnd = 4;   // the record is used up

    static constexpr std::int64_t iTimerDelay = 20;  // ms between ticks
    static constexpr int iFindScore = 100;           // the ghost's points per find

    // Starts the timer at once; plays when there is a panel and a non-empty record. The panel is
    // not owned: once it is gone the replay does nothing.
    OLOpponentPlay(const std::shared_ptr<OMPGame>& panel, std::string record);
    ~OLOpponentPlay();
    OLOpponentPlay(const OLOpponentPlay&) = delete;
    OLOpponentPlay& operator=(const OLOpponentPlay&) = delete;

    int State() const { return iState; }
    // Stops the timer.
    void Free();

private:
    void OnTimer();
    void ParseCommand();
    void Apply(const GameRecordEvent& event, OMPGame& panel);

    int iState = stNone;
    std::weak_ptr<OMPGame> iPanel;
    GameRecordReader iRecord;
    rt::Timer iTimer{iTimerDelay};
    std::int64_t iWaitStart = 0;
    std::optional<GameRecordEvent> iEvent;
};
