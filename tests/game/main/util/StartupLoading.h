#pragma once
// A fresh application directory for each test of the start-up loading, the loader's globals back at
// their start values, and a way to run a loader to its end on the main loop.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Preloader.h"
#include "main/util/SConfig.h"
#include "main/util/SConfigLoader.h"
#include "rt/Files.h"
#include "rt/MainLoop.h"
#include "rt/SoundMixer.h"
#include "rt/Trace.h"
#include "support/TempRoots.h"

class StartupLoading : public TempRoots {
protected:
    static constexpr int kMaxPasses = 1000;

    // One pass of the main loop, then a moment for the pictures decoded on another thread.
    static void runPass() {
        rt::MainLoop::instance().runPass();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void SetUp() override {
        TempRoots::SetUp();
        rt::MainLoop::instance().reset();
        SConfig::AREA.clear();
        SConfig::language = "en";
        SConfig::cheatsEnabled = false;
        SConfig::list_language.clear();
        Preloader::baseUrl.clear();
        Preloader::sPath.clear();
    }

    void TearDown() override {
        loader_.reset();
        rt::SoundMixer::close();
        rt::MainLoop::instance().reset();
        TempRoots::TearDown();
    }

    // A file of the application directory.
    void put(const std::string& path, const std::string& content) const { TempRoots::put(appDir() / path, content); }

    // Copies a folder of the shipped assets ("global", "localized") into the application directory.
    void copyShipped(const std::string& folder) const {
        std::filesystem::copy(std::filesystem::path(ZORBINTH_SOURCE_DIR) / "assets" / folder, appDir() / folder,
                              std::filesystem::copy_options::recursive);
    }

    // Makes the loader and runs main-loop passes until it completes, then a few more in which
    // nothing may happen. Returns how often the completion handler ran.
    int load(SConfigLoader::LaunchParameters parameters = {}) {
        completions_ = 0;
        loader_ = std::make_unique<SConfigLoader>([this] { ++completions_; }, std::move(parameters));
        for (int pass = 0; pass < kMaxPasses && completions_ == 0; ++pass) runPass();
        for (int pass = 0; pass < 3; ++pass) runPass();
        return completions_;
    }

    static std::vector<std::string> registeredIds() {
        std::vector<std::string> ids;
        for (const auto& row : SConfigLoader::iListFile) ids.push_back(row.id);
        return ids;
    }

    static std::size_t textCount(const rt::XmlNode& document) { return document.children("text").size(); }

    rt::TraceCapture trace_;
    std::unique_ptr<SConfigLoader> loader_;
    int completions_ = 0;
};
