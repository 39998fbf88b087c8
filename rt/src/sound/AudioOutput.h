#pragma once
// Opening and closing SDL's audio and SDL_mixer's device.
namespace rt::audio {

enum class Output {
    Device,  // the output the environment selects (SDL_AUDIODRIVER, else the system's default)
    Dummy,   // SDL's dummy driver: mixing runs, nothing is heard
    None,    // no audio at all
};

// Tries the selected output, then the dummy driver; each fallback writes one trace line.
Output openAudio();
void closeAudio();

}  // namespace rt::audio
