#pragma once
// The global mixer: a volume of our own, 0 to 1 (1 at start), that multiplies the volume of every
// channel, those playing now and those started later; music is played as a Sound, so it covers music.
//
// The audio device opens with the first sound loaded or played: the system's default output, else SDL's
// dummy driver (everything works, silently; one trace line). If neither opens, sounds load without being
// decoded (length 0) and every channel completes on the next main-loop pass (one trace line).
//
// Mixing runs on 16 channels at first and grows, doubling, to 256 when all are busy; beyond that
// Sound::play returns null.
namespace rt {

class SoundMixer {
public:
    static double volume();
    static void setVolume(double volume);

    // Stops every channel (no soundComplete) and closes the audio device; it opens again when needed.
    // The host calls it before it quits SDL.
    static void close();
};

}  // namespace rt
