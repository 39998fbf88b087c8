/*
 * Steps through a record with one event held in waiting: ParseCommand fetches it and notes the
 * time, OnTimer checks the delay, and Apply turns it into a call on the panel.
 */
#include "main/objects/olevels/OLOpponentPlay.h"

#include "rt/Clock.h"
#include "rt/TimerEvent.h"

OLOpponentPlay::OLOpponentPlay(const std::shared_ptr<OMPGame>& panel, std::string record)
    : iPanel(panel), iRecord(record, panel ? panel->ItemCount() : 0) {
    iTimer.addEventListener(rt::TimerEvent::TIMER, [this](rt::Event&) { OnTimer(); });
    iTimer.start();
    if (panel && !record.empty()) {
        // Set before ParseCommand, which may change it to stEnd at once if the record yields no
        // event.
        iState = stPlay;
        ParseCommand();
    }
}

OLOpponentPlay::~OLOpponentPlay() { Free(); }

void OLOpponentPlay::Free() { iTimer.stop(); }

void OLOpponentPlay::ParseCommand() {
    iEvent = iRecord.next();
    if (!iEvent) {
        iState = stEnd;
        return;
    }
    iWaitStart = rt::getTimer();
}

void OLOpponentPlay::OnTimer() {
    // In stPlay iEvent holds a value, because ParseCommand leaves that state when there is none.
    if (iState != stPlay) return;
    // The locked pointer keeps the panel alive until Apply has returned.
    const auto panel = iPanel.lock();
    if (!panel || rt::getTimer() - iWaitStart <= iEvent->delay) return;
    Apply(*iEvent, *panel);
    ParseCommand();
}

void OLOpponentPlay::Apply(const GameRecordEvent& event, OMPGame& panel) {
    switch (event.code) {
        case OMPGame::comSelectNumber: panel.ClickOnNumber(event.index, iFindScore); break;
        case OMPGame::comLevelComplete: panel.LevelComplete(); break;
        case OMPGame::comLevelFailed: panel.LevelFailed(); break;
        default: break;  // codes this game does not write are passed over
    }
}
