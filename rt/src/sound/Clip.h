#pragma once
// Decoded samples in the device's format, shared by a Sound and the channels playing it.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "AudioOutput.h"

namespace rt::audio {

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

class Clip {
public:
    // Decodes WAV, OGG or MP3; null with the reason in `error` when the bytes are none of them. Without
    // an audio output nothing can be decoded: the clip is then empty.
    static std::shared_ptr<const Clip> decode(std::span<const std::uint8_t> bytes, Output output, std::string& error);

    Clip() = default;
    Clip(ChunkPtr samples, int frequency, int frameBytes);

    double lengthMs() const;

    // A chunk that plays the samples from startMs on, sharing their memory; null when nothing is left.
    ChunkPtr from(double startMs) const;

private:
    std::size_t frames() const { return samples_ ? samples_->alen / frameBytes_ : 0; }

    ChunkPtr samples_;
    int frequency_ = 0;
    int frameBytes_ = 1;
};

}  // namespace rt::audio
