// Writes the game's sounds: the seven effects as WAV files into a folder, and the music as one WAV
// file for the build to encode.
//   soundgen <effects folder> <music.wav>
#include <cstdio>
#include <filesystem>

#include "Effects.h"
#include "Music.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <effects folder> <music.wav>\n");
        return 2;
    }
    const std::filesystem::path effectsFolder = argv[1];
    std::filesystem::create_directories(effectsFolder);
    for (const soundgen::Effect& effect : soundgen::makeEffects()) {
        if (!soundgen::writeWav(effectsFolder / (effect.name + ".wav"), {effect.samples})) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", effect.name.c_str());
            return 1;
        }
    }
    const soundgen::Stereo music = soundgen::makeMusic();
    if (!soundgen::writeWav(argv[2], {music.left, music.right})) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
