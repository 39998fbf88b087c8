/*
 * Turns a file or a byte buffer into a shared clip and plays it on mixer channels. Loading ends in
 * a task posted to the main loop, which stores the clip and dispatches the event; until the first
 * such task has run, play() returns null and length() is 0. A preload decodes on another thread,
 * and the next load of that path takes over its result.
 */
#include "rt/Sound.h"

#include <algorithm>
#include <cassert>
#include <future>
#include <map>
#include <mutex>

#include "Clip.h"
#include "Mixer.h"
#include "files/WholeFile.h"
#include "rt/IOErrorEvent.h"
#include "rt/MainLoop.h"
#include "rt/Trace.h"

namespace rt {

namespace {

struct Decoded {
    std::shared_ptr<const audio::Clip> clip;
    std::string error;
};

constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

// Runs on the preloading thread, so it touches neither a Sound nor the mixer: the output comes in
// as an argument.
Decoded decodeFile(const std::filesystem::path& file, audio::Output output) {
    auto read = readWholeFile(file, MAX_FILE_BYTES);
    if (!read.bytes) return {nullptr, read.error};
    Decoded decoded;
    decoded.clip = audio::Clip::decode(*read.bytes, output, decoded.error);
    return decoded;
}

// The files being decoded ahead, until their load.
struct Preloads {
    std::mutex mutex;
    std::map<std::filesystem::path, std::future<Decoded>> files;
};

Preloads& preloads() {
    static Preloads shared;
    return shared;
}

}  // namespace

void Sound::preload(const std::filesystem::path& file) {
    const audio::Output output = audio::Mixer::instance().output();
    auto& ahead = preloads();
    std::lock_guard lock(ahead.mutex);
    // Paths are compared as written, so "a.ogg" and "./a.ogg" are decoded separately.
    if (!ahead.files.contains(file)) ahead.files.emplace(file, std::async(std::launch::async, decodeFile, file, output));
}

void Sound::load(const std::filesystem::path& file) {
    std::future<Decoded> ahead;
    {
        auto& all = preloads();
        std::lock_guard lock(all.mutex);
        if (auto found = all.files.find(file); found != all.files.end()) {
            // A preload serves one load; a later load of the same path reads the file again.
            ahead = std::move(found->second);
            all.files.erase(found);
        }
    }
    if (ahead.valid()) {
        // Blocks until the decoding is done, with the mutex already released so that other
        // preloads can go on.
        Decoded decoded = ahead.get();
        return report(std::move(decoded.clip), std::move(decoded.error));
    }
    auto read = readWholeFile(file, MAX_FILE_BYTES);
    if (!read.bytes) return report(nullptr, read.error);
    loadBytes(*read.bytes);
}

void Sound::loadBytes(std::span<const std::uint8_t> bytes) {
    std::string error;
    auto clip = audio::Clip::decode(bytes, audio::Mixer::instance().output(), error);
    report(std::move(clip), std::move(error));
}

double Sound::length() const { return clip_ ? clip_->lengthMs() : 0; }

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform) {
    if (!clip_) return nullptr;
    std::shared_ptr<SoundChannel> channel(new SoundChannel(clip_->lengthMs(), startMs, std::max(1, loops), transform));
    // The callback owns the channel object, which therefore lives until the play ends even when
    // the caller drops it.
    auto ticket = audio::Mixer::instance().start(clip_, startMs, std::max(1, loops), transform,
                                                 [channel] { channel->finish(); });
    if (!ticket) return nullptr;
    channel->slot_ = ticket->channel;
    channel->playId_ = ticket->id;
    return channel;
}

// The outcome reaches listeners on the next loop pass, as a transfer's would.
void Sound::report(std::shared_ptr<const audio::Clip> clip, std::string error) {
    assert(!weak_from_this().expired() && "a Sound must be owned by a std::shared_ptr");
    if (!clip) trace("Sound: " + error);
    // Held weakly: a Sound destroyed before the pass runs gets no event.
    MainLoop::instance().post([weak = weak_from_this(), clip = std::move(clip), error = std::move(error)] {
        auto self = std::static_pointer_cast<Sound>(weak.lock());
        if (!self) return;
        // A failed load stores null here, dropping the clip of an earlier load.
        self->clip_ = clip;
        self->errorText_ = error;
        if (clip) {
            Event event(Event::COMPLETE);
            self->dispatchEvent(event);
        } else {
            IOErrorEvent event(error);
            self->dispatchEvent(event);
        }
    });
}

}  // namespace rt
