/*
 * Drives the sound class against a real SDL mixer and checks the outcome by asking the mixer which
 * channels are busy, rather than by trusting the class's own answers. Sounds are told apart by
 * length, so the fixture writes tones whose lengths all differ and the helpers turn a chunk's byte
 * count back into milliseconds. Loading finishes in later main loop passes, so a test registers or
 * queues sounds, pumps the loop and then looks at the channels. The sound class, the mixer and the
 * main loop are shared by the whole process, and the fixture resets them around each test. A last
 * test without the fixture loads the build's own sound files and checks their lengths.
 */
#include <gtest/gtest.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/core/OSound.h"
#include "game/MainLoopPasses.h"
#include "rt/Files.h"
#include "rt/MainLoop.h"
#include "rt/Random.h"
#include "rt/SoundMixer.h"
#include "rt/Trace.h"
#include "support/TempRoots.h"
#include "support/WavSamples.h"

namespace {

// What the mixer plays now: each channel's sound length in whole milliseconds and its volume.
struct Playing {
    int lengthMs;
    int volume;
    bool operator==(const Playing&) const = default;
};

// Reads the mixer's state without changing it: the -1 passed to Mix_AllocateChannels and
// Mix_Volume asks for the current value. Entries come in channel order.
std::vector<Playing> playing() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    std::vector<Playing> found;
    // A closed mixer counts as silence. Returning here also avoids dividing by a zero rate below.
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return found;
    // The mixer holds a chunk in its output format, not in the file's. At 44100 Hz, stereo and 16
    // bits this gives 44100 * 2 * 2 / 1000 = 176.4 bytes per millisecond, so 14112 bytes are 80
    // ms.
    const double bytesPerMs = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8) / 1000.0;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        // An idle channel can still name its last chunk, which may have been freed, so it is
        // skipped before the chunk is read.
        if (!Mix_Playing(channel)) continue;
        found.push_back({int(std::lround(Mix_GetChunk(channel)->alen / bytesPerMs)), Mix_Volume(channel, -1)});
    }
    return found;
}

std::vector<int> playingLengths() {
    std::vector<int> lengths;
    for (const Playing& play : playing()) lengths.push_back(play.lengthMs);
    return lengths;
}

// Effect classes and music tracks of known lengths, in a temporary application and storage folder.
class OSoundTest : public TempRoots {
protected:
    void SetUp() override {
        TempRoots::SetUp();
        rt::MainLoop::instance().reset();
        // Effects and tracks share no length, so a length alone tells which sound plays and
        // whether it is an effect or music.
        for (int length : {40, 80, 120}) put("app/sounds/T" + std::to_string(length) + ".wav", samples::toneWav(length, 22050, 4000));
        for (int length : {60, 90, 150}) put("storage/track" + std::to_string(length) + ".wav", samples::toneWav(length, 22050, 4000));
    }

    // The sound class lets go first, while the mixer is still open. The mixer's volume goes back
    // to 1 because a test that stops early could leave it muted for the next one.
    void TearDown() override {
        OSound::Reset();
        rt::SoundMixer::setVolume(1);
        rt::SoundMixer::close();
        rt::MainLoop::instance().reset();
        TempRoots::TearDown();
    }

    // A file below the temporary folder that holds "app" and "storage".
    void put(const std::string& path, const std::string& content) const { TempRoots::put(base() / path, content); }

    // Each call makes a new object, so two effects of the same name are still different pointers.
    static OSound::Effect effect(const std::string& name) { return std::make_shared<const SoundClass>(name); }

    // Registers T40, T80 and T120 and waits for them to load.
    std::vector<OSound::Effect> registerTones() {
        // The order fixes the indexes that the tests use: 0 is 40 ms, 1 is 80 ms and 2 is 120 ms.
        std::vector<OSound::Effect> tones = {effect("T40"), effect("T80"), effect("T120")};
        OSound::RegisterEmbedSounds(tones);
        runPasses(1);
        return tones;
    }

    // Waits for the music to play a track and answers its length in milliseconds.
    static int musicPlaying() {
        // A track that never starts gives 0, which matches no tone's length, so the caller's
        // comparison fails instead of front() reading an empty list.
        if (!pumpUntil([] { return OSound::MusicChannel() && !playing().empty(); })) return 0;
        return playingLengths().front();
    }
};

}  // namespace

TEST_F(OSoundTest, PlaysARegisteredEffectAtTheEffectsVolume) {
    const auto tones = registerTones();
    OSound::SoundVolume(0.5);
    EXPECT_TRUE(OSound::PlaySound(tones[1], -1));
    EXPECT_TRUE(OSound::PlaySound(tones[1]));
    // The second play takes a channel of its own instead of cutting off the first. Half of
    // MIX_MAX_VOLUME, 128, is 64.
    EXPECT_EQ(playing(), (std::vector<Playing>{{80, MIX_MAX_VOLUME / 2}, {80, MIX_MAX_VOLUME / 2}}));
    // A T40 is registered, but this is another object with that name, so the name alone is not
    // enough to play it.
    EXPECT_FALSE(OSound::PlaySound(effect("T40")));
    EXPECT_FALSE(OSound::PlaySound(nullptr));
    EXPECT_EQ(playing().size(), 2u);
}

