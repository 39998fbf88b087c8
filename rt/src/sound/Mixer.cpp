/*
 * Plays clips on SDL_mixer's channels and reports the end of each play on the main loop. A slot in
 * channels_ has the same index as its SDL channel; start() fills it and returns a ticket, which
 * stop() and setTransform() check through find(). Ends travel from channelFinished() through
 * finished_, the state shared with the audio thread, to reap(), which empties the slot and runs
 * its handler.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rt/MainLoop.h"
#include "rt/Trace.h"

namespace rt::audio {

Mixer& Mixer::instance() {
    static Mixer mixer;
    return mixer;
}

Output Mixer::output() {
    // A failed opening is remembered as Output::None, so it is not tried again until close()
    // resets it.
    if (!output_) {
        output_ = openAudio();
        if (*output_ != Output::None) {
            channels_.resize(Mix_AllocateChannels(FIRST_CHANNELS));
            Mix_ChannelFinished(&Mixer::channelFinished);
        }
    }
    return *output_;
}

std::optional<PlayTicket> Mixer::start(std::shared_ptr<const Clip> clip, double startMs, int plays,
                                       const SoundTransform& transform, std::function<void()> onFinished) {
    ChunkPtr chunk = output() == Output::None ? nullptr : clip->from(startMs);
    if (!chunk) {
        // Posted, not called, so the caller has its ticket before the handler runs.
        MainLoop::instance().post(std::move(onFinished));
        return PlayTicket{};
    }
    reap();
    const std::optional<int> channel = freeChannel();
    if (!channel) return std::nullopt;
    Channel& c = channels_[*channel];
    c = {true, nextPlayId_++, std::move(clip), std::move(chunk), transform, std::move(onFinished)};
    applyTransform(*channel);
    // SDL_mixer counts the repeats after the first play: 3 plays pass 2. It loops without end on
    // -1, so plays must be at least 1.
    if (Mix_PlayChannel(*channel, c.chunk.get(), plays - 1) < 0) {
        trace(std::string("Sound: cannot play (") + Mix_GetError() + ")");
        c = {};
        return std::nullopt;
    }
    return PlayTicket{*channel, c.playId};
}

void Mixer::stop(PlayTicket ticket) {
    // The slot is not cleared here: halting triggers channelFinished(), and reap() then ends the
    // play as usual. A ticket for an earlier play does nothing.
    if (find(ticket)) Mix_HaltChannel(ticket.channel);
}

void Mixer::setTransform(PlayTicket ticket, const SoundTransform& transform) {
    if (Channel* channel = find(ticket)) {
        channel->transform = transform;
        applyTransform(ticket.channel);
    }
}

void Mixer::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    for (int channel = 0; channel < int(channels_.size()); ++channel) {
        if (channels_[channel].busy) applyTransform(channel);
    }
}

void Mixer::close() {
    if (!output_) return;
    if (*output_ != Output::None) {
        // Removed before the halt so that the cut plays post no ends; their handlers are dropped
        // with the slots. The chunks are freed before the device closes.
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        channels_.clear();
        for (auto& flag : finished_) flag = false;
        closeAudio();
    }
    output_.reset();
}

void SDLCALL Mixer::channelFinished(int channel) {
    if (channel < 0 || channel >= MAX_CHANNELS) return;
    finished_[channel] = true;
    MainLoop::instance().post([] { Mixer::instance().reap(); });
}

void Mixer::reap() {
    // By index: a finished play's handler may start others, which can add channels.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (!finished_[i].exchange(false)) continue;
        Channel done = std::move(channels_[i]);
        // The slot is emptied before the handler runs, because the handler may start a play in it
        // or make channels_ grow and move.
        channels_[i] = {};
        if (done.onFinished) done.onFinished();
    }
}

std::optional<int> Mixer::freeChannel() {
    auto idle = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.busy; });
    if (idle != channels_.end()) return int(idle - channels_.begin());
    const int count = int(channels_.size());
    if (count >= MAX_CHANNELS) return std::nullopt;
    // Doubles from 16 up to 256. The old count is the index of the first new channel, if SDL_mixer
    // granted more.
    channels_.resize(Mix_AllocateChannels(std::min(MAX_CHANNELS, 2 * count)));
    return count < int(channels_.size()) ? std::optional<int>(count) : std::nullopt;
}

Mixer::Channel* Mixer::find(PlayTicket ticket) {
    if (ticket.channel < 0 || ticket.channel >= int(channels_.size())) return nullptr;
    Channel& channel = channels_[ticket.channel];
    return channel.busy && channel.playId == ticket.id ? &channel : nullptr;
}

// The channel's volume under the mixer's, and its pan as the attenuation of the other side.
void Mixer::applyTransform(int channel) {
    const SoundTransform& t = channels_[channel].transform;
    const double volume = std::clamp(t.volume, 0.0, 1.0) * volume_;
    Mix_Volume(channel, int(std::lround(volume * MIX_MAX_VOLUME)));
    const double pan = std::clamp(t.pan, -1.0, 1.0);
    // Only the side away from the pan is lowered: pan 0.5 gives left 128 and right 255, pan -1
    // gives left 255 and right 0.
    const auto left = Uint8(std::lround(255 * (1 - std::max(0.0, pan))));
    const auto right = Uint8(std::lround(255 * (1 + std::min(0.0, pan))));
    Mix_SetPanning(channel, left, right);
}

}  // namespace rt::audio
