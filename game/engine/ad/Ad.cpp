/*
 * Keeps the time, state and callback of one advert show, from StartShow to AdFinished.
 */
#include "engine/ad/Ad.h"

#include <utility>

#include "rt/Clock.h"

Ad::Ad(unsigned delaySeconds) : iDelay(delaySeconds * 1000u) {}

bool Ad::DelayComplete() const { return iLastTime < 0 || rt::getTimer() - iLastTime >= iDelay; }

void Ad::Init(const std::shared_ptr<rt::DisplayObjectContainer>& app, const std::string& language) {
    iCbfnAdFinished = nullptr;
    KillAd();
    iLanguage = language;
    iApp = app;
    bInit = true;
}

void Ad::KillAd() {
    if (iShowState) AdFinished();
}

void Ad::AdFinished() {
    iShowState = false;
    // The member is emptied before the call, so a callback that starts the next show does not lose
    // that show's own callback.
    if (auto done = std::exchange(iCbfnAdFinished, nullptr)) done();
}

void Ad::StartShow(Finished done) {
    iLastTime = rt::getTimer();
    iShowState = true;
    iCbfnAdFinished = std::move(done);
}
