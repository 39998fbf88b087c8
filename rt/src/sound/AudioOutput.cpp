#include "AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <string>

#include "rt/Trace.h"

namespace rt::audio {

namespace {

// 1024 frames at 44.1 kHz: 23 ms of latency, short enough for effects.
constexpr int BUFFER_FRAMES = 1024;

// ALSA writes its own diagnostics to stderr while it looks for a device: eight lines ("ALSA lib ...
// Unknown PCM default") when there is none, where our one trace line already says why (SDL's error
// carries ALSA's reason). While a QuietAlsa lives, ALSA's error lines are dropped. SDL loads ALSA at run
// time, so it is reached the same way; with another driver ALSA is not loaded and nothing changes.
class QuietAlsa {
public:
    QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD)) {
        if (!library_) return;
        setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&drop);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);  // ALSA's own handler again
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void drop(const char*, int, const char*, int, const char*, ...) {}

    void* library_;
    SetHandler setHandler_ = nullptr;
};

bool openDevice() {
    QuietAlsa quiet;
    return Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, BUFFER_FRAMES) == 0;
}

bool openWith(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (opened && !openDevice()) {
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
