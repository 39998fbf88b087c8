#include "engine/core/OSound.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

#include "rt/Files.h"
#include "rt/Random.h"
#include "rt/SoundMixer.h"

namespace {

// The count must be at least 1, as std::clamp needs its upper bound not to lie below the lower
// one; callers test for an empty list first. With four entries, 9 becomes 3 and -2 becomes 0.
int clampedIndex(int index, std::size_t count) { return std::clamp(index, 0, static_cast<int>(count) - 1); }

// The file a track's address names; none for an address that names no file (a load cannot start, which
// is ignored).
std::optional<std::filesystem::path> trackFile(const std::string& address) {
    const auto file = rt::files::parseAddress(address);
    if (!file || !rt::files::isConfinedPath(file->second)) return std::nullopt;
    return rt::files::rootPath(file->first) / file->second;
}

}  // namespace

void OSound::MusicVolume(double volume) {
    // Stored first, because PlayMusic reads it and does nothing at 0. Going to 0 and back up
    // therefore resumes with the following track, not the stopped one.
    iMusicVolume = volume;
    if (!iMusicChannel) {
        if (volume > 0) PlayMusic();
    } else if (volume == 0) {
        StopMusic();
    } else {
        iMusicChannel->setSoundTransform({volume, iMusicChannel->soundTransform().pan});
    }
}

bool OSound::RegisterEmbedSounds(std::vector<Effect> sounds) {
    iSoundsObjects = std::move(sounds);
    // Earlier entries of the map stay, so effects registered before can still be played by class,
    // though no longer by index.
    for (const Effect& sound : iSoundsObjects) iSounds[sound] = sound->instantiate();
    return true;
}

bool OSound::PlaySound(const Effect& sound, double pan) {
    if (iSoundVolume == 0) return false;
    const auto found = iSounds.find(sound);
    if (found == iSounds.end()) return false;
    found->second->play(0, 0, {iSoundVolume, pan});
    return true;
}

bool OSound::PlaySoundInd(int index, double pan) {
    if (iSoundVolume == 0 || iSoundsObjects.empty()) return false;
    return PlaySound(iSoundsObjects[clampedIndex(index, iSoundsObjects.size())], pan);
}

bool OSound::PlaySoundRandom(double pan, int first, int last) {
    if (iSoundVolume == 0 || iSoundsObjects.empty()) return false;
    const int count = static_cast<int>(iSoundsObjects.size());
    first = clampedIndex(first, count);
    last = clampedIndex(last < 0 ? count - 1 : last, count);
    // With five effects and the default range, r = 0.5 gives int(0 + 4 * 0.5) = 2. A first above
    // last also works: 3 and 1 with r = 0.5 give 2.
    const int index = static_cast<int>(first + (last - first) * rt::Random::random());
    return PlaySound(iSoundsObjects[index], pan);
}

void OSound::PlayMusic() {
    if (iMusicVolume == 0 || iMusicPlayList.empty()) return;
    StopMusic();
    // With three tracks, index 2 wraps to 0; a single track is loaded again. An index left over
    // from a longer list wraps too.
    iMusicInd = iMusicInd + 1 >= static_cast<int>(iMusicPlayList.size()) ? 0 : iMusicInd + 1;
    LoadTrack(iMusicPlayList[iMusicInd]);
}

// Replacing the sound object drops the earlier load: a sound's events reach nobody once its owner lets
// it go, so only the newest load can report.
void OSound::LoadTrack(const std::string& address) {
    iMusic = std::make_shared<rt::Sound>();
    iMusic->addEventListener(rt::Event::COMPLETE, [](rt::Event&) {
        if (iMusicVolume == 0) return;
        iMusic->removeAllEventListeners();
        PlayTrack();
    });
    iMusic->addEventListener(rt::Sound::IO_ERROR, [address](rt::Event&) { OnMusicFailed(address); });
    if (auto file = trackFile(address)) iMusic->load(*file);
}

void OSound::PreloadTrack(const std::string& address) {
    if (auto file = trackFile(address)) rt::Sound::preload(*file);
}

void OSound::OnMusicFailed(const std::string& address) {
    const auto failed = std::find(iMusicPlayList.begin(), iMusicPlayList.end(), address);
    if (failed != iMusicPlayList.end()) iMusicPlayList.erase(failed);
    // The size is cast before subtracting, so an emptied list gives -1 and no huge unsigned
    // number. PlayMusic then returns at once, which ends the chain of retries.
    iMusicInd = std::min(iMusicInd, static_cast<int>(iMusicPlayList.size()) - 1);
    PlayMusic();
}

// The mixer itself repeats the track, so that its end flows into its start without the gap that a new
// start from the main loop would leave; the channel keeps the music volume of the moment. Should the
// repeats ever run out, the track starts again.
void OSound::PlayTrack() {
    constexpr int repeatsInTheMixer = std::numeric_limits<int>::max();
    iMusicChannel = iMusic->play(0, repeatsInTheMixer, {iMusicVolume, 0});
    if (iMusicChannel) iMusicChannel->addEventListener(rt::Event::SOUND_COMPLETE, [](rt::Event&) { PlayTrack(); });
}

void OSound::StopMusic() {
    if (!iMusicChannel) return;
    iMusicChannel->stop();
    iMusicChannel.reset();
}

void OSound::PlayListAdd(std::string address) {
    iMusicPlayList.push_back(std::move(address));
    iMusicInd = static_cast<int>(iMusicPlayList.size()) - 1;
}

bool OSound::Mute() { return rt::SoundMixer::volume() == 0; }

void OSound::Mute(bool mute) { rt::SoundMixer::setVolume(mute ? 0 : 1); }

// The mixer's mute is not touched.
void OSound::Reset() {
    StopMusic();
    iMusic.reset();
    iSoundsObjects.clear();
    iSounds.clear();
    iMusicPlayList.clear();
    iMusicInd = 0;
    iSoundVolume = 0.5;
    iMusicVolume = 0.3;
}
