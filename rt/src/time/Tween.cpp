/*
 * Drives a setter from a begin to a finish value on ENTER_FRAME events. Progress comes from
 * elapsed clock time, not a frame count, so skipped frames do not lengthen the tween.
 */
#include "rt/Tween.h"

#include <algorithm>
#include <utility>

#include "rt/Clock.h"
#include "rt/Event.h"

namespace rt {

Tween::Tween(Setter setter, double begin, double finish, std::int64_t durationMs, Easing ease)
    : setter_(std::move(setter)), begin_(begin), finish_(finish), durationMs_(std::max<std::int64_t>(durationMs, 0)),
      ease_(ease) {}

Tween::~Tween() { stop(); }

void Tween::start() {
    stop();
    startMs_ = getTimer();
    setter_(begin_);
    frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event&) { step(); });
}

void Tween::stop() {
    if (frameListener_ != 0) removeEventListener(std::exchange(frameListener_, 0));
}

void Tween::step() {
    const std::int64_t elapsed = getTimer() - startMs_;
    // A zero duration ends here, before the division below. Stopping before COMPLETE is dispatched
    // lets a listener call start() again without its new frame listener being removed.
    if (elapsed >= durationMs_) {
        setter_(finish_);
        stop();
        Event done(Event::COMPLETE);
        dispatchEvent(done);
        return;
    }
    const double t = static_cast<double>(elapsed) / static_cast<double>(durationMs_);
    setter_(begin_ + (finish_ - begin_) * ease_(t));
}

}  // namespace rt
