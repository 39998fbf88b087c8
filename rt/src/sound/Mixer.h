#pragma once
// The mixing channels behind Sound, SoundChannel and SoundMixer (their headers give the semantics).
//
// SDL_mixer reports a finished channel on its audio thread (or inside Mix_HaltChannel). That callback
// only raises the channel's flag and posts a pass of reap() to the main loop, which hands the channel's
// end to the game there. A channel counts as busy until it has been reaped, so a finish can never be
// taken for the end of a later play on the same channel; start() reaps first, so that a finish whose
// posted pass was dropped is still collected.
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "AudioOutput.h"
#include "Clip.h"
#include "rt/SoundTransform.h"

namespace rt::audio {

// Which play a caller means: a channel is reused by later plays.
struct PlayTicket {
    int channel = -1;  // -1: a play that never reached a channel
    std::uint64_t id = 0;
};

class Mixer {
public:
    static constexpr int FIRST_CHANNELS = 16;
    static constexpr int MAX_CHANNELS = 256;

    static Mixer& instance();

    // The audio output, opened on first use.
    Output output();

    // Plays the clip from startMs, `plays` times; onFinished runs on the main thread when the play ends,
    // stopped or not. Null when every channel is busy. Without an output, or with nothing left to play
    // after startMs, the play ends at once: onFinished runs on the next loop pass.
    std::optional<PlayTicket> start(std::shared_ptr<const Clip> clip, double startMs, int plays,
                                    const SoundTransform& transform, std::function<void()> onFinished);
    void stop(PlayTicket ticket);
    void setTransform(PlayTicket ticket, const SoundTransform& transform);

    double volume() const { return volume_; }
    void setVolume(double volume);

    void close();

private:
    struct Channel {
        bool busy = false;
        std::uint64_t playId = 0;
        std::shared_ptr<const Clip> clip;  // keeps the samples the chunk points into
        ChunkPtr chunk;
        SoundTransform transform;
        std::function<void()> onFinished;
    };

    static void SDLCALL channelFinished(int channel);

    void reap();
    std::optional<int> freeChannel();
    Channel* find(PlayTicket ticket);
    void applyTransform(int channel);

    std::optional<Output> output_;
    std::vector<Channel> channels_;
    double volume_ = 1;
    std::uint64_t nextPlayId_ = 1;
    inline static std::array<std::atomic<bool>, MAX_CHANNELS> finished_{};
};

}  // namespace rt::audio
