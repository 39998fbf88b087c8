#pragma once
// The game's sound effects and music, and the global mute: a static class.
//
// Effects are embedded sounds (SoundClass) registered once, in a fixed order; each class has one sound
// object, played from its start at the effects volume once per call, plays of one effect overlapping.
// At effects volume 0 nothing plays and the play calls answer false.
//
// Music is a play list of track addresses (files by address, rt/Files.h: "music.mp3" lies in the
// application directory). PlayMusic loads the next track of the list and, once it has loaded, plays
// it at the music volume and again from its start each time it ends; the list moves on only with the
// next PlayMusic. Only the newest load can start playback: a failure reported by an earlier load is
// ignored. A track that fails to load leaves the list for the rest of the run and the next one is
// tried. Music volume 0 stops the track; a volume above 0 while no track plays starts PlayMusic.
//
// Volumes run from 0 to 1 (effects 0.5 and music 0.3 at first); the game state stores them. The mute
// is the mixer's volume, 0 or 1 (rt/SoundMixer.h): it changes neither volume and is not stored. The
// desktop has no host bridge through which a host could call "SetMuteOn" and "SetMuteOff" by name, so
// no host functions are registered.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SoundClass.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"

class OSound {
public:
    using Effect = std::shared_ptr<const SoundClass>;

    static double SoundVolume() { return iSoundVolume; }
    // Effects already playing keep their volume.
    static void SoundVolume(double volume) { iSoundVolume = volume; }
    static double MusicVolume() { return iMusicVolume; }
    static void MusicVolume(double volume);

    // Makes one sound object per class; answers true.
    static bool RegisterEmbedSounds(std::vector<Effect> sounds);
    // Pan -1 left to 1 right. Answers whether the class is registered (false at effects volume 0).
    static bool PlaySound(const Effect& sound, double pan = 0);
    // The index is clamped to the registered list.
    static bool PlaySoundInd(int index, double pan = 0);
    // The class at int(first + (last - first) * r) for a uniform r in [0, 1), both ends clamped to the
    // list and a negative last meaning the list's last.
    static bool PlaySoundRandom(double pan = 0, int first = 0, int last = -1);

    static void PlayMusic();
    static void StopMusic();
    // The index stays as it was.
    static void PlayListClear() { iMusicPlayList.clear(); }
    // Points the index at the new last entry, so that the next PlayMusic starts from the first.
    static void PlayListAdd(std::string address);
    // Starts decoding the track at that address ahead of its first play (rt::Sound::preload), so that
    // loading it later costs no frame; an address that names no file is ignored.
    static void PreloadTrack(const std::string& address);

    static bool Mute();
    static void Mute(bool mute);

    // The play list, the index of its current track, and the channel of the playing track (null while
    // none plays).
    static const std::vector<std::string>& PlayList() { return iMusicPlayList; }
    static int MusicInd() { return iMusicInd; }
    static const std::shared_ptr<rt::SoundChannel>& MusicChannel() { return iMusicChannel; }

    // Stops the music, forgets the effects and the play list and restores the first volumes (test
    // isolation).
    static void Reset();

private:
    static void LoadTrack(const std::string& address);
    static void OnMusicFailed(const std::string& address);
    static void PlayTrack();

    static inline std::vector<Effect> iSoundsObjects;
    // Weak keys: the map keeps no class alive.
    static inline std::map<std::weak_ptr<const SoundClass>, std::shared_ptr<rt::Sound>, std::owner_less<>> iSounds;
    static inline std::shared_ptr<rt::Sound> iMusic;
    static inline std::shared_ptr<rt::SoundChannel> iMusicChannel;
    static inline double iSoundVolume = 0.5;
    static inline std::vector<std::string> iMusicPlayList;
    static inline int iMusicInd = 0;
    static inline double iMusicVolume = 0.3;
};
