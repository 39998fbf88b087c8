#pragma once
// The registry with the English layouts on a headless host of 1280 x 800, with the design area laid
// out as the application root lays its window layer, a scripted rating server behind the rating
// client, a recording URL opener and the network interfaces of an online or offline machine. Sound
// effects play, silently, at full volume.
#include <SDL_mixer.h>

// The HTTP library's TLS headers name a type UI, as the registry is named: inside this header they
// see it under another name.
#define UI openssl_UI
#include "support/RatingServer.h"
#undef UI

#include <filesystem>
#include <memory>
#include <string>

#include "../../UILayoutFixture.h"
#include "engine/multipleer/OMultiplayerConst.h"
#include "engine/multipleer/OMultiplayerGlobal.h"
#include "game/MainLoopPasses.h"
#include "rt/HeadlessHost.h"
#include "rt/NetworkInterfaces.h"
#include "rt/SoundMixer.h"
#include "rt/Stage.h"
#include "rt/UrlOpener.h"

class PlayPanelFixture : public UILayoutFixture {
protected:
    static constexpr int WIDTH = 1280, HEIGHT = 800;
    static constexpr const char* kSecureCode = "qwertyuiopasdfghjk";

    void SetUp() override {
        UILayoutFixture::SetUp();
        OpenStage(WIDTH, HEIGHT);
        UI::iMP =
            std::make_shared<OMultiplayerGlobal>(server.baseUrl(), server.settings().gameId, kSecureCode);
        auto opener = std::make_unique<rt::FakeUrlOpener>();
        urls = opener.get();
        rt::UrlOpener::install(std::move(opener));
        auto interfaces = std::make_unique<rt::FakeNetworkInterfaces>();
        network = interfaces.get();
        rt::NetworkInterfaces::install(std::move(interfaces));
        OSound::SoundVolume(1);
        runPasses(2);  // the effects report their loading
    }
    void TearDown() override {
        layer->Free();
        layer.reset();
        host.reset();
        rt::SoundMixer::close();
        rt::UrlOpener::install(nullptr);
        rt::NetworkInterfaces::install(nullptr);
        UI::numResultsShow = 0;
        UI::moreGamesClicked = false;
        UILayoutFixture::TearDown();
    }

    // A player of that name, connected to the rating server.
    void ConnectPlayer(const std::string& name) {
        UI::iGAME->prPlayerName(name);
        UI::iMP->Init(name, UI::iGAME->prUniqueCode());
        ASSERT_TRUE(pumpUntil([] { return UI::iMP->State() == OMultiplayerConst::stInZone; }));
    }
    void SetOnline(bool online) {
        network->interfaces.clear();
        if (online) network->interfaces.push_back({.name = "eth0", .active = true});
    }

    // Frames at 60 Hz on the virtual clock, or every pass due until that many ms later.
    void Frames(int count) { host->runFrames(count); }
    void RunFor(std::int64_t ms) { host->runUntil(host->clock().nowMs() + ms); }

    // The last frame as build/artefacts/<name>.png.
    void Snapshot(const std::string& name) {
        host->runFrames(2);
        std::filesystem::create_directories(ZORBINTH_ARTEFACTS_DIR);
        ASSERT_TRUE(host->writeSnapshot(ZORBINTH_ARTEFACTS_DIR "/" + name + ".png"));
    }

    // Mixing channels playing a sound of about that length, paused so that they count until halted.
    static int PlayingAndHold(int lengthMs) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
        Mix_Pause(-1);
        const double bytesPerMs = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8) / 1000.0;
        int found = 0;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel) && std::abs(Mix_GetChunk(channel)->alen / bytesPerMs - lengthMs) < 5)
                ++found;
        }
        return found;
    }

    RatingServer server{RatingServer::Settings{.secureCode = kSecureCode}};
    rt::FakeUrlOpener* urls = nullptr;
    rt::FakeNetworkInterfaces* network = nullptr;
};
