#pragma once
// A sound decoded whole into memory: WAV, OGG or MP3, from a file or from bytes, through SDL_mixer.
//
// Loading decodes at once but reports like a transfer, on a later main-loop pass: Event::COMPLETE, or
// IO_ERROR with the reason in errorText() (and a trace line). length() and play() work from then on.
//
// A long track is a Sound as well, decoded whole (about 10 MB per minute of stereo at 44.1 kHz), so
// that music needs no API of its own: the game plays its track and plays it again on soundComplete,
// and the mixer's volume (SoundMixer.h) covers it like any effect.
//
// Sounds and channels live in std::shared_ptr (std::make_shared<Sound>()): their events are delivered
// only while an owner holds them. A playing channel is kept alive by the mixer until it ends.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "rt/EventDispatcher.h"
#include "rt/IOErrorEvent.h"
#include "rt/SoundChannel.h"
#include "rt/SoundTransform.h"

namespace rt {

namespace audio {
class Clip;
}

class Sound : public EventDispatcher {
public:
    static constexpr std::string_view IO_ERROR = IOErrorEvent::IO_ERROR;  // dispatched as an IOErrorEvent

    void load(const std::filesystem::path& file);
    // Starts decoding a file on a worker thread: the next load() of that file takes the result instead
    // of decoding (waiting for the worker if it has not finished), and reports as any load does. For a
    // long track that is needed soon, so that no frame decodes it.
    static void preload(const std::filesystem::path& file);
    void loadBytes(std::span<const std::uint8_t> bytes);

    // Milliseconds; 0 until loaded.
    double length() const;
    const std::string& errorText() const { return errorText_; }

    // Plays from startMs on; `loops` is how many times the sound plays (0 and 1 both play it once), each
    // time from startMs. Several plays of one sound may overlap. Returns null before the sound has loaded
    // and when every mixing channel is busy (SoundMixer.h).
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

private:
    void report(std::shared_ptr<const audio::Clip> clip, std::string error);

    std::shared_ptr<const audio::Clip> clip_;
    std::string errorText_;
};

}  // namespace rt