TEST_F(OSoundTest, PlaysNothingAtEffectsVolumeZero) {
    const auto tones = registerTones();
    OSound::SoundVolume(0);
    EXPECT_FALSE(OSound::PlaySound(tones[0]));
    EXPECT_FALSE(OSound::PlaySoundInd(1));
    EXPECT_FALSE(OSound::PlaySoundRandom());
    EXPECT_TRUE(playing().empty());
}

TEST_F(OSoundTest, ClampsIndexesToTheRegisteredList) {
    registerTones();
    struct Case {
        std::function<bool()> play;
        int lengthMs;
    };
    // With three effects the valid indexes are 0 to 2: -3 becomes 0 and 99 becomes 2. The random
    // range 2 to 7 shrinks to 2 alone and -5 to 0 shrinks to 0 alone, so those picks are certain
    // too.
    const Case cases[] = {
        {[] { return OSound::PlaySoundInd(-3); }, 40},          {[] { return OSound::PlaySoundInd(1); }, 80},
        {[] { return OSound::PlaySoundInd(99); }, 120},         {[] { return OSound::PlaySoundRandom(0, 2, 7); }, 120},
        {[] { return OSound::PlaySoundRandom(0, -5, 0); }, 40},
    };
    for (const Case& c : cases) {
        // Stops all channels, so that the list below holds just this case's sound.
        Mix_HaltChannel(-1);
        EXPECT_TRUE(c.play());
        EXPECT_EQ(playingLengths(), std::vector<int>{c.lengthMs});
    }
}

TEST_F(OSoundTest, ARandomEffectNeverPicksTheLastIndexUnlessItIsTheFirst) {
    registerTones();
    // A fixed seed makes the 40 draws repeatable, so the test cannot fail by chance when one of
    // the two lengths is not drawn.
    rt::Random::seed(3);
    std::set<int> picked;
    for (int i = 0; i < 40; ++i) {
        Mix_HaltChannel(-1);
        ASSERT_TRUE(OSound::PlaySoundRandom());
        picked.insert(playingLengths().front());
    }
    // The upper end of the default range is left out: index 2, the 120 ms tone, does not turn up.
    EXPECT_EQ(picked, (std::set<int>{40, 80}));
}

TEST_F(OSoundTest, TheOneTrackPlaysAtTheMusicVolumeAndRepeatsInTheMixerWithoutAGap) {
    OSound::PlayListAdd("app-storage:/track60.wav");
    OSound::PlayMusic();
    EXPECT_EQ(musicPlaying(), 60);
    // No volume was set, so this is the default of 0.3: 128 * 0.3 = 38.4, which rounds to 38.
    EXPECT_EQ(playing().front().volume, std::lround(MIX_MAX_VOLUME * 0.3));
    // Three lengths of the track later the same play still sounds: no pass of the main loop restarted it.
    const auto channel = OSound::MusicChannel();
    // The condition is never met, so this pumps the loop for the full 220 ms.
    pumpUntil([] { return false; }, std::chrono::milliseconds(3 * 60 + 40));
    EXPECT_EQ(OSound::MusicChannel(), channel);
    EXPECT_EQ(playingLengths(), std::vector<int>{60});
    EXPECT_EQ(OSound::PlayList(), std::vector<std::string>{"app-storage:/track60.wav"});
}

TEST_F(OSoundTest, TheFirstPlayAfterSeveralAddsLoadsTheFirstTrack) {
    for (const char* track : {"app-storage:/track150.wav", "app-storage:/track90.wav", "app-storage:/track60.wav"}) {
        OSound::PlayListAdd(track);
    }
    // Adding moves the index to the newest track, and playing steps on from there and wraps. With
    // three tracks it goes from 2 to 0, then to 1.
    EXPECT_EQ(OSound::MusicInd(), 2);
    OSound::PlayMusic();
    EXPECT_EQ(OSound::MusicInd(), 0);
    EXPECT_EQ(musicPlaying(), 150);
    OSound::PlayMusic();
    EXPECT_EQ(OSound::MusicInd(), 1);
    EXPECT_EQ(musicPlaying(), 90);
}

TEST_F(OSoundTest, MusicVolumeZeroStopsTheTrackAndAVolumeAboveZeroStartsItAgain) {
    OSound::PlayListAdd("app-storage:/track150.wav");
    OSound::PlayMusic();
    ASSERT_EQ(musicPlaying(), 150);
    OSound::MusicVolume(0.25);
    EXPECT_EQ(playing().front().volume, MIX_MAX_VOLUME / 4);

    OSound::MusicVolume(0);
    EXPECT_EQ(OSound::MusicChannel(), nullptr);
    EXPECT_TRUE(playing().empty());
    // Asking for music at volume zero must not start it, not even after the passes in which a load
    // could finish.
    OSound::PlayMusic();
    runPasses(2);
    EXPECT_TRUE(playing().empty());

    // Raising the volume is enough to start the track; PlayMusic is not called again.
    OSound::MusicVolume(0.5);
    EXPECT_EQ(musicPlaying(), 150);
    EXPECT_EQ(playing().front().volume, MIX_MAX_VOLUME / 2);
}

