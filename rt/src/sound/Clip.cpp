/*
 * Decodes sound bytes once into samples in the device's format and hands out chunks that start at
 * a chosen time within them. A chunk from from() points into the clip's memory, so the clip must
 * outlive it.
 */
#include "Clip.h"

#include <climits>

namespace rt::audio {

std::shared_ptr<const Clip> Clip::decode(std::span<const std::uint8_t> bytes, Output output, std::string& error) {
    if (bytes.empty() || bytes.size() > INT_MAX) {
        error = bytes.empty() ? "no sound data" : "sound data too large";
        return nullptr;
    }
    if (output == Output::None) return std::make_shared<const Clip>();
    // The final 1 has SDL_mixer free the reader, even when decoding fails.
    ChunkPtr samples(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
    if (!samples) {
        error = Mix_GetError();
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // A frame is one sample for each channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes.
    return std::make_shared<const Clip>(std::move(samples), frequency, channels * SDL_AUDIO_BITSIZE(format) / 8);
}

Clip::Clip(ChunkPtr samples, int frequency, int frameBytes)
    : samples_(std::move(samples)), frequency_(frequency), frameBytes_(frameBytes) {}

double Clip::lengthMs() const { return frequency_ ? double(frames()) * 1000 / frequency_ : 0; }

ChunkPtr Clip::from(double startMs) const {
    // Cut down to a whole frame: 1500 ms at 44100 Hz is frame 66150.
    const std::size_t first = startMs > 0 ? std::size_t(startMs * frequency_ / 1000) : 0;
    if (first >= frames()) return nullptr;
    return ChunkPtr(Mix_QuickLoad_RAW(samples_->abuf + first * frameBytes_, Uint32((frames() - first) * frameBytes_)));
}

}  // namespace rt::audio
