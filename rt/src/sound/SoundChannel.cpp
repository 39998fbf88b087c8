/*
 * Tracks one playback of a clip by the clock: the position is worked out from the time since
 * startedAt_, not asked of the mixer. The state leaves Playing through stop or finish, and
 * whichever comes first turns the other into a no-op.
 */
#include "rt/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "Mixer.h"

namespace rt {

SoundChannel::SoundChannel(double lengthMs, double startMs, int plays, const SoundTransform& transform)
    : lengthMs_(lengthMs), startMs_(std::clamp(startMs, 0.0, lengthMs)), plays_(plays), transform_(transform) {}

double SoundChannel::position() const {
    if (state_ == State::Stopped) return stoppedAt_;
    const double span = lengthMs_ - startMs_;
    const double played = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt_).count();
    // With length 1000, start 400 and 2 plays the span is 600: after 700 ms the position is 400 +
    // 100 = 500, and from 1200 ms on it stays at 1000. This test also keeps a span of 0 away from
    // fmod.
    if (state_ == State::Complete || played >= span * plays_) return lengthMs_;
    return startMs_ + std::fmod(played, span);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    audio::Mixer::instance().setTransform({slot_, playId_}, transform);
}

void SoundChannel::stop() {
    if (state_ != State::Playing) return;
    // Must come before the state changes, because position() returns stoppedAt_ once stopped.
    stoppedAt_ = position();
    state_ = State::Stopped;
    audio::Mixer::instance().stop({slot_, playId_});
}

void SoundChannel::finish() {
    if (state_ != State::Playing) return;
    state_ = State::Complete;
    Event event(Event::SOUND_COMPLETE);
    dispatchEvent(event);
}

}  // namespace rt