TEST_F(OSoundTest, ATrackThatLoadsAfterTheVolumeWentToZeroStaysSilent) {
    OSound::PlayListAdd("app-storage:/track150.wav");
    OSound::PlayMusic();
    // The load is still under way here, so the volume has to be looked at again when it finishes.
    OSound::MusicVolume(0);
    runPasses(2);
    EXPECT_EQ(OSound::MusicChannel(), nullptr);
    EXPECT_TRUE(playing().empty());
}

TEST_F(OSoundTest, MuteSilencesTheMixerAndKeepsBothVolumes) {
    OSound::SoundVolume(0.7);
    OSound::MusicVolume(0.4);
    OSound::Mute(true);
    EXPECT_TRUE(OSound::Mute());
    // Muting works on the mixer's overall volume, which is why the two volumes come back unchanged
    // below.
    EXPECT_EQ(rt::SoundMixer::volume(), 0);
    OSound::Mute(false);
    EXPECT_FALSE(OSound::Mute());
    EXPECT_EQ(rt::SoundMixer::volume(), 1);
    EXPECT_EQ(OSound::SoundVolume(), 0.7);
    EXPECT_EQ(OSound::MusicVolume(), 0.4);
}

TEST_F(OSoundTest, ATrackThatFailsToLoadLeavesThePlayListAndTheNextOnePlays) {
    rt::TraceCapture trace;
    OSound::PlayListAdd("app-storage:/missing.mp3");
    OSound::PlayListAdd("app-storage:/track90.wav");
    OSound::PlayMusic();
    EXPECT_EQ(musicPlaying(), 90);
    EXPECT_EQ(OSound::PlayList(), std::vector<std::string>{"app-storage:/track90.wav"});
    // Removing the failed track at index 0 moves the next one down from 1 to 0, and the index has
    // to follow.
    EXPECT_EQ(OSound::MusicInd(), 0);
}

TEST_F(OSoundTest, APlayListWhoseOnlyTrackFailsEndsEmptyAndSilentUntilATrackIsAdded) {
    rt::TraceCapture trace;
    OSound::PlayListAdd("app-storage:/missing.mp3");
    OSound::PlayMusic();
    ASSERT_TRUE(pumpUntil([] { return OSound::PlayList().empty(); }));
    // With no tracks left the index is -1, from which the next add and play must still reach index
    // 0.
    EXPECT_EQ(OSound::MusicInd(), -1);
    runPasses(2);
    EXPECT_TRUE(playing().empty());

    OSound::PlayListAdd("app-storage:/track60.wav");
    OSound::PlayMusic();
    EXPECT_EQ(musicPlaying(), 60);
}

TEST_F(OSoundTest, AStaleLoadFailureIsIgnored) {
    rt::TraceCapture trace;
    OSound::PlayListAdd("app-storage:/missing.mp3");
    OSound::PlayListAdd("app-storage:/track90.wav");
    OSound::PlayMusic();
    // The second call moves on to index 1 before the first load has reported its failure. That
    // late report must not remove a track or move the index.
    OSound::PlayMusic();
    EXPECT_EQ(musicPlaying(), 90);
    runPasses(2);
    EXPECT_EQ(OSound::PlayList(), (std::vector<std::string>{"app-storage:/missing.mp3", "app-storage:/track90.wav"}));
    EXPECT_EQ(OSound::MusicInd(), 1);
}

// The build's own sounds, in the application directory.
TEST(GeneratedSounds, TheEffectsAreShortAndTheMusicIsALoopOfHalfAMinuteToAMinute) {
    // There is no fixture here, so the test sets up the loop and the folders itself and puts them
    // back at the end.
    rt::MainLoop::instance().reset();
    rt::files::setRoots(ZORBINTH_DATA_DIR, std::filesystem::temp_directory_path());
    std::vector<std::shared_ptr<rt::Sound>> sounds;
    for (int index = 1; index <= 7; ++index) {
        sounds.push_back(SoundClass("UI_OSBubbleBang0" + std::to_string(index)).instantiate());
    }
    auto music = std::make_shared<rt::Sound>();
    music->load(std::filesystem::path(ZORBINTH_DATA_DIR) / "music.mp3");
    sounds.push_back(music);
    // A length above zero shows that a sound has loaded. Without this wait the upper limits below
    // would pass for sounds that never loaded.
    ASSERT_TRUE(
        pumpUntil([&] { return std::all_of(sounds.begin(), sounds.end(), [](auto& s) { return s->length() > 0; }); }));

    for (int index = 0; index < 7; ++index) EXPECT_LT(sounds[index]->length(), 3000) << index + 1;
    // Index 4 is the fifth file, UI_OSBubbleBang05, because the names count from 1.
    EXPECT_LT(sounds[4]->length(), 100) << "the score step repeats fast";
    EXPECT_GT(music->length(), 30'000);
    EXPECT_LT(music->length(), 60'000);
    rt::SoundMixer::close();
    rt::files::setRoots({}, {});
}
