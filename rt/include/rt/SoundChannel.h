#pragma once
// One play of a Sound (made by Sound::play). When the play ends by itself, Event::SOUND_COMPLETE is
// dispatched on the main thread between frames; stop() ends it without that event.
#include <chrono>
#include <cstdint>

#include "rt/EventDispatcher.h"
#include "rt/SoundTransform.h"

namespace rt {

class SoundChannel : public EventDispatcher {
public:
    // Milliseconds into the sound: where playback is (from the time it has been playing), where it was
    // stopped, or the end once complete.
    double position() const;

    const SoundTransform& soundTransform() const { return transform_; }
    // Applies at once, under the mixer's volume.
    void setSoundTransform(const SoundTransform& transform);

    void stop();

private:
    friend class Sound;
    enum class State { Playing, Stopped, Complete };

    SoundChannel(double lengthMs, double startMs, int plays, const SoundTransform& transform);
    void finish();

    double lengthMs_;
    double startMs_;
    int plays_;
    SoundTransform transform_;
    State state_ = State::Playing;
    std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
    double stoppedAt_ = 0;
    // The mixer's handle of this play.
    int slot_ = -1;
    std::uint64_t playId_ = 0;
};

}  // namespace rt
