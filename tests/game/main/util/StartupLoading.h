#pragma once
// A fresh application directory for each test of the start-up loading, the loader's globals back at
// their start values, and a way to run a loader to its end on the main loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Preloader.h"
#include "main/util/SConfig.h"
#include "main/util/SConfigLoader.h"
#include "rt/Files.h"
#include "rt/MainLoop.h"
#include "rt/SoundMixer.h"
#include "rt/Trace.h"

class StartupLoading : public testing::Test {
protected:
    static constexpr int kMaxPasses = 100;

    void SetUp() override {
        base_ = std::filesystem::temp_directory_path() /
                ("zorbinth-startup-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(appDir());
        std::filesystem::create_directories(base_ / "storage");
        previousApp_ = rt::files::rootPath(rt::FileRoot::Application);
        previousStorage_ = rt::files::rootPath(rt::FileRoot::Storage);
        rt::files::setRoots(appDir(), base_ / "storage");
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
        rt::files::setRoots(previousApp_, previousStorage_);
        std::filesystem::remove_all(base_);
    }

    std::filesystem::path appDir() const { return base_ / "app"; }

    void put(const std::string& path, const std::string& content) const {
        const auto file = appDir() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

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
        for (int pass = 0; pass < kMaxPasses && completions_ == 0; ++pass) rt::MainLoop::instance().runPass();
        for (int pass = 0; pass < 3; ++pass) rt::MainLoop::instance().runPass();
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

private:
    std::filesystem::path base_;
    std::filesystem::path previousApp_;
    std::filesystem::path previousStorage_;
};
