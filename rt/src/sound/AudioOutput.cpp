#include "AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "rt/Trace.h"

namespace rt::audio {

namespace {

// 1024 frames at 44.1 kHz: 23 ms of latency, short enough for effects.
constexpr int BUFFER_FRAMES = 1024;

bool openWith(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (opened && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        opened = false;
    }
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

}  // namespace

Output openAudio() {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (openWith(nullptr)) return Output::Device;
    const std::string reason = SDL_GetError();
    if (openWith("dummy")) {
        trace("Sound: no audio device (" + reason + "), playing silently");
        return Output::Dummy;
    }
    trace("Sound: no audio output (" + reason + "), sounds complete without playing");
    Mix_Quit();
    return Output::None;
}

void closeAudio() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace rt::audio
