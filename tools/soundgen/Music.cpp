#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "Instruments.h"
#include "Reverb.h"

namespace soundgen {
namespace {

constexpr double kBeatSeconds = 0.6;
constexpr double kEighthSeconds = kBeatSeconds / 2;
constexpr double kBarSeconds = 4 * kBeatSeconds;
constexpr int kBars = 16;
constexpr double kLoopSeconds = kBars * kBarSeconds;

// One chord per bar.
constexpr std::array<const char*, kBars> kChords = {"C", "Am", "F",  "G",  "C",  "Am", "Dm", "G",
                                                    "F", "G",  "Em", "Am", "Dm", "G",  "C",  "G"};

// The tune, bar by bar: a note (letter, optional sharp or flat, octave) or "r" for a rest, then ":"
// and its length in eighths.
constexpr std::array<const char*, kBars> kMelody = {
    "E5:1 G5:1 A5:1 G5:1 E5:2 C5:2", "D5:1 E5:1 C5:1 A4:1 C5:4",
    "A4:1 C5:1 F5:1 E5:1 D5:2 C5:2", "D5:3 E5:1 D5:2 r:2",
    "E5:1 G5:1 A5:1 G5:1 E5:2 G5:2", "A5:1 C6:1 B5:1 A5:1 E5:4",
    "F5:1 E5:1 D5:1 F5:1 A5:2 G5:2", "G5:3 F5:1 D5:2 r:2",
    "C6:2 A5:1 C6:1 F5:2 A5:2",      "B5:2 G5:1 B5:1 D6:4",
    "E5:1 G5:1 B5:1 G5:1 E5:2 B4:2", "C5:1 E5:1 A5:2 G5:2 E5:2",
    "F5:1 A5:1 D6:1 A5:1 F5:2 D5:2", "D5:1 G5:1 B5:1 D6:1 C6:2 B5:2",
    "C6:3 G5:1 E5:2 C5:2",           "D5:2 B4:1 D5:1 G4:2 B4:1 D5:1",
};

int pitchClass(char letter) {
    constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return kClasses[letter - 'A'];
}

// "E5" -> 76; "Bb4" -> 70.
int midiNote(const std::string& name) {
    int semitone = pitchClass(name[0]);
    std::size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    if (name[at] == 'b') --semitone, ++at;
    return 12 * (std::stoi(name.substr(at)) + 1) + semitone;
}

// The note moved by whole octaves into the octave from `lowest` up.
int inOctaveFrom(int note, int lowest) { return lowest + ((note - lowest) % 12 + 12) % 12; }

// "Am": the chord's root, third and fifth, each in the octave from `lowest` up.
std::array<int, 3> triad(const std::string& chord, int lowest) {
    const int root = pitchClass(chord[0]);
    const int third = chord.size() > 1 && chord[1] == 'm' ? 3 : 4;
    return {inOctaveFrom(root, lowest), inOctaveFrom(root + third, lowest), inOctaveFrom(root + 7, lowest)};
}

class Arrangement {
public:
    // Adds a note at a stereo position (-1 left to 1 right), with part of it sent to the room.
    void place(const Samples& note, double atSeconds, double gain, double pan, double send) {
        const double angle = (pan + 1) * std::numbers::pi / 4;
        mixInto(mix_.left, note, atSeconds, gain * std::cos(angle));
        mixInto(mix_.right, note, atSeconds, gain * std::sin(angle));
        mixInto(send_, note, atSeconds, gain * send);
    }

    // The room's tail added, the overhang folded onto the start, the level set. The fold makes the
    // loop's last sample run on into its first, so the ends need no ramp.
    Stereo finish() {
        const Room room{0.8, 0.4, 2.0};
        mixInto(mix_.left, reverb(send_, room, 0), 0, 0.7);
        mixInto(mix_.right, reverb(send_, room, 1), 0, 0.7);
        for (Samples* channel : {&mix_.left, &mix_.right}) foldOntoLoop(*channel);
        normaliseTogether(0.85);
        return std::move(mix_);
    }

private:
    static void foldOntoLoop(Samples& channel) {
        const std::size_t loop = sampleCount(kLoopSeconds);
        channel.resize(std::max(channel.size(), loop), 0.0f);
        for (std::size_t i = loop; i < channel.size(); ++i) channel[i % loop] += channel[i];
        channel.resize(loop);
    }

    void normaliseTogether(double peak) {
        float largest = 0;
        for (const Samples* channel : {&mix_.left, &mix_.right}) {
            for (float sample : *channel) largest = std::max(largest, std::abs(sample));
        }
        const auto scale = static_cast<float>(peak / largest);
        for (Samples* channel : {&mix_.left, &mix_.right}) {
            for (float& sample : *channel) sample *= scale;
        }
    }

    Stereo mix_;
    Samples send_;
};

void addMelody(Arrangement& music) {
    for (int bar = 0; bar < kBars; ++bar) {
        std::istringstream notes(kMelody[bar]);
        double at = bar * kBarSeconds;
        for (std::string token; notes >> token;) {
            const std::size_t colon = token.find(':');
            const int eighths = std::stoi(token.substr(colon + 1));
            const std::string name = token.substr(0, colon);
            if (name != "r") {
                music.place(bell(noteFrequency(midiNote(name)), 0.3 + 0.12 * eighths), at, 0.42, -0.15, 0.5);
            }
            at += eighths * kEighthSeconds;
        }
    }
}

void addHarmony(Arrangement& music) {
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * kBarSeconds;
        const std::string chord = kChords[bar];
        // Pad: the chord held through the bar.
        for (int note : triad(chord, 55)) music.place(pad(noteFrequency(note), kBarSeconds), start, 0.13, 0, 0.3);
        // Arpeggio in eighths: up the chord to the octave and back down.
        const std::array<int, 3> tones = triad(chord, 60);
        const int arpeggio[8] = {tones[0], tones[1], tones[2], tones[0] + 12, tones[2], tones[1], tones[0], tones[1]};
        for (int i = 0; i < 8; ++i) {
            music.place(pluck(noteFrequency(arpeggio[i]), 0.22), start + i * kEighthSeconds, 0.2, 0.35, 0.4);
        }
        // Bass: root, fifth on the and of two, root, and on four the fifth below.
        const int root = inOctaveFrom(pitchClass(chord[0]), 36);
        music.place(bass(noteFrequency(root), 1.4 * kBeatSeconds), start, 0.38, 0, 0);
        music.place(bass(noteFrequency(root + 7), 0.4 * kBeatSeconds), start + 1.5 * kBeatSeconds, 0.3, 0, 0);
        music.place(bass(noteFrequency(root), 0.9 * kBeatSeconds), start + 2 * kBeatSeconds, 0.34, 0, 0);
        music.place(bass(noteFrequency(root + 7 - 12), 0.9 * kBeatSeconds), start + 3 * kBeatSeconds, 0.3, 0, 0);
    }
}

void addPercussion(Arrangement& music) {
    Noise noise(11);
    const Samples drum = kick();
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * kBarSeconds;
        music.place(drum, start, 0.32, 0, 0);
        music.place(drum, start + 2 * kBeatSeconds, 0.26, 0, 0);
        for (int i = 0; i < 8; ++i) {
            const bool offBeat = i % 2 == 1;
            music.place(shaker(noise, offBeat ? 0.03 : 0.015), start + i * kEighthSeconds, offBeat ? 0.12 : 0.06, 0.4,
                        0.2);
        }
    }
}

}  // namespace

Stereo makeMusic() {
    Arrangement music;
    addMelody(music);
    addHarmony(music);
    addPercussion(music);
    return music.finish();
}

}  // namespace soundgen
