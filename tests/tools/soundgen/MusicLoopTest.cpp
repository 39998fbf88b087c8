// The shipped music as the game hears it: decoded by SDL_mixer, as the sound runtime decodes every
// sound, and played again from its start each time it ends.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>

namespace {

constexpr double silentBelow = -50;  // dBFS

// Full scale, 32768, is 0 dB and half of it about -6 dB. The floor of 1e-12 keeps the logarithm
// finite for pure silence.
double dbfs(double rms) { return 20 * std::log10(std::max(rms, 1e-12) / 32768.0); }

class MusicLoop : public testing::Test {
protected:
    void SetUp() override {
        // The driver is chosen when the audio subsystem starts, so the hint has to come first; the
        // dummy driver needs no sound device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Mix_LoadWAV converts to the format opened here, which is why the samples can be read as
        // interleaved 16-bit stereo.
        ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        const std::filesystem::path music = std::filesystem::path(ZORBINTH_DATA_DIR) / "music.mp3";
        chunk_ = Mix_LoadWAV(music.c_str());
        ASSERT_NE(chunk_, nullptr) << Mix_GetError();
        // A view into the chunk's own buffer, valid until TearDown frees it; `alen` counts bytes.
        samples_ = {reinterpret_cast<const std::int16_t*>(chunk_->abuf), chunk_->alen / sizeof(std::int16_t)};
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when there may be no chunk.
        if (chunk_) Mix_FreeChunk(chunk_);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    std::size_t frames() const { return samples_.size() / 2; }
    std::size_t framesIn(double ms) const { return static_cast<std::size_t>(ms * MIX_DEFAULT_FREQUENCY / 1000); }

    // The level of `count` frames from `first` on, the loop played again after its end.
    double levelOf(std::size_t first, std::size_t count) const {
        double energy = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Wraps past the end: with `first` 10 frames before it, i = 10 reads frame 0. Both
            // `count` and the music's length must be above zero.
            const std::size_t frame = (first + i) % frames();
            for (int channel = 0; channel < 2; ++channel) energy += std::pow(samples_[2 * frame + channel], 2);
        }
        return dbfs(std::sqrt(energy / (2.0 * count)));
    }

    Mix_Chunk* chunk_ = nullptr;
    std::span<const std::int16_t> samples_;
};

}  // namespace

TEST_F(MusicLoop, StartsAtOnceWithoutTheEncodersPadding) {
    // The inverse of dbfs(): 10^(-50 / 20) x 32768 is about 104.
    const double threshold = 32768 * std::pow(10, silentBelow / 20);
    std::size_t run = 0, longest = 0;
    for (std::size_t frame = 0; frame < framesIn(500); ++frame) {
        const bool quiet = std::abs(samples_[2 * frame]) < threshold && std::abs(samples_[2 * frame + 1]) < threshold;
        run = quiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, framesIn(5)) << "frames below " << silentBelow << " dBFS in a row in the first 500 ms";
    // 16 bars of 4 beats at 0.6 s each last 38.4 s.
    EXPECT_NEAR(frames(), framesIn(38400), framesIn(2)) << "the 16 bars at 100 beats a minute, nothing added";
}

TEST_F(MusicLoop, ItsEndRunsIntoItsStartAtTheLoopsOwnLevel) {
    const double average = levelOf(0, frames());
    for (const double ms : {50.0, 300.0}) {
        // The window straddles the seam, half before and half after. A silent half would lower its
        // level by only about 3 dB, within the tolerance, so the end is also measured alone.
        EXPECT_NEAR(levelOf(frames() - framesIn(ms), 2 * framesIn(ms)), average, 6) << ms << " ms either side";
        EXPECT_NEAR(levelOf(frames() - framesIn(ms), framesIn(ms)), average, 6) << "the last " << ms << " ms";
    }
}
