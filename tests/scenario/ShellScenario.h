#pragma once
// The whole program on the headless host with a virtual clock: the shipped application directory,
// a fresh storage folder, a fake system (preferred languages) and network, and every static service
// put back after each test. Windows that other parts of the game build are stand-ins: plain windows
// plugged in under their ids.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Partner.h"
#include "Preloader.h"
#include "UI.h"
#include "Zorbinth.h"
#include "engine/ad/OAdController.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OShare.h"
#include "engine/core/OSound.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/core/OSupportSystem.h"
#include "engine/game/OCGame.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/multipleer/OMultiplayerConst.h"
#include "main/util/SConfig.h"
#include "rt/Amf3.h"
#include "rt/ArtRegistry.h"
#include "rt/Fonts.h"
#include "rt/HeadlessHost.h"
#include "rt/MainLoop.h"
#include "rt/MessageBox.h"
#include "rt/NetworkInterfaces.h"
#include "rt/UrlOpener.h"
#include "rt/Random.h"
#include "rt/SoundMixer.h"
#include "rt/System.h"
#include "rt/Trace.h"
#include "FakeRating.h"
#include "support/ProgramStatics.h"
#include "support/TempRoots.h"

// Analytics that log what they are told, with what the start had done by then.
class SpyAnalytics final : public OStatisticSystem {
public:
    static inline std::vector<std::string> log;

protected:
    void _startSession(const std::string&) override {
        log.push_back(std::string("session") + (UI::iGAME ? " game" : "") +
                      (OSupportSystem::rateConfiguration().gameName.empty() ? "" : " rate") +
                      " lang=" + SConfig::language);
    }
    void _pauseSession() override { log.push_back("pause"); }
    void _resumeSession() override { log.push_back("resume"); }
    void _gameLoaded(int platformId, const std::string& language) override {
        log.push_back("loaded platform=" + std::to_string(platformId) + " lang=" + language +
                      (OSupportSystem::autoShowMoreGames ? " auto" : "") +
                      (UI::iGAME->GetCustomData("app_counter").isNull() ? "" : " counted"));
    }
};

class ShellScenario : public TempRoots {
protected:
    void SetUp() override {
        TempRoots::SetUp();
        rt::files::setRoots(ZORBINTH_DATA_DIR, storageDir());
        savedWindows_ = Zorbinth::Windows();
        auto system = std::make_unique<rt::FakeSystemSource>();
        system_ = system.get();
        rt::System::install(std::move(system));
        auto network = std::make_unique<rt::FakeNetworkInterfaces>();
        network_ = network.get();
        rt::NetworkInterfaces::install(std::move(network));
        auto opener = std::make_unique<rt::FakeUrlOpener>();
        opener_ = opener.get();
        rt::UrlOpener::install(std::move(opener));
        rt::Fonts::registerDirectory(std::filesystem::path(ZORBINTH_DATA_DIR) / "fonts");
        SpyAnalytics::log.clear();
        Partner::MakeAnalytics = [] { return std::make_unique<SpyAnalytics>(); };
        ResetStatics();
    }

    void TearDown() override {
        preloader_.reset();
        host_.reset();
        rating_.reset();
        ResetStatics();
        Partner::MakeAnalytics = [] { return std::make_unique<OStatisticSystem>(); };
        Zorbinth::Windows() = savedWindows_;
        rt::System::reset();
        rt::NetworkInterfaces::install(rt::makeDesktopNetworkInterfaces());
        rt::UrlOpener::install(rt::makeDesktopUrlOpener());
        rt::MessageBox::install(nullptr);
        TempRoots::TearDown();
    }

    static void ResetStatics() { resetProgramStatics(ZORBINTH_DATA_DIR); }

    // A save from an earlier run with one current player.
    void SavePlayer(const std::string& name, const std::string& deviceLanguage, const std::string& language) {
        savePlayer(ZORBINTH_DATA_DIR, name, 0, deviceLanguage, language);
    }

    // Plain windows under the ids of the screens other parts of the game build.
    static void PlugStandIns(std::initializer_list<int> ids) {
        for (int id : ids) Zorbinth::Windows()[id].make = [] { return New<OWindow>(); };
    }

    // Puts the document object on a new headless stage.
    void Start(int width = 1280, int height = 800) {
        host_ = std::make_unique<rt::HeadlessHost>(width, height);
        host_->start([this](rt::Application& application) {
            preloader_ = std::make_shared<Preloader>();
            // The rating client is replaced by a spy as soon as the main application is made.
            preloader_->addEventListener(rt::Event::ADDED, [this](rt::Event& event) {
                if (!dynamic_cast<Zorbinth*>(event.target()) || rating_) return;
                rating_ = std::make_shared<FakeRating>();
                UI::iMP = rating_;
            });
            application.stage().setColor(0x1B2838);  // as the program's
            application.stage().addChild(preloader_);
        });
    }

    // Runs frames until the main application exists; false after the limit.
    bool RunUntilApplication(int frameLimit = 1000) {
        for (int frame = 0; frame < frameLimit && !root(); ++frame) host_->runFrames(1);
        return root() != nullptr;
    }

    // The start, through the logo and the loading, up to the first window.
    void StartToFirstWindow(int width = 1280, int height = 800) {
        Start(width, height);
        ASSERT_TRUE(RunUntilApplication());
        host_->runFrames(3);
    }

    // Whether the save file holds the text (AMF 3 keeps member names and strings as UTF-8).
    bool SaveHolds(const std::string& text) const {
        return contentOf(saveFile()).find(text) != std::string::npos;
    }

    Zorbinth* root() const { return preloader_ ? preloader_->application().get() : nullptr; }
    std::vector<int> stack() const { return root()->MenuItems(); }
    int current() const { return root()->CurrentWindowId(); }
    std::filesystem::path saveFile() const { return storageDir() / "Brackenfold_Zorbinth"; }

    rt::TraceCapture trace_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::shared_ptr<Preloader> preloader_;
    rt::FakeSystemSource* system_ = nullptr;
    rt::FakeNetworkInterfaces* network_ = nullptr;
    // Every address of a run goes to this, never to the desktop; message boxes are the game's own.
    rt::FakeUrlOpener* opener_ = nullptr;
    std::shared_ptr<FakeRating> rating_;

private:
    std::map<int, Zorbinth::WindowPlug> savedWindows_;
};
