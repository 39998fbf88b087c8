/*
 * Plays short generated tones through SDL_mixer and checks loading, completion, volume, stopping
 * and the fallback driver. Sound and SoundChannel report through events that are delivered in main
 * loop passes, so the tests pump the loop and wait in real time for a tone to end. The mixer and
 * the loop are shared by the whole process, and the fixture restores the volume, closes the mixer
 * and resets the loop after every test. Where the public interface does not show enough, tests ask
 * SDL's own channels.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "rt/MainLoop.h"
#include "rt/Sound.h"
#include "rt/SoundMixer.h"
#include "rt/Trace.h"
#include "rt/Value.h"
#include "support/WavSamples.h"

using namespace std::chrono_literals;

namespace {

// The SDL mixing channels playing now.
std::vector<int> playingChannels() {
    std::vector<int> playing;
    // An argument of -1 only asks for the number of channels; another value would change it.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        if (Mix_Playing(channel)) playing.push_back(channel);
    return playing;
}

class SoundTest : public testing::Test {
protected:
    void SetUp() override { rt::MainLoop::instance().reset(); }

    void TearDown() override {
        rt::SoundMixer::setVolume(1);
        rt::SoundMixer::close();
        rt::MainLoop::instance().reset();
    }

    // Runs loop passes until `done` holds or the limit passes; whether it held.
    static bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 2s) {
        // The tones play in real time, so the wait is measured on a steady clock. Passing a
        // condition that is always false turns this into a plain wait that still runs the loop.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            rt::MainLoop::instance().runPass();
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    static std::shared_ptr<rt::Sound> loadedSound(int milliseconds) {
        auto sound = std::make_shared<rt::Sound>();
        bool complete = false;
        sound->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { complete = true; });
        const auto wav = samples::toneWav(milliseconds);
        sound->loadBytes(rt::Bytes(wav.begin(), wav.end()));
        EXPECT_TRUE(pumpUntil([&] { return complete; }));
        // The listener refers to the local flag, which is gone after the return, so it must be
        // removed before the sound is handed out.
        sound->removeAllEventListeners();
        return sound;
    }

    // Counts soundComplete events of the channel and notes the thread they arrive on.
    struct Completion {
        // The listener captures this, so a Completion must not be copied or moved, and must be
        // alive while its channel can still report.
        explicit Completion(rt::SoundChannel& channel) {
            channel.addEventListener(rt::Event::SOUND_COMPLETE, [this](rt::Event&) {
                ++count;
                thread = std::this_thread::get_id();
            });
        }
        int count = 0;
        std::thread::id thread;
    };
};

TEST_F(SoundTest, LoadsAFileAndReportsCompleteOnALaterPass) {
    const auto path = std::filesystem::path(testing::TempDir()) / "zorbinth-tone.wav";
    const std::string tone = samples::toneWav(60);
    const rt::Bytes wav(tone.begin(), tone.end());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // load() opens the file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));

    auto sound = std::make_shared<rt::Sound>();
    int completes = 0;
    sound->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ++completes; });
    sound->load(path);
    EXPECT_EQ(completes, 0);
    rt::MainLoop::instance().runPass();
    EXPECT_EQ(completes, 1);
    // The length is in milliseconds; one is allowed for rounding to whole samples.
    EXPECT_NEAR(sound->length(), 60, 1);
    std::filesystem::remove(path);
}

TEST_F(SoundTest, PlayEndsWithSoundCompleteOnTheMainThread) {
    auto sound = loadedSound(50);
    auto channel = sound->play();
    ASSERT_TRUE(channel);
    Completion completion(*channel);
    EXPECT_TRUE(pumpUntil([&] { return completion.count > 0; }));
    // SDL_mixer mixes on a thread of its own, so this shows that the event was handed over to the
    // loop's thread before it was sent.
    EXPECT_EQ(completion.thread, std::this_thread::get_id());
    EXPECT_EQ(channel->position(), sound->length());
    // Keeps the loop running for another 30 ms to catch a second event for the same play.
    pumpUntil([] { return false; }, 30ms);
    EXPECT_EQ(completion.count, 1);
}

TEST_F(SoundTest, AChannelMayStartTheNextPlayFromItsSoundComplete) {
    auto sound = loadedSound(30);
    int completes = 0;
    // The function captures itself by reference, so a handler can call it again. The local channel
    // pointer is dropped when the call returns, so the play has to go on and report its end
    // without the caller holding it. The counter stops the chain after three plays.
    std::function<void()> playNext = [&] {
        auto channel = sound->play();
        ASSERT_TRUE(channel);
        channel->addEventListener(rt::Event::SOUND_COMPLETE, [&](rt::Event&) {
            if (++completes < 3) playNext();
        });
    };
    playNext();
    EXPECT_TRUE(pumpUntil([&] { return completes == 3; }));
}

TEST_F(SoundTest, UnreadableDataReportsAnIoError) {
    struct Case {
        const char* name;
        std::function<void(rt::Sound&)> load;
    };
    const std::string garbage = "RIFF\x10\0\0\0WAVEfmt nonsense";
    const Case cases[] = {
        {"corrupt bytes", [&](rt::Sound& s) { s.loadBytes({reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()}); }},
        {"no bytes", [](rt::Sound& s) { s.loadBytes({}); }},
        {"missing file", [](rt::Sound& s) { s.load("/nonexistent/zorbinth/tone.wav"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::TraceCapture trace;
        auto sound = std::make_shared<rt::Sound>();
        int errors = 0;
        sound->addEventListener(rt::Sound::IO_ERROR, [&](rt::Event&) { ++errors; });
        sound->addEventListener(rt::Event::COMPLETE, [&](rt::Event&) { ADD_FAILURE() << "complete"; });
        c.load(*sound);
        // A single pass delivers the error, exactly once, for a file as well as for bytes.
        rt::MainLoop::instance().runPass();
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(sound->errorText().empty());
        EXPECT_TRUE(trace.contains("Sound: "));
        // A sound that failed to load can still be asked to play; it answers with null instead of
        // a silent channel.
        EXPECT_EQ(sound->play(), nullptr);
    }
}

TEST_F(SoundTest, PlaysOfOneSoundOverlapAndMoreChannelsAreAddedWhenAllAreBusy) {
    // The tone must be long enough for the first play to be still running when the twentieth
    // starts.
    auto sound = loadedSound(150);
    std::vector<std::shared_ptr<rt::SoundChannel>> channels;
    std::vector<std::unique_ptr<Completion>> completions;
    for (int i = 0; i < 20; ++i) {
        channels.push_back(sound->play());
        ASSERT_TRUE(channels.back()) << "play " << i;
        // Held by pointer because the vector moves its elements as it grows, while the listeners
        // keep the address.
        completions.push_back(std::make_unique<Completion>(*channels.back()));
    }
    EXPECT_EQ(playingChannels().size(), 20u);
    // SDL_mixer starts with 8 channels unless told otherwise, so 20 plays at once need more to be
    // allocated.
    EXPECT_GE(Mix_AllocateChannels(-1), 20);
    EXPECT_TRUE(pumpUntil([&] {
        return std::all_of(completions.begin(), completions.end(), [](auto& c) { return c->count == 1; });
    }));
}

TEST_F(SoundTest, MixerVolumeCoversChannelsPlayingAndStartedLater) {
    auto sound = loadedSound(300);
    rt::SoundMixer::setVolume(0.5);
    auto channel = sound->play(0, 0, {0.5, 0});
    ASSERT_TRUE(channel);
    const auto playing = playingChannels();
    ASSERT_EQ(playing.size(), 1u);
    // The two volumes multiply: 0.5 of the mixer times 0.5 of the channel is a quarter, 32 of
    // SDL's 128.
    EXPECT_EQ(Mix_Volume(playing[0], -1), MIX_MAX_VOLUME / 4);
    rt::SoundMixer::setVolume(1);
    // Raising the mixer volume reaches the channel already playing, which keeps its own 0.5 and so
    // goes to 64.
    EXPECT_EQ(Mix_Volume(playing[0], -1), MIX_MAX_VOLUME / 2);
    channel->setSoundTransform({0.25, -1});
    // Only the volume of 0.25 counts here; the pan of -1 does not change what Mix_Volume reports.
    EXPECT_EQ(Mix_Volume(playing[0], -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(rt::SoundMixer::volume(), 1);
}

TEST_F(SoundTest, StopEndsThePlayWithoutSoundComplete) {
    auto sound = loadedSound(60);
    auto channel = sound->play();
    ASSERT_TRUE(channel);
    Completion completion(*channel);
    channel->stop();
    const double stoppedAt = channel->position();
    EXPECT_LT(stoppedAt, sound->length());
    EXPECT_TRUE(playingChannels().empty());
    // Waits for twice the length of the tone, so a completion that was merely late would be seen.
    pumpUntil([] { return false; }, 120ms);
    EXPECT_EQ(completion.count, 0);
    EXPECT_EQ(channel->position(), stoppedAt);
}

TEST_F(SoundTest, WithoutTheSelectedOutputFallsBackToTheDummyDriverWithOneTraceLine) {
    // An open device would go on being used, so it is closed first and the next sound has to open
    // one under the changed variable.
    rt::SoundMixer::close();
    // Copied into a string because the pointer may no longer be valid once the variable is
    // changed.
    const std::string selected = SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    rt::TraceCapture trace;
    auto sound = loadedSound(40);
    auto channel = sound->play();
    if (selected.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", selected.c_str(), 1);

    // Loading and playing both happen after the failure, yet it is traced once.
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_TRUE(trace.contains("playing silently"));
    EXPECT_NEAR(sound->length(), 40, 1);
    ASSERT_TRUE(channel);
    Completion completion(*channel);
    // The dummy driver still consumes audio at its normal pace, so the play ends and reports as
    // usual.
    EXPECT_TRUE(pumpUntil([&] { return completion.count > 0; }));
}

}  // namespace
